// The reference-data windows over demo installations: the entities window, the revenue
// settings window and the court revenue lookup; and the command line giving the same results.

#include "SuporteGui.h"

#include "ComandoZomir.h"

#include "app/Principal.h"
#include "app/Protecao.h"
#include "comum/PacoteDados.h"
#include "database/Configuracao.h"
#include "database/Dataset.h"
#include "reference/FrmConfigREC.h"
#include "reference/FrmEntidade.h"
#include "reference/FrmPesqRec.h"
#include "reference/Grade.h"
#include "reference/dados/DmConfigREC.h"
#include "reference/dados/DmEntidade.h"
#include "reference/dados/DmPesqRec.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

const QString CODLO_TCE = QStringLiteral("CODLO_TCE");
const QString COD_TCE = QStringLiteral("COD_TCE");

// Sends only a key press, with no release. QApplication::sendEvent delivers it synchronously, so
// the widget's handler, and any modal window it opens, has run before this returns.
void tecla(QWidget* w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// Runs `acao` on the modal window that opens next (the window is then expected to close).
void quandoAbrirModal(std::function<void(QWidget*)> acao)
{
    QTimer::singleShot(0, [acao]() {
        QWidget* w = QApplication::activeModalWidget();
        acao(w);
        if (w && w->isVisible())
            w->close();
    });
}

// Reads the first column of the first row and returns markers instead of ambiguous values. "<sem
// linha>" means no row matched and "<null>" means a null column. Tests can then tell a stored
// empty string from a null and from a missing row. For example, `codTce` for '9999.99.99' gives
// "<sem linha>", and a cleared court code gives "" rather than "<null>".
QString valorNoBanco(Conexao& c, const QString& sql, const QVariantList& p = {})
{
    ClientDataSet ds(&c);
    ds.open(sql, p);
    ds.first();
    return ds.eof()                         ? QStringLiteral("<sem linha>")
           : ds.isNull(ds.campos().first()) ? QStringLiteral("<null>")
                                            : ds.texto(ds.campos().first());
}

// Returns whole result sets as text lines, so a table can be compared before and after an
// operation, or between two databases.
QStringList linhasDoBanco(Conexao& c, const QString& sql)
{
    return linhasDaConsulta(c, sql);
}

// The unit stored for entity `empresa`, with the markers of `valorNoBanco` for a null or a missing
// entity.
QString unidade(Conexao& c, int empresa)
{
    return valorNoBanco(c, QStringLiteral("SELECT CODLO_TCE FROM TABEMPRESA WHERE EMPRESA = ?"), {empresa});
}

// The court code stored for revenue code `codre`. Several allocations (FICHA) can share one
// revenue code, so this reads the value they all save into.
QString codTce(Conexao& c, const QString& codre)
{
    return valorNoBanco(c, QStringLiteral("SELECT COD_TCE FROM RECTAB WHERE CODRE = ?"), {codre});
}

// The row of the list that shows allocation `ficha`.
int linhaDaFicha(const ConjuntoAlteravel& cds, int ficha)
{
    // The FICHA value is matched as text. The tests check that the returned row is not negative
    // before using it as an index.
    return cds.localizar(QStringLiteral("FICHA"), QString::number(ficha));
}

using Processo = ResultadoZomir;

// Runs the command line with `args`. The result carries the exit code (`codigo`), standard output
// (`saida`) and error text (`erros`).
Processo zomir(const QStringList& args)
{
    return executarZomir(args);
}

// GoogleTest builds a new fixture for each test, so every test gets its own `InstalacaoDemo`
// (fiscal year 2018 unless changed with `exercicio`). It also gets its own `CaixasGravadas`, which
// records each message box shown (text, type, pending flag) and answers them from the `respostas`
// list set beforehand.
class Referencia : public ::testing::Test {
protected:
    explicit Referencia(int ano = 2018) : inst(ano) {}
    InstalacaoDemo inst;
    CaixasGravadas caixas;

    // The window is shown non-modally so the test can drive it directly. Resetting the returned
    // pointer destroys it, and the tests do that before opening a new window that must re-read
    // what was stored.
    std::unique_ptr<TFrmEntidade> entidades()
    {
        auto f = std::make_unique<TFrmEntidade>(&inst.anual());
        f->show();
        return f;
    }
    // The revenue window needs the yearly connection, the PCASP connection (which holds the
    // court's revenue tables used by the F3 lookup) and the TD folder. Any message raised while
    // the window loads shows up in `caixas` as soon as this returns.
    std::unique_ptr<TFrmConfigREC> receitas()
    {
        AmbienteConfigREC a;
        a.conexao = &inst.anual();
        a.conexaoPCASP = &inst.pcasp();
        a.pastaTabDef = inst.caminhoDB(QStringLiteral("TD"));
        auto f = std::make_unique<TFrmConfigREC>(a);
        f->show();
        return f;
    }
    // Sets the fiscal year stored in CADCLI. The automatic relation and the F3 lookup follow it:
    // before 2018 they use the reference file, in 2018 the correlation's previous code, and in
    // 2019 its current code.
    void exercicio(int ano) { inst.executar(QStringLiteral("UPDATE CADCLI SET MEXER = %1").arg(ano)); }
};

// ---------------------------------------------------------------------------------------------
// Entities window

TEST_F(Referencia, EntityWindowShowsEveryEntityWithItsColumnsAndColours)
{
    auto f = entidades();
    EXPECT_EQ(f->pnTitulo->texto(), QStringLiteral("  Relacionamento de Unidades Orçamentárias por Entidade"));
    // The demo installation has three entities, and later steps index rows 0 to 2 directly.
    ASSERT_EQ(f->DBGrid1->model()->rowCount(), 3);
    auto* m = f->DBGrid1->model();
    EXPECT_EQ(m->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Empresa"));
    EXPECT_EQ(m->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Descrição da Unidade"));
    EXPECT_EQ(m->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Unid. Orç. Padrão"));
    // Row 1 holds entity 2, whose demo unit is 010101; the Escape test reads the same value from
    // the database.
    EXPECT_EQ(f->DBGrid1->texto(1, 2), QStringLiteral("010101"));
    // only the unit can be edited, and its editor takes six characters
    EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->flags(m->index(0, 2)) & Qt::ItemIsEditable);
    // The cell must be current before `edit`, otherwise the view may open no editor, and
    // `indexWidget` would then return null.
    f->DBGrid1->setCurrentIndex(m->index(0, 2));
    f->DBGrid1->edit(m->index(0, 2));
    auto* editor = qobject_cast<QLineEdit*>(f->DBGrid1->indexWidget(m->index(0, 2)));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->maxLength(), 6);
    // odd, even and selected rows
    EXPECT_EQ(f->DBGrid1->pintor()->corDe(1, false), QColor(0xEF, 0xEF, 0xE6));
    EXPECT_EQ(f->DBGrid1->pintor()->corDe(2, false), QColor(0xF7, 0xF7, 0xEF));
    EXPECT_EQ(f->DBGrid1->pintor()->corDe(2, true), QColor(0xF7, 0xDE, 0x9C));
    // no rows can be added: the list keeps its three
    EXPECT_EQ(f->dm()->cdsEntidade.recordCount(), 3);
}

TEST_F(Referencia, EntityEditIsSavedAndReadBack)
{
    auto f = entidades();
    // OK without changes says so and writes nothing
    f->btnOK->click();
    ASSERT_EQ(caixas.textos(), QStringList{QStringLiteral("Alteração Salva Com Sucesso!")});

    auto* m = f->DBGrid1->model();
    m->setData(m->index(2, 2), QString(), Qt::EditRole);   // the fund's unit cleared
    // typed into the grid, posted by OK
    f->DBGrid1->setCurrentIndex(m->index(1, 2));
    f->DBGrid1->edit(m->index(1, 2));
    auto* editor = qobject_cast<QLineEdit*>(f->DBGrid1->indexWidget(m->index(1, 2)));
    ASSERT_NE(editor, nullptr);
    // The editor's text reaches the list only when OK is clicked, so this step also checks that
    // saving commits an open editor first.
    editor->setText(QStringLiteral("010102"));
    f->btnOK->click();
    EXPECT_EQ(caixas.textos().last(), QStringLiteral("Alteração Salva Com Sucesso!"));
    EXPECT_EQ(caixas.caixas.back().tipo, TipoMensagem::Informacao);
    EXPECT_TRUE(f->isVisible());   // the window stays open
    // Entity 2 got the typed value, entity 3 became null, and entity 1 kept its demo unit 020101.
    EXPECT_EQ(unidade(inst.anual(), 2), QStringLiteral("010102"));
    EXPECT_EQ(unidade(inst.anual(), 3), QStringLiteral("<null>"));
    EXPECT_EQ(unidade(inst.anual(), 1), QStringLiteral("020101"));
    // No changes left pending after a successful save.
    EXPECT_EQ(f->dm()->cdsEntidade.ChangeCount(), 0);
    // Destroying the first window before opening the second makes `g` read from the database. A
    // stored null comes back as an empty cell.
    f.reset();

    auto g = entidades();
    EXPECT_EQ(g->DBGrid1->texto(1, 2), QStringLiteral("010102"));
    EXPECT_EQ(g->DBGrid1->texto(2, 2), QString());
}

// One way for the entities save to fail part of the way through. `nome` becomes the test's name
// and is also what `PrintTo` prints.
struct FalhaDeGravacao {
    const char* nome;
    // Runs after the window has read the rows; returns the edits to make (entity -> unit).
    std::function<QMap<int, QString>(InstalacaoDemo&)> preparar;
    // Matched as a substring of the single error box, after UTF-8 decoding.
    const char* mensagem;   // part of the translated message
};

// Lets GoogleTest print a parameter by its name rather than its raw bytes.
void PrintTo(const FalhaDeGravacao& f, std::ostream* os)
{
    *os << f.nome;
}

class SaveThatFailsHalfWay : public Referencia, public ::testing::WithParamInterface<FalhaDeGravacao> {};

// Every case edits entity 1 to "999999", a valid value, and puts the failing value on entity 2.
// Entity 1 is saved first, so an unchanged table shows that its row was undone too.
TEST_P(SaveThatFailsHalfWay, StoresNothingAndKeepsTheEditsPending)
{
    auto f = entidades();
    // Runs after `entidades()` has read the rows. This order is what lets the other-connection
    // case change a row the window already holds.
    const QMap<int, QString> edicoes = GetParam().preparar(inst);
    for (auto it = edicoes.begin(); it != edicoes.end(); ++it)
        ASSERT_TRUE(f->dm()->definirUnidade(QString::number(it.key()), it.value()));
    const QStringList antes =
        linhasDoBanco(inst.anual(), QStringLiteral("SELECT EMPRESA, NOME, CODLO_TCE FROM TABEMPRESA ORDER BY 1"));

    f->btnOK->click();

    // Exactly one box: the failure report, with no success message after it. On failure, every
    // recorded text is printed.
    ASSERT_EQ(caixas.caixas.size(), 1u) << caixas.textos().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(caixas.textos().first().startsWith(QStringLiteral("Ocorreram Problemas...\r")));
    EXPECT_TRUE(caixas.textos().first().contains(QString::fromUtf8(GetParam().mensagem)))
        << caixas.textos().first().toStdString();
    // `Erros` counts the failing rows: only entity 2 fails, since entity 1's value is valid.
    EXPECT_EQ(f->dm()->Erros, 1);
    EXPECT_EQ(linhasDoBanco(inst.anual(), QStringLiteral("SELECT EMPRESA, NOME, CODLO_TCE FROM TABEMPRESA ORDER BY 1")),
              antes);
    // the edits are still there, to correct and save again
    EXPECT_EQ(f->dm()->cdsEntidade.ChangeCount(), edicoes.size());
    EXPECT_EQ(f->DBGrid1->texto(0, 2), edicoes.value(1));
    // The failed save leaves no transaction open on the yearly connection.
    EXPECT_FALSE(inst.anual().emTransacao());
}

INSTANTIATE_TEST_SUITE_P(
    Entities, SaveThatFailsHalfWay,
    ::testing::Values(
        FalhaDeGravacao{"UnitLongerThanItsColumn",
                        [](InstalacaoDemo&) {
                            // Seven characters, one more than the six the unit takes.
                            return QMap<int, QString>{{1, QStringLiteral("999999")}, {2, QStringLiteral("1234567")}};
                        },
                        "informe 6 dígitos"},
        // the rule of the command line: six digits or nothing, counted in characters
        FalhaDeGravacao{"UnitOfTwoDigits",
                        [](InstalacaoDemo&) {
                            return QMap<int, QString>{{1, QStringLiteral("999999")}, {2, QStringLiteral("12")}};
                        },
                        "Entidade 2: Unidade orçamentária inválida: \"12\" (informe 6 dígitos"},
        FalhaDeGravacao{"UnitWithALetter",
                        [](InstalacaoDemo&) {
                            return QMap<int, QString>{{1, QStringLiteral("999999")}, {2, QStringLiteral("01A102")}};
                        },
                        "informe 6 dígitos"},
        FalhaDeGravacao{"UnitOfThreeEmojis",
                        [](InstalacaoDemo&) {
                            return QMap<int, QString>{
                                {1, QStringLiteral("999999")},
                                {2, QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80")}};
                        },
                        "informe 6 dígitos"},
        FalhaDeGravacao{"UnitWithALineBreak",
                        [](InstalacaoDemo&) {
                            // The expected message quotes the value with the carriage return and
                            // line feed in caret notation.
                            return QMap<int, QString>{{1, QStringLiteral("999999")}, {2, QStringLiteral("0101\r\n")}};
                        },
                        "\"0101^M^J\""},
        FalhaDeGravacao{"RowChangedByAnotherConnection",
                        [](InstalacaoDemo& inst) {
                            // A second connection with the same parameters stores a different unit
                            // for entity 2 after the window has read 010101. When the window
                            // saves, it finds the row changed since it was read.
                            auto outra = std::make_unique<Conexao>(QStringLiteral("outra"));
                            outra->configurar(inst.anual().parametros());
                            outra->executar(
                                QStringLiteral("UPDATE TABEMPRESA SET CODLO_TCE = '010199' WHERE EMPRESA = 2"));
                            outra->fechar();
                            return QMap<int, QString>{{1, QStringLiteral("999999")}, {2, QStringLiteral("010102")}};
                        },
                        "alterada por outro usuário"}),
    [](const ::testing::TestParamInfo<FalhaDeGravacao>& i) { return std::string(i.param.nome); });

TEST_F(Referencia, EscapeClosesTheEntityWindowAndDiscardsTheEdits)
{
    auto f = entidades();
    // The edit goes through the data module, not the grid, so it is pending without any editor
    // open.
    f->dm()->definirUnidade(QStringLiteral("2"), QStringLiteral("777777"));
    // the edit is pending: the window asks, and "Descartar" closes it
    caixas.respostas = {Dialogos::Nao};
    tecla(f.get(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    // Escape rejects the dialog: nothing is stored, and a reopened window still reads 010101.
    EXPECT_EQ(f->result(), QDialog::Rejected);
    ASSERT_EQ(caixas.caixas.size(), 1u);
    EXPECT_TRUE(caixas.caixas.front().pendentes);
    EXPECT_EQ(unidade(inst.anual(), 2), QStringLiteral("010101"));
    f.reset();
    auto g = entidades();
    EXPECT_EQ(g->DBGrid1->texto(1, 2), QStringLiteral("010101"));
}

// Closing a reference window with changes that were not saved asks first: "Salvar" stores
// them and closes, "Descartar" closes and stores nothing, "Voltar" keeps the window open with
// its changes. By the window's button, by Escape and by the close box, in both windows.
TEST_F(Referencia, ClosingWithPendingChangesAsksToSaveDiscardOrGoBack)
{
    // Each scripted answer, with whether the window should end hidden and whether the edit should
    // reach the database. The three answers and three ways of closing give nine cases, and each
    // case runs both windows.
    const struct {
        const char* resposta;
        int botao;
        bool fecha;
        bool grava;
    } respostas[] = {
        {"Salvar", Dialogos::Sim, true, true},
        {"Descartar", Dialogos::Nao, true, false},
        {"Voltar", Dialogos::Cancelar, false, false},
    };
    enum class Como { Botao, Escape, CaixaFechar };
    const std::pair<Como, const char*> modos[] = {
        {Como::Botao, "botão"}, {Como::Escape, "Esc"}, {Como::CaixaFechar, "caixa de fechar"}};
    // Closes in one of three ways: the window's own close button, Escape, or `close()`, which
    // takes the same path as the title bar's close box.
    auto fechar = [](QDialog* f, QPushButton* botao, Como como) {
        switch (como) {
        case Como::Botao: botao->click(); break;
        case Como::Escape: tecla(f, Qt::Key_Escape); break;
        case Como::CaixaFechar: f->close(); break;
        }
    };
    for (const auto& r : respostas) {
        for (const auto& [como, nomeModo] : modos) {
            // Appended to every failed check so the report shows which answer and closing method
            // broke.
            const std::string caso = std::string(r.resposta) + ", " + nomeModo;
            // revenue settings: a court code cleared
            inst.executar(QStringLiteral("UPDATE RECTAB SET COD_TCE = '11220100' WHERE CODRE = '1122.01.11'"));
            {
                auto f = receitas();
                ConjuntoAlteravel& cds = f->dm()->CdsConfigRec;
                // FICHA 111 belongs to revenue code 1122.01.11, so clearing its code makes one
                // pending change.
                ASSERT_TRUE(f->dm()->apagarCodigo(linhaDaFicha(cds, 111))) << caso;
                // Emptied after loading, so the first recorded box is the closing question.
                caixas.caixas.clear();
                caixas.respostas = {r.botao};
                fechar(f.get(), f->BtnFechar, como);
                ASSERT_FALSE(caixas.caixas.empty()) << caso;
                EXPECT_TRUE(caixas.caixas.front().pendentes) << caso;
                EXPECT_TRUE(caixas.caixas.front().texto.contains(QStringLiteral("não foram gravadas")))
                    << caso << caixas.caixas.front().texto.toStdString();
                EXPECT_EQ(f->isVisible(), !r.fecha) << caso;
                if (!r.fecha) {
                    EXPECT_GT(cds.ChangeCount(), 0) << caso;   // "Voltar" keeps the changes
                }
                // A saved clear stores an empty string, not null, as the Delete test also shows.
                EXPECT_EQ(codTce(inst.anual(), QStringLiteral("1122.01.11")),
                          r.grava ? QString() : QStringLiteral("11220100"))
                    << caso;
            }
            // entities: a unit edited
            inst.executar(QStringLiteral("UPDATE TABEMPRESA SET CODLO_TCE = '010101' WHERE EMPRESA = 2"));
            {
                // The window is destroyed at the end of this block even after "Voltar" left it
                // visible, so the next case starts from a new window.
                auto f = entidades();
                ASSERT_TRUE(f->dm()->definirUnidade(QStringLiteral("2"), QStringLiteral("777777"))) << caso;
                caixas.caixas.clear();
                caixas.respostas = {r.botao};
                fechar(f.get(), f->btnVoltar, como);
                ASSERT_FALSE(caixas.caixas.empty()) << caso;
                EXPECT_TRUE(caixas.caixas.front().pendentes) << caso;
                EXPECT_TRUE(caixas.caixas.front().texto.contains(QStringLiteral("Há 1 alteração que não foi gravada")))
                    << caso << caixas.caixas.front().texto.toStdString();
                EXPECT_EQ(f->isVisible(), !r.fecha) << caso;
                EXPECT_EQ(unidade(inst.anual(), 2), r.grava ? QStringLiteral("777777") : QStringLiteral("010101"))
                    << caso;
            }
        }
    }
    // without changes, both close at once and ask nothing
    caixas.caixas.clear();
    // With nothing pending, neither window asks, and both close on the first click.
    auto f = receitas();
    f->BtnFechar->click();
    EXPECT_FALSE(f->isVisible());
    auto g = entidades();
    g->btnVoltar->click();
    EXPECT_FALSE(g->isVisible());
    EXPECT_TRUE(caixas.caixas.empty()) << caixas.textos().join(QLatin1Char('\n')).toStdString();
}

// ---------------------------------------------------------------------------------------------
// Revenue settings: automatic relation

struct CasoAutomatico {
    // Fiscal year the case runs in, set through `exercicio`.
    int ano;
    // FICHA -> court code expected after the automatic relation
    std::map<int, QString> esperado;
};

// Prints the case as its fiscal year.
void PrintTo(const CasoAutomatico& c, std::ostream* os)
{
    *os << "fiscal year " << c.ano;
}

class AutomaticRelation : public Referencia, public ::testing::WithParamInterface<CasoAutomatico> {};

// Each case checks rows that get a code, rows that stay empty, and rows whose code was already
// set. FICHA 103 (1118.02.31) holds only spaces and must count as set, and 101 already holds
// 11125001.
TEST_P(AutomaticRelation, FillsOneMatchLeavesTwoMatchesAndNeverTouchesACodeSet)
{
    const CasoAutomatico& caso = GetParam();
    exercicio(caso.ano);
    // a court code of only spaces is set, not empty
    inst.executar(QStringLiteral("UPDATE RECTAB SET COD_TCE = '   ' WHERE CODRE = '1118.02.31'"));
    // codes of the classification before 2018, related through the reference revenue file
    inst.executar(QStringLiteral("INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1112.02.00', 'IPTU', NULL)"));
    inst.executar(QStringLiteral("INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1112.04', 'IRRF', NULL)"));
    inst.executar(
        QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (150, 1, '1112.02.00', 'N')"));
    inst.executar(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (151, 1, '1112.04', 'N')"));
    auto f = receitas();
    const ConjuntoAlteravel& cds = f->dm()->CdsConfigRec;

    f->btnAutomatico->click();

    // A single box, the warning, because at least one row in every case is left undecided, as the
    // message describes.
    ASSERT_EQ(caixas.caixas.size(), 1u);
    EXPECT_EQ(
        caixas.caixas[0].texto,
        QStringLiteral("Finalizado. \rPorem nem todas as Contas foram parametrizadas por conter vários registros a "
                       "definir.\rLocalize-as e defina manualmente!"));
    EXPECT_EQ(caixas.caixas[0].tipo, TipoMensagem::Advertencia);
    // Checks the in-memory list only. The database is still untouched at this point.
    for (const auto& [ficha, codigo] : caso.esperado) {
        const int l = linhaDaFicha(cds, ficha);
        ASSERT_GE(l, 0) << ficha;
        EXPECT_EQ(cds.valor(l, COD_TCE), codigo) << "ficha " << ficha;
    }
    // nothing is stored before "Confirmar"
    EXPECT_EQ(codTce(inst.anual(), QStringLiteral("1321.00.11")), QStringLiteral("<null>"));
    f->BtnConfirma->click();
    EXPECT_EQ(caixas.textos().last(), QStringLiteral("Salvo com sucesso!"));
    // After saving, revenue code 1122.01.11 holds what FICHA 111 got for the year: empty in 2017,
    // the correlation's code in 2018 and 2019.
    EXPECT_EQ(codTce(inst.anual(), QStringLiteral("1122.01.11")), caso.esperado.at(111));
    // The spaces-only code is saved back unchanged.
    EXPECT_EQ(codTce(inst.anual(), QStringLiteral("1118.02.31")), QStringLiteral("   "));
}

// In 2018 and 2019, FICHA 111 and 132 share revenue code 1122.01.11 and so get the same code.
// FICHA 112 stays empty in both years.
INSTANTIATE_TEST_SUITE_P(Revenue, AutomaticRelation,
                         ::testing::Values(
                             // before 2018: the reference revenue file
                             CasoAutomatico{2017,
                                            {{150, QStringLiteral("11120200")},
                                             {151, QString()},
                                             {109, QString()},
                                             {111, QString()},
                                             {101, QStringLiteral("11125001")},
                                             {103, QStringLiteral("   ")}}},
                             // 2018: the correlation's previous code
                             CasoAutomatico{2018,
                                            {{109, QStringLiteral("13250100")},
                                             {110, QStringLiteral("11120431")},
                                             {111, QStringLiteral("11220100")},
                                             {132, QStringLiteral("11220100")},
                                             {112, QString()},
                                             {101, QStringLiteral("11125001")},
                                             {103, QStringLiteral("   ")}}},
                             // 2019: the correlation's current code
                             CasoAutomatico{2019,
                                            {{109, QStringLiteral("13210011")},
                                             {110, QStringLiteral("11130311")},
                                             {111, QStringLiteral("11220111")},
                                             {132, QStringLiteral("11220111")},
                                             {112, QString()},
                                             {101, QStringLiteral("11125001")},
                                             {103, QStringLiteral("   ")}}}),
                         [](const ::testing::TestParamInfo<CasoAutomatico>& i) {
                             return "FiscalYear" + std::to_string(i.param.ano);
                         });

TEST_F(Referencia, AutomaticRelationWithEveryRowDecidedReportsSuccess)
{
    // FICHA 112 is the row the 2018 relation leaves undecided. Without it, every row is decided
    // and the result is the information message instead of the warning.
    inst.executar(QStringLiteral("DELETE FROM RECDIS WHERE FICHA = 112"));
    auto f = receitas();
    f->btnAutomatico->click();
    EXPECT_EQ(caixas.textos(), QStringList{QStringLiteral("Todas as Contas foram Parametrizadas com Sucesso!")});
    EXPECT_EQ(caixas.caixas[0].tipo, TipoMensagem::Informacao);
}

// ---------------------------------------------------------------------------------------------
// Revenue settings: lookup, Delete, sorting

TEST_F(Referencia, F3OpensTheLookupOfTheYearAndItsChoiceBecomesTheCourtCode)
{
    // a court code with points in the lookup is stored as digits
    inst.pcasp().executar(QStringLiteral("INSERT INTO TABRECEITA (UF, ANO, CODRE, DESCRICAO, NIVEL, TIPO) "
                                         "VALUES ('AM', 2017, '4.1.1.2.01', 'RECEITA D''ÁGUA', 5, 'A')"));
    auto f = receitas();
    const ConjuntoAlteravel& cds = f->dm()->CdsConfigRec;
    const int l = linhaDaFicha(cds, 109);
    // Selects FICHA 109's row, so the lookup's choice lands there.
    f->DbgFichas->irPara(l);

    int linhasTodas = -1;
    QStringList filtradas;
    bool semErroComAspas = false;
    quandoAbrirModal([&](QWidget* w) {
        auto* p = qobject_cast<Tfrm_pesq_rec*>(w);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->windowTitle(), QStringLiteral("Pesquisa da Receita do TCE"));
        EXPECT_EQ(p->Edit1->text(), QString());   // filled only before 2018
        linhasTodas = p->DBREC->model()->rowCount();
        p->Edit1->setText(QStringLiteral("IMPOSTO SOBRE"));
        for (int i = 0; i < p->DBREC->model()->rowCount(); ++i)
            filtradas << p->DBREC->texto(i, 0);
        // A filter containing an apostrophe must still work: one row, the one inserted above.
        p->Edit1->setText(QStringLiteral("D'ÁGUA"));
        semErroComAspas = p->DBREC->model()->rowCount() == 1;
        // A filter of only spaces shows every row.
        p->Edit1->setText(QStringLiteral("   "));
        EXPECT_EQ(p->DBREC->model()->rowCount(), linhasTodas);
        // A filter with points matches the inserted code alone, and Return picks it.
        p->Edit1->setText(QStringLiteral("4.1.1.2"));
        ASSERT_EQ(p->DBREC->model()->rowCount(), 1);
        tecla(p->DBREC, Qt::Key_Return);
    });
    // Blocks until the lookup closes, so the variables captured above are filled when the checks
    // below run.
    tecla(f->DbgFichas, Qt::Key_F3);

    // 2018: the court's codes of 2017, ordered by code
    EXPECT_EQ(linhasTodas, 15);
    EXPECT_EQ(filtradas, (QStringList{QStringLiteral("11120200"), QStringLiteral("11120800"),
                                      QStringLiteral("11130500"), QStringLiteral("17210105")}));
    EXPECT_TRUE(semErroComAspas);
    // The chosen code, without its points, is written only into the list. No message box was
    // shown.
    EXPECT_EQ(cds.valor(l, COD_TCE), QStringLiteral("411201"));
    EXPECT_TRUE(caixas.caixas.empty());

    // Esc returns nothing and the row keeps its code
    quandoAbrirModal([](QWidget* w) { tecla(w, Qt::Key_Escape); });
    tecla(f->DbgFichas, Qt::Key_F3);
    EXPECT_EQ(cds.valor(l, COD_TCE), QStringLiteral("411201"));
}

TEST_F(Referencia, F3BeforeTheYear2018SearchesTheReferenceFileByTheRevenueCode)
{
    // Before 2018 the lookup reads the reference file, and its search box comes filled in from the
    // revenue code of the selected row.
    exercicio(2017);
    inst.executar(QStringLiteral("INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1112.02.00', 'IPTU', NULL)"));
    inst.executar(
        QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (150, 1, '1112.02.00', 'N')"));
    auto f = receitas();
    f->DbgFichas->irPara(linhaDaFicha(f->dm()->CdsConfigRec, 150));
    QStringList codigos;
    QString busca;
    quandoAbrirModal([&](QWidget* w) {
        auto* p = qobject_cast<Tfrm_pesq_rec*>(w);
        ASSERT_NE(p, nullptr);
        busca = p->Edit1->text();
        for (int i = 0; i < p->DBREC->model()->rowCount(); ++i)
            codigos << p->DBREC->texto(i, 0);
        // Row 1 of the five listed, picked by double-click rather than Return.
        p->DBREC->irPara(1);
        emit p->DBREC->doubleClicked(p->DBREC->currentIndex());
    });
    tecla(f->DbgFichas, Qt::Key_F3);
    EXPECT_EQ(busca, QStringLiteral("11120"));
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("11120000"), QStringLiteral("11120200"), QStringLiteral("11120431"),
                                    QStringLiteral("11120434"), QStringLiteral("11120800")}));
    EXPECT_EQ(f->dm()->CdsConfigRec.valor(linhaDaFicha(f->dm()->CdsConfigRec, 150), COD_TCE),
              QStringLiteral("11120200"));
}

TEST_F(Referencia, LookupColumnsAndFilterAsTheUserTypes)
{
    Tfrm_pesq_rec p;
    // Each row gives code, description, level and superior code, in the order of the four column
    // headers checked below.
    p.preencher(
        {{QStringLiteral("1.1.2.0"), QStringLiteral("RECEITA TRIBUTÁRIA"), QStringLiteral("2"), QString()},
         {QStringLiteral("1.1.1.2"), QStringLiteral("IMPOSTOS 1.1.2"), QStringLiteral("3"), QStringLiteral("1.1.1")},
         {QStringLiteral("2.4.0.0"), QStringLiteral("imposto em minúsculas"), QStringLiteral("2"), QString()}});
    auto* m = p.DBREC->model();
    EXPECT_EQ(m->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Receita TCE"));
    EXPECT_EQ(m->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Descrição"));
    EXPECT_EQ(m->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Nível"));
    EXPECT_EQ(m->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Receita Superior"));
    EXPECT_EQ(p.DBREC->texto(0, 0), QStringLiteral("1.1.1.2"));   // ordered by code
    p.Edit1->setText(QStringLiteral("1.1.2"));                    // code or description
    EXPECT_EQ(m->rowCount(), 2);
    // Case-sensitive: "IMPOSTO" matches "IMPOSTOS 1.1.2" but not the lower-case row, giving 1 row.
    p.Edit1->setText(QStringLiteral("IMPOSTO"));   // letter case as typed
    EXPECT_EQ(m->rowCount(), 1);
    // The percent sign is matched as a character rather than as a wildcard, and no row contains
    // it.
    p.Edit1->setText(QStringLiteral("%"));   // taken literally
    EXPECT_EQ(m->rowCount(), 0);
    p.Edit1->clear();
    EXPECT_EQ(m->rowCount(), 3);
    // The header signal is emitted directly, as if column 1 had been clicked, and the list is then
    // sorted by description.
    p.DBREC->horizontalHeader()->sectionClicked(1);   // ordered by the clicked column
    EXPECT_EQ(p.DBREC->texto(0, 1), QStringLiteral("IMPOSTOS 1.1.2"));
    EXPECT_EQ(p.receitaEscolhida(), QStringLiteral("1.1.1.2"));
    EXPECT_EQ(p.DBREC->pintor()->corDe(1, false), QColor(0xDA, 0xDA, 0xC5));
    EXPECT_EQ(p.DBREC->pintor()->corDe(2, false), QColor(0xF9, 0xF9, 0xF7));
    EXPECT_EQ(p.DBREC->pintor()->corDe(1, true), QColor(0xFF, 0xB6, 0x6C));
}

TEST_F(Referencia, DeleteThenConfirmStoresTheCodeEmptyForEveryAllocationOfTheRevenueCode)
{
    inst.executar(QStringLiteral("UPDATE RECTAB SET COD_TCE = '11220100' WHERE CODRE = '1122.01.11'"));
    // A code of two spaces, which Delete treats as set but not clearable.
    inst.executar(QStringLiteral("UPDATE RECTAB SET COD_TCE = '  ' WHERE CODRE = '1118.02.31'"));
    auto f = receitas();
    const ConjuntoAlteravel& cds = f->dm()->CdsConfigRec;
    // Delete does nothing on a code of only spaces
    f->DbgFichas->irPara(linhaDaFicha(cds, 103));
    // No change is recorded for the spaces-only code.
    tecla(f->DbgFichas, Qt::Key_Delete);
    EXPECT_EQ(cds.ChangeCount(), 0);

    f->DbgFichas->irPara(linhaDaFicha(cds, 111));
    // Clearing FICHA 111 also clears FICHA 132, because both belong to revenue code 1122.01.11.
    tecla(f->DbgFichas, Qt::Key_Delete);
    EXPECT_EQ(cds.valor(linhaDaFicha(cds, 111), COD_TCE), QString());
    EXPECT_EQ(cds.valor(linhaDaFicha(cds, 132), COD_TCE), QString());   // same revenue code
    f->BtnConfirma->click();
    EXPECT_EQ(caixas.textos(), QStringList{QStringLiteral("Salvo com sucesso!")});
    // Stored as an empty string: `codTce` returns "" here, not "<null>", while 1118.02.31 keeps
    // its two spaces.
    EXPECT_EQ(codTce(inst.anual(), QStringLiteral("1122.01.11")), QString());   // empty, not null
    EXPECT_EQ(codTce(inst.anual(), QStringLiteral("1118.02.31")), QStringLiteral("  "));
    f.reset();

    auto g = receitas();
    // A new window reads the cleared code back as empty for both allocations.
    EXPECT_EQ(g->dm()->CdsConfigRec.valor(linhaDaFicha(g->dm()->CdsConfigRec, 111), COD_TCE), QString());
    EXPECT_EQ(g->dm()->CdsConfigRec.valor(linhaDaFicha(g->dm()->CdsConfigRec, 132), COD_TCE), QString());
}

TEST_F(Referencia, FailedConfirmStoresNothingAndKeepsTheChanges)
{
    auto f = receitas();
    ConjuntoAlteravel& cds = f->dm()->CdsConfigRec;
    f->dm()->definirCodigo(linhaDaFicha(cds, 109), QStringLiteral("13250100"));
    // longer than the column: the database refuses it
    f->dm()->definirCodigo(linhaDaFicha(cds, 110), QStringLiteral("1234567890123456789"));
    f->BtnConfirma->click();
    // Two boxes: the problem report, then the error box.
    ASSERT_EQ(caixas.caixas.size(), 2u);
    EXPECT_TRUE(caixas.textos()[0].startsWith(QStringLiteral("Ocorreram Problemas...\r")));
    EXPECT_EQ(caixas.textos()[1], QStringLiteral("Erro ao Gravar o Registro!"));
    EXPECT_EQ(caixas.caixas[1].tipo, TipoMensagem::Erro);
    // FICHA 109's valid code was not stored either, and both edits are still pending.
    EXPECT_EQ(codTce(inst.anual(), QStringLiteral("1321.00.11")), QStringLiteral("<null>"));
    EXPECT_EQ(cds.ChangeCount(), 2);
    // corrected, "Confirmar" again stores both
    f->dm()->definirCodigo(linhaDaFicha(cds, 110), QStringLiteral("11120431"));
    // After the correction, a second "Confirmar" stores both codes: 1113.03.11 is FICHA 110's
    // revenue code.
    f->BtnConfirma->click();
    EXPECT_EQ(caixas.textos().last(), QStringLiteral("Salvo com sucesso!"));
    EXPECT_EQ(codTce(inst.anual(), QStringLiteral("1321.00.11")), QStringLiteral("13250100"));
    EXPECT_EQ(codTce(inst.anual(), QStringLiteral("1113.03.11")), QStringLiteral("11120431"));
}

// Two users with the revenue window open on the same code, both read it empty: the first save
// stores its code, the second is a conflict that names the revenue and saves nothing (not even
// its other, untouched rows); read again, the first user's code is there.
TEST_F(Referencia, ASaveOverACodeChangedSinceItWasReadIsAConflictThatSavesNothing)
{
    // Both windows read the same rows before either saves.
    auto f = receitas();
    auto g = receitas();
    ConjuntoAlteravel& primeiro = f->dm()->CdsConfigRec;
    ConjuntoAlteravel& segundo = g->dm()->CdsConfigRec;
    f->dm()->definirCodigo(linhaDaFicha(primeiro, 109), QStringLiteral("13250100"));
    g->dm()->definirCodigo(linhaDaFicha(segundo, 109), QStringLiteral("11120431"));
    g->dm()->definirCodigo(linhaDaFicha(segundo, 110), QStringLiteral("11120431"));
    // The first window saves FICHA 109's code without conflict.
    f->BtnConfirma->click();
    EXPECT_EQ(caixas.textos(), QStringList{QStringLiteral("Salvo com sucesso!")});
    g->BtnConfirma->click();
    // Three boxes in all: the first window's success, the conflict text and the error box.
    ASSERT_EQ(caixas.caixas.size(), 3u);
    EXPECT_TRUE(caixas.textos()[1].contains(QStringLiteral("O código de receita 1321.00.11 foi alterado ou excluído "
                                                           "por outro usuário depois de lido: nada foi gravado.")))
        << caixas.textos()[1].toStdString();
    EXPECT_EQ(caixas.textos()[2], QStringLiteral("Erro ao Gravar o Registro!"));
    EXPECT_EQ(codTce(inst.anual(), QStringLiteral("1321.00.11")), QStringLiteral("13250100"));
    EXPECT_EQ(codTce(inst.anual(), QStringLiteral("1113.03.11")), QStringLiteral("<null>"));
    EXPECT_EQ(segundo.ChangeCount(), 2);   // the edits stay for the user to decide
    // read again: the first user's code
    f.reset();
    g.reset();
    auto h = receitas();
    EXPECT_EQ(h->dm()->CdsConfigRec.valor(linhaDaFicha(h->dm()->CdsConfigRec, 109), COD_TCE),
              QStringLiteral("13250100"));
}

TEST_F(Referencia, RevenueWindowColumnsSortingAndHiddenExchangeButtons)
{
    auto f = receitas();
    EXPECT_EQ(f->pnTitulo->texto(), QStringLiteral("Configurar Receitas (TAVO x TCE)"));
    EXPECT_EQ(f->lblAjuda->text(), QStringLiteral("     F3 - Pesquisa uma Conta de Receita do TCE. / DELETE - Apaga o "
                                                  "Código da Receita do TCE selecionada."));
    auto* m = f->DbgFichas->model();
    QStringList titulos;
    for (int c = 0; c < m->columnCount(); ++c)
        titulos << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Receita TCE"), QStringLiteral("Código Receita"),
                                    QStringLiteral("Descrição da Receita"), QStringLiteral("Ficha")}));
    // Twelve rows are listed.
    EXPECT_EQ(m->rowCount(), 12);   // budgetary allocations, codes beginning with 95 left out
    EXPECT_FALSE(f->BtnImportar->isVisible());
    EXPECT_FALSE(f->BtnExportar->isVisible());
    EXPECT_TRUE(f->btnAutomatico->isVisible());

    // Selects row 5 so the next step can show that sorting moves the cursor back to row 0.
    f->DbgFichas->irPara(5);
    f->DbgFichas->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(f->DbgFichas->linhaAtual(), 0);
    EXPECT_EQ(f->DbgFichas->texto(0, 2), QStringLiteral("COTA-PARTE DO FPM - COTA MENSAL"));
    // With three-digit values, text order and number order agree: 101 first, 132 last, at row 11.
    f->DbgFichas->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(f->DbgFichas->texto(0, 3), QStringLiteral("101"));
    EXPECT_EQ(f->DbgFichas->texto(11, 3), QStringLiteral("132"));
}

TEST_F(Referencia, MissingReferenceFileIsReportedAndLeavesTheListEmpty)
{
    // Removes the reference revenue file, so the window reports it by name while loading and
    // leaves its list closed.
    QFile::remove(inst.demo().receitas);
    auto f = receitas();
    ASSERT_EQ(caixas.caixas.size(), 1u);
    EXPECT_TRUE(caixas.textos().first().contains(QStringLiteral("AM_RECEITAS_2015.xml")));
    EXPECT_EQ(f->DbgFichas->model()->rowCount(), 0);
    EXPECT_FALSE(f->dm()->CdsConfigRec.ativo());
    // F3 and Delete on the closed list do nothing
    tecla(f->DbgFichas, Qt::Key_F3);
    tecla(f->DbgFichas, Qt::Key_Delete);
    EXPECT_EQ(caixas.caixas.size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Revenue settings: exchange file

TEST_F(Referencia, ExportOfAnEmptyAndAFullListAndImportBack)
{
    QTemporaryDir dir;
    const QString cheio = dir.filePath(QStringLiteral("cheio.xml"));
    const QString vazio = dir.filePath(QStringLiteral("vazio.xml"));
    {
        auto f = receitas();
        // Returns the number of rows written: seven here, and zero once every code is null.
        EXPECT_EQ(f->dm()->botaoExportar(cheio), 7);
        EXPECT_EQ(caixas.textos().last(),
                  QStringLiteral("Arquivo: \"") + cheio + QStringLiteral("\" foi Salvo com Sucesso!"));
    }
    // The file is a data packet: four fields, with the widths checked below, then one row per
    // exported record.
    const PacoteLido p = lerPacoteDados(cheio);
    ASSERT_EQ(p.campos.size(), 4u);
    EXPECT_EQ(p.campos[0].nome, QStringLiteral("CODIGO_TCE"));
    EXPECT_EQ(p.campos[0].largura, 30);
    EXPECT_EQ(p.campos[1].nome, QStringLiteral("CODIGO_TAVO"));
    EXPECT_EQ(p.campos[2].nome, QStringLiteral("DESCRICAO"));
    EXPECT_EQ(p.campos[2].largura, 150);
    EXPECT_EQ(p.campos[3].nome, QStringLiteral("FICHA"));
    EXPECT_EQ(p.campos[3].largura, 10);
    ASSERT_EQ(p.linhas.size(), 7u);
    EXPECT_EQ(p.linhas[0].value(QStringLiteral("CODIGO_TCE")), QStringLiteral("11125001"));
    EXPECT_EQ(p.linhas[0].value(QStringLiteral("CODIGO_TAVO")), QStringLiteral("1112.50.01"));
    EXPECT_EQ(p.linhas[0].value(QStringLiteral("DESCRICAO")), QStringLiteral("IPTU - PRINCIPAL"));
    EXPECT_EQ(p.linhas[0].value(QStringLiteral("FICHA")), QStringLiteral("101"));

    // every code cleared: an empty list still gives a valid file
    inst.executar(QStringLiteral("UPDATE RECTAB SET COD_TCE = NULL"));
    auto f = receitas();
    // With no codes set, the file still has its four fields and no rows.
    EXPECT_EQ(f->dm()->botaoExportar(vazio), 0);
    const PacoteLido v = lerPacoteDados(vazio);
    EXPECT_EQ(v.campos.size(), 4u);
    EXPECT_TRUE(v.linhas.empty());

    // imported back, with a record that names no row of the list
    QFile arquivo(cheio);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QByteArray texto = arquivo.readAll();
    arquivo.close();
    // Adds a record whose revenue code 9999.99.99 has no row in the list. The import still counts
    // 7, and it creates no row in RECTAB.
    texto.replace("</ROWDATA>", "<ROW CODIGO_TCE=\"99999999\" CODIGO_TAVO=\"9999.99.99\" FICHA=\"101\"/></ROWDATA>");
    const QString comEstranho = dir.filePath(QStringLiteral("com-estranho.xml"));
    QFile saida(comEstranho);
    ASSERT_TRUE(saida.open(QIODevice::WriteOnly));
    saida.write(texto);
    saida.close();
    EXPECT_EQ(f->dm()->botaoImportar(comEstranho), 7);
    EXPECT_EQ(caixas.textos().last(), QStringLiteral("Operação Concluída com Sucesso!"));
    const ConjuntoAlteravel& cds = f->dm()->CdsConfigRec;
    EXPECT_EQ(cds.valor(linhaDaFicha(cds, 101), COD_TCE), QStringLiteral("11125001"));
    EXPECT_EQ(cds.valor(linhaDaFicha(cds, 131), COD_TCE), QStringLiteral("17180311"));
    // FICHA 109 was not in the file and stays empty.
    EXPECT_EQ(cds.valor(linhaDaFicha(cds, 109), COD_TCE), QString());
    // The import changes only the list. "Confirmar" is what stores it.
    EXPECT_EQ(codTce(inst.anual(), QStringLiteral("1112.50.01")),
              QStringLiteral("<null>"));   // only "Confirmar" stores
    f->BtnConfirma->click();
    EXPECT_EQ(codTce(inst.anual(), QStringLiteral("1112.50.01")), QStringLiteral("11125001"));
    EXPECT_EQ(codTce(inst.anual(), QStringLiteral("9999.99.99")), QStringLiteral("<sem linha>"));
}

TEST_F(Referencia, MalformedExchangeFileIsRefusedWithAMessageAndChangesNothing)
{
    // All codes start null, so any change the import made would show up as pending.
    inst.executar(QStringLiteral("UPDATE RECTAB SET COD_TCE = NULL"));
    QTemporaryDir dir;
    const std::vector<std::pair<const char*, QByteArray>> arquivos = {
        {"not XML", "CODIGO_TCE;CODIGO_TAVO;FICHA\n11125001;1112.50.01;101\n"},
        {"another root", "<?xml version=\"1.0\"?><LISTA><ROW CODIGO_TCE=\"11125001\"/></LISTA>"},
        {"missing column",
         "<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"CODIGO_TCE\" "
         "fieldtype=\"string\" WIDTH=\"30\"/><FIELD attrname=\"FICHA\" fieldtype=\"string\" WIDTH=\"10\"/></FIELDS>"
         "</METADATA><ROWDATA><ROW CODIGO_TCE=\"11125001\" FICHA=\"101\"/></ROWDATA></DATAPACKET>"},
        {"cut short",
         "<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"CODIGO_TCE\" "
         "fieldtype=\"string\" WIDTH=\"30\"/><FIELD attrname=\"CODIGO_TAVO\" fieldtype=\"string\" WIDTH=\"30\"/>"
         "<FIELD attrname=\"FICHA\" fieldtype=\"string\" WIDTH=\"10\"/></FIELDS></METADATA><ROWDATA>"
         "<ROW CODIGO_TCE=\"11125001\" CODIGO_TAVO=\"1112.50.01\" FICHA=\"101\"/><ROW CODIGO_TCE=\"1"},
    };
    auto f = receitas();
    for (const auto& [nome, conteudo] : arquivos) {
        caixas.caixas.clear();
        const QString caminho = dir.filePath(QString::fromLatin1(nome) + QStringLiteral(".xml"));
        QFile a(caminho);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write(conteudo);
        a.close();
        // `protegido` runs the import and must return false for each file. The refusal is a single
        // box naming the file with native separators, and no change is left pending.
        EXPECT_FALSE(protegido([&] { f->dm()->botaoImportar(caminho); })) << nome;
        ASSERT_EQ(caixas.caixas.size(), 1u) << nome;
        EXPECT_TRUE(caixas.textos().first().contains(QDir::toNativeSeparators(caminho))) << nome;
        EXPECT_EQ(f->dm()->CdsConfigRec.ChangeCount(), 0) << nome;
    }
}

// ---------------------------------------------------------------------------------------------
// From the main window

TEST_F(Referencia, MainWindowButtonsOpenBothWindowsModally)
{
    TFrmPrincipal::Ambiente a;
    a.conexao = &inst.anual();
    a.conexaoPCASP = &inst.pcasp();
    // The main window resolves database paths through this callback, against the demo
    // installation.
    a.caminhoDB = [this](const QString& c) { return inst.caminhoDB(c); };
    a.pastaPrograma = inst.pastaPrograma();
    a.versao = QStringLiteral("1.0.0.1");
    TFrmPrincipal principal(a);
    ASSERT_TRUE(principal.btnEntidades->isEnabled());
    ASSERT_TRUE(principal.btnReceitas->isEnabled());

    QString aberta;
    int linhas = -1;
    bool modal = false;
    // Records what opened. `w` can be null if no modal window is active, so each read is guarded.
    quandoAbrirModal([&](QWidget* w) {
        auto* e = qobject_cast<TFrmEntidade*>(w);
        aberta = w ? w->objectName() : QString();
        modal = w && w->isModal();
        linhas = e ? e->DBGrid1->model()->rowCount() : -1;
    });
    // Blocks until the entities window closes, and the callback closes it after recording.
    principal.btnEntidades->click();
    EXPECT_EQ(aberta, QStringLiteral("FrmEntidade"));
    EXPECT_TRUE(modal);
    EXPECT_EQ(linhas, 3);

    quandoAbrirModal([&](QWidget* w) {
        auto* r = qobject_cast<TFrmConfigREC*>(w);
        aberta = w ? w->objectName() : QString();
        linhas = r ? r->DbgFichas->model()->rowCount() : -1;
    });
    principal.btnReceitas->click();
    EXPECT_EQ(aberta, QStringLiteral("FrmConfigREC"));
    EXPECT_EQ(linhas, 12);
    EXPECT_TRUE(caixas.caixas.empty()) << caixas.textos().join(QLatin1Char('\n')).toStdString();
}

// ---------------------------------------------------------------------------------------------
// The command line gives the same results as the windows

class MesmoResultado : public Referencia {
protected:
    QTemporaryDir outra;
    QString outraPasta() const { return outra.filePath(QStringLiteral("TAVO_8")); }
    void SetUp() override
    {
        // A second demo installation, made by the command line in a temporary folder that is
        // removed when the test ends.
        const Processo d = zomir({QStringLiteral("demo"), outraPasta()});
        ASSERT_EQ(d.codigo, 0) << d.erros.toStdString();
    }
    // The other installation's yearly database, read after the command ended.
    QStringList linhasDaOutra(const QString& sql)
    {
        // A new connection, so the rows are read after the command has finished and closed its
        // own.
        Conexao c(QStringLiteral("outra"));
        c.configurar(parametrosBanco(outraPasta() + QStringLiteral("/ARQ2018/TAVO2018.FDB"), true));
        return linhasDoBanco(c, sql);
    }
};

TEST_F(MesmoResultado, EntitiesCommandStoresWhatTheWindowStores)
{
    auto f = entidades();
    f->dm()->definirUnidade(QStringLiteral("2"), QStringLiteral("010102"));
    f->dm()->definirUnidade(QStringLiteral("3"), QString());
    f->btnOK->click();
    const Processo r =
        zomir({QStringLiteral("entidades"), QStringLiteral("--config"), outraPasta(), QStringLiteral("--unidade"),
               QStringLiteral("2=010102"), QStringLiteral("--unidade=3="), QStringLiteral("--gravar")});
    ASSERT_EQ(r.codigo, 0) << r.saida.toStdString() << r.erros.toStdString();
    EXPECT_TRUE(r.saida.contains(QStringLiteral("Alteração Salva Com Sucesso!")));
    // The output lists each change as old value -> new value.
    EXPECT_TRUE(r.saida.contains(QStringLiteral("010101 -> '010102'")));
    const QString sql = QStringLiteral("SELECT EMPRESA, CODLO_TCE FROM TABEMPRESA ORDER BY EMPRESA");
    // Both installations started from the same demo data, so equal tables mean that the window and
    // the command stored the same thing.
    EXPECT_EQ(linhasDaOutra(sql), linhasDoBanco(inst.anual(), sql));
    EXPECT_EQ(unidade(inst.anual(), 2), QStringLiteral("010102"));
}

TEST_F(MesmoResultado, RevenueCommandStoresAndExportsWhatTheWindowDoes)
{
    QTemporaryDir dir;
    auto f = receitas();
    // Same steps in the window as in the command: automatic relation, then save, then export.
    f->btnAutomatico->click();
    f->BtnConfirma->click();
    f->dm()->botaoExportar(dir.filePath(QStringLiteral("janela.xml")));
    const Processo r =
        zomir({QStringLiteral("receitas"), QStringLiteral("--config"), outraPasta(), QStringLiteral("--automatico"),
               QStringLiteral("--exportar"), dir.filePath(QStringLiteral("linha.xml")), QStringLiteral("--gravar")});
    ASSERT_EQ(r.codigo, 0) << r.saida.toStdString() << r.erros.toStdString();
    EXPECT_TRUE(r.saida.contains(QStringLiteral("Localize-as e defina manualmente!")));
    EXPECT_TRUE(r.saida.contains(QStringLiteral("Salvo com sucesso!")));
    const QString sql = QStringLiteral("SELECT CODRE, COD_TCE FROM RECTAB ORDER BY CODRE");
    EXPECT_EQ(linhasDaOutra(sql), linhasDoBanco(inst.anual(), sql));
    // The two exported files must be identical, byte for byte.
    EXPECT_EQ(lerArquivo(dir.filePath(QStringLiteral("linha.xml"))),
              lerArquivo(dir.filePath(QStringLiteral("janela.xml"))));
}

}   // namespace
