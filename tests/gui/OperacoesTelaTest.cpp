// The screen operations, one table run against both screens: the in-memory screen of the
// command line and the generation window. Each row applies an operation to a control and
// reads back what a user (or the engine) would see.

#include "SuporteGui.h"

#include "TelaMemoria.h"
#include "app/Gerar.h"
#include "app/ModeloLog.h"
#include "filekinds/Geradores.h"
#include "generation/LogErros.h"
#include "generation/TabelaExecucao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// Which of the screen's operation groups a row goes through.
enum class Via {
    ListaArquivos,
    Panels,
    Labels,
    Combos,
    Page,
    Abas,
    CheckBox,
    CheckList,
    ProgressBar,
    Memo,
    LinhaBarra
};

// What is read back after the operation.
enum class Efeito {
    Retorno,       // the value the operation returned
    Rotulo,        // the label's text
    PainelAtivo,   // whether the panel is enabled
    Combo,         // "index|text" of a combo (the folder field: its text)
    Pagina,        // the index of the page shown
    AbaVisivel,    // whether the tab is shown
    Caixa,         // whether the checkbox is ticked
    Lista,         // the tick list: "text[x]" ticked, "text[-]" disabled, joined by "|"
    Barra,         // "total/position" of the overall progress bar
    Memo,          // the query log's lines, joined by "|"
    BarraLinha,    // "shown total/position" of the first file row's bar, or "not shown"
    Linhas,        // the number of rows in the file list
};

// One table row: the operation with its two arguments, the effect to read back and the expected
// value. The arguments are QVariant so one struct serves every via, and aplicar converts them to
// each group's types. An invalid QVariant marks an unused argument.
struct Passo {
    Via via;
    Op op;
    Controle controle;
    QVariant valor;
    // The second argument, used only by the CheckList via. In the table it is the tick state for
    // MARCAR and the enabled state for HABILITAR.
    QVariant valor2;
    Efeito efeito;
    // Compared with what was read after executarTabela converts the read value toward this type.
    // The table can therefore hold plain ints and strings whatever type a screen hands back.
    QVariant esperado;
};

// Text attached to a failed expectation so the row can be found. It shows only the operation, the
// control as a number and valor, not valor2 or the effect.
QString descrever(const Passo& p)
{
    return QStringLiteral("%1 on control %2 (%3)")
        .arg(textoOperacao(p.op))
        .arg(int(p.controle))
        .arg(p.valor.toString());
}

// Sends a row to its operation group, converting valor to the type that group takes. Only Combos,
// CheckBox and CheckList pass on the screen's return. Every other via gives an invalid QVariant,
// so a Retorno row on them reads as empty.
QVariant aplicar(ITela& t, const Passo& p)
{
    switch (p.via) {
    case Via::ListaArquivos: t.gerenciaListaArquivos(p.op, p.controle); return {};
    case Via::Panels: t.gerenciaPanels(p.op, p.controle, p.valor.toBool()); return {};
    case Via::Labels: t.gerenciaLabels(p.op, p.controle, p.valor.toString()); return {};
    case Via::Combos: return t.gerenciaCombos(p.op, p.controle, p.valor);
    case Via::Page: t.gerenciaPage(p.op, p.controle, p.valor.toInt()); return {};
    case Via::Abas: t.gerenciaAbas(p.op, p.controle, p.valor.toBool()); return {};
    case Via::CheckBox: return t.gerenciaCheckBox(p.op, p.controle);
    case Via::CheckList: return t.gerenciaCheckList(p.op, p.controle, p.valor, p.valor2);
    case Via::ProgressBar: t.gerenciaProgressBar(p.op, p.controle, p.valor.toInt()); return {};
    case Via::Memo: t.gerenciaMemo(p.op, p.controle, p.valor.toString()); return {};
    // Always row 0, the file row executarTabela adds before the table runs; the step's control is
    // ignored here.
    case Via::LinhaBarra: t.linhaBarra(0, p.op, p.valor.toInt()); return {};
    }
    // Reached only for a via value outside the enum, since the switch names all eleven
    // enumerators.
    return {};
}

// Reads an effect off one kind of screen.
class Leitor {
public:
    virtual ~Leitor() = default;
    // The screen the rows are applied to; ler inspects this same object, so effects are read off
    // the state the operations changed.
    virtual ITela& tela() = 0;
    // Reads effect e for control c in the same text forms on both screens, so one expected value
    // serves both. Retorno reads nothing here, because executarTabela uses the operation's return
    // instead.
    virtual QVariant ler(Efeito e, Controle c) = 0;
};

// Builds the item form of Efeito::Lista. A ticked, disabled item "Lei" gives "Lei[x][-]", and an
// unticked, enabled one gives just "Lei".
QString marcas(const QString& texto, bool marcado, bool habilitado)
{
    return texto + (marcado ? QStringLiteral("[x]") : QString()) + (habilitado ? QString() : QStringLiteral("[-]"));
}

// Reads the in-memory screen's public state directly, with no widgets involved.
class LeitorMemoria : public Leitor {
public:
    // Built over the same tabelaExecucao() that quantosContabil and primeiroContabil read, so the
    // hidden accounting list's expected count and first entry come from one source.
    TelaMemoria t{tabelaExecucao()};
    ITela& tela() override { return t; }
    QVariant ler(Efeito e, Controle c) override
    {
        switch (e) {
        case Efeito::Retorno: return {};
        case Efeito::Rotulo: return t.labels.value(c);
        // A panel never touched reads as enabled, through the default of value(); AbaVisivel below
        // treats an untouched tab as shown in the same way.
        case Efeito::PainelAtivo: return t.paineis.value(c, true);
        case Efeito::Combo: {
            const TelaMemoria::Combo cb = t.combos.value(c);
            // On the window the folder field is a line edit, so for it only the text is compared.
            if (c == Controle::EdPasta)
                return cb.texto;
            // An index of -1 (no selection) reads as "-1|" with no text. The table hits this case
            // after MUDA_INDEX past the last month and after LIMPAR on CbEnt.
            return QStringLiteral("%1|%2").arg(cb.indice).arg(cb.indice >= 0 ? cb.itens.at(cb.indice) : QString());
        }
        case Efeito::Pagina: return t.paginaAtiva;
        case Efeito::AbaVisivel: return t.abasVisiveis.value(c, true);
        case Efeito::Caixa: return t.checkboxes.value(c, false);
        case Efeito::Lista: {
            QStringList r;
            for (const auto& i : t.listas.value(c))
                r << marcas(i.texto, i.marcado, i.habilitado);
            return r.join(QLatin1Char('|'));
        }
        case Efeito::Barra: return QStringLiteral("%1/%2").arg(t.barraTotal.value(c)).arg(t.barraPosicao.value(c));
        case Efeito::Memo: return t.memo.join(QLatin1Char('|'));
        case Efeito::BarraLinha: {
            // The row's bar counts as shown only once it is both created and made visible. This is
            // why MOSTRAR before CRIAR, and TOTAL before MOSTRAR, both expect "not shown".
            if (t.arquivos.empty() || !t.arquivos[0].barraCriada || !t.arquivos[0].barraVisivel)
                return QStringLiteral("not shown");
            const auto& l = t.arquivos[0];
            return QStringLiteral("shown %1/%2").arg(l.barraTotal).arg(l.barraPosicao);
        }
        case Efeito::Linhas: return int(t.arquivos.size());
        }
        return {};
    }
};

// Reads the generation window's own widgets, except for the hidden lists, which it reads through
// the screen operations.
class LeitorJanela : public Leitor {
public:
    TFrmGerar j{TFrmGerar::Ambiente{}};
    // The window is a member of the reader, so it must not delete itself when closed.
    LeitorJanela() { j.setAttribute(Qt::WA_DeleteOnClose, false); }
    ITela& tela() override { return j; }
    QVariant ler(Efeito e, Controle c) override
    {
        switch (e) {
        case Efeito::Retorno: return {};
        // Only the two labels the table could name; any control other than LabContaErros reads
        // LabErroIgnorado.
        case Efeito::Rotulo: return (c == Controle::LabContaErros ? j.LabContaErros : j.LabErroIgnorado)->text();
        // Reads pnSelecao whatever c is; the table only ever toggles that panel.
        case Efeito::PainelAtivo: return j.pnSelecao->isEnabled();
        case Efeito::Combo: {
            if (c == Controle::EdPasta)
                return j.EdPasta->text();
            // Any combo other than CbEnt and CbMes reads comboXML.
            QComboBox* cb = c == Controle::CbEnt ? j.CbEnt : c == Controle::CbMes ? j.CbMes : j.comboXML;
            return QStringLiteral("%1|%2")
                .arg(cb->currentIndex())
                .arg(cb->currentIndex() >= 0 ? cb->currentText() : QString());
        }
        case Efeito::Pagina: return j.pageGeral->currentIndex();
        case Efeito::AbaVisivel:
            // Any tab other than tabErros reads tabSQL, and its visibility is looked up through
            // the tab's index in pageGeral.
            return j.pageGeral->isTabVisible(j.pageGeral->indexOf(c == Controle::tabErros ? j.tabErros : j.tabSQL));
        case Efeito::Caixa: {
            // Boxes are matched by object name through nomeCaixa. When none matches, the read is
            // an invalid QVariant, which fails against any expected bool.
            for (QCheckBox* cb : j.findChildren<QCheckBox*>())
                if (cb->objectName() == QLatin1String(nomeCaixa(c)))
                    return cb->isChecked();
            return {};
        }
        case Efeito::Lista: {
            QStringList r;
            // CheckREM is a visible list widget, so it is read item by item in the same marcas
            // form the memory screen uses.
            if (c == Controle::CheckREM) {
                for (int i = 0; i < j.CheckREM->count(); ++i) {
                    const QListWidgetItem* it = j.CheckREM->item(i);
                    r << marcas(it->text(), it->checkState() == Qt::Checked, it->flags().testFlag(Qt::ItemIsEnabled));
                }
            } else {
                // the hidden lists are read through the screen itself
                const int n = j.gerenciaCheckList(Op::CONTAGEM, c).toInt();
                // Items of the hidden lists come back as plain text, without tick or disabled
                // marks.
                for (int i = 0; i < n; ++i)
                    r << j.gerenciaCheckList(Op::PEGA_ITEM, c, i).toString();
            }
            return r.join(QLatin1Char('|'));
        }
        case Efeito::Barra: return QStringLiteral("%1/%2").arg(j.p1->maximum()).arg(j.p1->value());
        case Efeito::Memo: {
            const QString texto = j.Memo1->toPlainText();
            // An empty log reads as an empty string; otherwise each line break becomes "|",
            // matching the memory screen's join of its lines.
            return texto.isEmpty() ? QString() : texto.split(QLatin1Char('\n')).join(QLatin1Char('|'));
        }
        case Efeito::BarraLinha: {
            QProgressBar* b = j.barraDaLinha(0);
            QTreeWidgetItem* item = j.lstArqs->topLevelItem(0);
            // Shown only if the bar exists, is the very widget placed in the row's bar column, and
            // is not hidden.
            if (!b || j.lstArqs->itemWidget(item, TFrmGerar::ColunaBarra) != b || b->isHidden())
                return QStringLiteral("not shown");
            return QStringLiteral("shown %1/%2").arg(b->maximum()).arg(b->value());
        }
        case Efeito::Linhas: return j.lstArqs->topLevelItemCount();
        }
        return {};
    }

private:
    // Maps the seven checkbox controls to their object names in the window; only these can be read
    // back through Efeito::Caixa.
    static const char* nomeCaixa(Controle c)
    {
        switch (c) {
        case Controle::CkOrcam: return "CkOrcam";
        case Controle::CkContab: return "CkContab";
        case Controle::CkExecucao: return "CkExecucao";
        case Controle::CkJurid: return "CkJurid";
        case Controle::ckObras: return "ckObras";
        case Controle::CheckVazio: return "CheckVazio";
        case Controle::CheckBoxREM: return "CheckBoxREM";
        default: return "";
        }
    }
};

// The first entry of the accounting group; value(0) yields a default value when the group has
// none.
QString primeiroContabil()
{
    return entradasDoGrupo(Grupo::Contabil, tabelaExecucao()).value(0);
}
// The size of the same group, the count CONTAGEM on CheckContabil is expected to give.
int quantosContabil()
{
    return int(entradasDoGrupo(Grupo::Contabil, tabelaExecucao()).size());
}

// Applied in order to one fresh screen: a row may rely on those before it.
std::vector<Passo> tabela()
{
    using C = Controle;
    using G = Via;
    using E = Efeito;
    // Used both as the item added to CheckContabil and as the whole expected list afterwards.
    const QString ok = QStringLiteral("OK");
    // Rows rely on earlier rows. The second ADD_ITEM on CbEnt still expects index 0, because the
    // first add selected its item. PEGA_INDEX matches "EMPENHO" to "Empenho", ignoring case. A
    // CLICK on CkOrcam expects it to stay ticked. MARCAR on index 7 of a two-item list changes
    // nothing. The LinhaBarra rows need the row executarTabela adds, which the last row clears.
    return {
        // labels and panels
        {G::Labels,
         Op::MUDA_TEXTO,
         C::LabContaErros,
         QStringLiteral("3 Erros"),
         {},
         E::Rotulo,
         QStringLiteral("3 Erros")},
        {G::Panels, Op::ATIVAR, C::pnSelecao, false, {}, E::PainelAtivo, false},
        {G::Panels, Op::ATIVAR, C::pnSelecao, true, {}, E::PainelAtivo, true},
        // combos and the folder field
        {G::Combos, Op::PEGA_INDEX, C::CbMes, {}, {}, E::Retorno, 0},
        {G::Combos, Op::PEGA_TEXTO, C::CbMes, {}, {}, E::Retorno, mesesReferencia().at(0)},
        {G::Combos, Op::MUDA_INDEX, C::CbMes, 11, {}, E::Combo, QStringLiteral("11|") + mesesReferencia().at(11)},
        {G::Combos, Op::MUDA_INDEX, C::CbMes, 12, {}, E::Combo, QStringLiteral("-1|")},
        {G::Combos, Op::PEGA_TEXTO, C::CbMes, {}, {}, E::Retorno, QString()},
        {G::Combos,
         Op::ADD_ITEM,
         C::CbEnt,
         QStringLiteral("001 - PREFEITURA"),
         {},
         E::Combo,
         QStringLiteral("0|001 - PREFEITURA")},
        {G::Combos,
         Op::ADD_ITEM,
         C::CbEnt,
         QStringLiteral("002 - CAMARA"),
         {},
         E::Combo,
         QStringLiteral("0|001 - PREFEITURA")},
        {G::Combos, Op::MUDA_INDEX, C::CbEnt, 1, {}, E::Combo, QStringLiteral("1|002 - CAMARA")},
        {G::Combos, Op::PEGA_TEXTO, C::CbEnt, {}, {}, E::Retorno, QStringLiteral("002 - CAMARA")},
        {G::Combos, Op::LIMPAR, C::CbEnt, {}, {}, E::Combo, QStringLiteral("-1|")},
        {G::Combos, Op::PEGA_INDEX, C::CbEnt, {}, {}, E::Retorno, -1},
        {G::Combos,
         Op::MUDA_TEXTO,
         C::EdPasta,
         QStringLiteral("/tmp/saida/"),
         {},
         E::Combo,
         QStringLiteral("/tmp/saida/")},
        {G::Combos, Op::PEGA_TEXTO, C::EdPasta, {}, {}, E::Retorno, QStringLiteral("/tmp/saida/")},
        // pages and tabs
        {G::Page, Op::ATIVAR_ABA, C::pageGeral, 2, {}, E::Pagina, 2},
        {G::Page, Op::ATIVAR_ABA, C::pageGeral, 0, {}, E::Pagina, 0},
        {G::Abas, Op::MOSTRAR, C::tabErros, false, {}, E::AbaVisivel, false},
        {G::Abas, Op::MOSTRAR, C::tabErros, true, {}, E::AbaVisivel, true},
        // checkboxes: a click runs the handler, it does not tick the box
        {G::CheckBox, Op::MARCADO, C::CkOrcam, {}, {}, E::Retorno, true},
        {G::CheckBox, Op::MARCADO, C::CheckVazio, {}, {}, E::Retorno, false},
        {G::CheckBox, Op::MARCADO, C::CheckBoxREM, {}, {}, E::Retorno, true},
        {G::CheckBox, Op::CLICK, C::CkOrcam, {}, {}, E::Caixa, true},
        // the tick list
        {G::CheckList, Op::CONTAGEM, C::CheckREM, {}, {}, E::Retorno, 0},
        {G::CheckList, Op::ADD_ITEM, C::CheckREM, QStringLiteral("Empenho"), {}, E::Lista, QStringLiteral("Empenho")},
        {G::CheckList,
         Op::ADD_ITEM,
         C::CheckREM,
         QStringLiteral("Lei (Vetado)"),
         {},
         E::Lista,
         QStringLiteral("Empenho|Lei (Vetado)")},
        {G::CheckList, Op::CONTAGEM, C::CheckREM, {}, {}, E::Retorno, 2},
        {G::CheckList, Op::PEGA_ITEM, C::CheckREM, 1, {}, E::Retorno, QStringLiteral("Lei (Vetado)")},
        {G::CheckList, Op::PEGA_ITEM, C::CheckREM, 5, {}, E::Retorno, QString()},
        {G::CheckList, Op::PEGA_INDEX, C::CheckREM, QStringLiteral("EMPENHO"), {}, E::Retorno, 0},
        {G::CheckList, Op::PEGA_INDEX, C::CheckREM, QStringLiteral("Liquidacao"), {}, E::Retorno, -1},
        {G::CheckList, Op::MARCAR, C::CheckREM, 0, true, E::Lista, QStringLiteral("Empenho[x]|Lei (Vetado)")},
        {G::CheckList, Op::MARCADO, C::CheckREM, 0, {}, E::Retorno, true},
        {G::CheckList, Op::MARCADO, C::CheckREM, 1, {}, E::Retorno, false},
        {G::CheckList, Op::HABILITAR, C::CheckREM, 1, false, E::Lista, QStringLiteral("Empenho[x]|Lei (Vetado)[-]")},
        {G::CheckList, Op::MARCAR, C::CheckREM, 7, true, E::Lista, QStringLiteral("Empenho[x]|Lei (Vetado)[-]")},
        {G::CheckList, Op::LIMPAR, C::CheckREM, {}, {}, E::Lista, QString()},
        // a hidden group list
        {G::CheckList, Op::CONTAGEM, C::CheckContabil, {}, {}, E::Retorno, quantosContabil()},
        {G::CheckList, Op::PEGA_ITEM, C::CheckContabil, 0, {}, E::Retorno, primeiroContabil()},
        {G::CheckList, Op::PEGA_INDEX, C::CheckContabil, primeiroContabil().toLower(), {}, E::Retorno, 0},
        {G::CheckList, Op::LIMPAR, C::CheckContabil, {}, {}, E::Lista, QString()},
        {G::CheckList, Op::ADD_ITEM, C::CheckContabil, ok, {}, E::Lista, ok},
        // the overall progress bar
        {G::ProgressBar, Op::TOTAL, C::p1, 5, {}, E::Barra, QStringLiteral("5/0")},
        {G::ProgressBar, Op::INCREMENTA, C::p1, {}, {}, E::Barra, QStringLiteral("5/1")},
        {G::ProgressBar, Op::INCREMENTA, C::p1, {}, {}, E::Barra, QStringLiteral("5/2")},
        // the query log
        {G::Memo, Op::ADD_LINHA, C::Memo1, QStringLiteral("SELECT 1"), {}, E::Memo, QStringLiteral("SELECT 1")},
        {G::Memo,
         Op::ADD_LINHA,
         C::Memo1,
         QStringLiteral("SELECT 2"),
         {},
         E::Memo,
         QStringLiteral("SELECT 1|SELECT 2")},
        {G::Memo, Op::LIMPAR, C::Memo1, {}, {}, E::Memo, QString()},
        // the bar of the first file row (the row is added before the table runs)
        {G::LinhaBarra, Op::MOSTRAR, C::lstArqs, {}, {}, E::BarraLinha, QStringLiteral("not shown")},
        {G::LinhaBarra, Op::CRIAR, C::lstArqs, {}, {}, E::BarraLinha, QStringLiteral("not shown")},
        {G::LinhaBarra, Op::TOTAL, C::lstArqs, 3, {}, E::BarraLinha, QStringLiteral("not shown")},
        {G::LinhaBarra, Op::MOSTRAR, C::lstArqs, {}, {}, E::BarraLinha, QStringLiteral("shown 3/0")},
        {G::LinhaBarra, Op::INCREMENTA, C::lstArqs, {}, {}, E::BarraLinha, QStringLiteral("shown 3/1")},
        {G::LinhaBarra, Op::ESCONDER, C::lstArqs, {}, {}, E::BarraLinha, QStringLiteral("not shown")},
        // the file list
        {G::ListaArquivos, Op::LIMPAR, C::lstArqs, {}, {}, E::Linhas, 0},
    };
}

// Adds one file row first, for the LinhaBarra rows, then applies every row in order to the same
// screen, so state carries from row to row.
void executarTabela(Leitor& leitor)
{
    ITela& tela = leitor.tela();
    // linhaAdicionar is expected to return 0, the new row's index, and afterwards the list holds
    // exactly one row.
    ASSERT_EQ(tela.linhaAdicionar(QStringLiteral("EMPENHO.REM"), 0), 0);
    ASSERT_EQ(leitor.ler(Efeito::Linhas, Controle::lstArqs), QVariant(1));
    for (const Passo& p : tabela()) {
        const QVariant retorno = aplicar(tela, p);
        // A Retorno row compares the operation's return; any other effect is read back from the
        // screen.
        QVariant lido = p.efeito == Efeito::Retorno ? retorno : leitor.ler(p.efeito, p.controle);
        // When the types differ and a conversion exists, the read value is converted to the
        // expected type first. For example, a count read as the string "2" becomes int 2 before it
        // is compared.
        if (lido.typeId() != p.esperado.typeId() && p.esperado.canConvert(lido.metaType()))
            lido.convert(p.esperado.metaType());
        EXPECT_EQ(lido, p.esperado) << descrever(p).toStdString();
    }
}

}   // namespace

// textoOperacao gives the names shown in failure messages; the MARCADO query carries a trailing
// question mark.
TEST(ScreenOperations, OperationTextIsTheWindowVocabulary)
{
    EXPECT_EQ(textoOperacao(Op::MARCADO), QLatin1String("MARCADO?"));
    EXPECT_EQ(textoOperacao(Op::ATIVAR_ABA), QLatin1String("ATIVAR_ABA"));
    EXPECT_EQ(textoOperacao(Op::ESCONDER), QLatin1String("ESCONDER"));
}

TEST(ScreenOperations, TableOnTheMemoryScreen)
{
    LeitorMemoria leitor;
    executarTabela(leitor);
}

// The same rows and expectations as on the memory screen, so any difference in behaviour between
// the two screens fails a row.
TEST(ScreenOperations, TableOnTheGenerationWindow)
{
    LeitorJanela leitor;
    executarTabela(leitor);
}

// The log grid shows text read from the database with its control characters visible: a line
// break or an escape sequence in a description neither breaks the row nor acts on the screen.
TEST(ScreenOperations, TheLogGridShowsControlCharacters)
{
    LogErros log;
    log.definir();
    EntradaLog e;
    e.STATUS = QStringLiteral("ERRO");
    e.ARQUIVO = QStringLiteral("CONTRATO.REM");
    // The description holds a clear-screen escape, a carriage return and a line feed. The grid is
    // expected to show them in caret form, with ESC as "^[", CR as "^M" and LF as "^J".
    e.DESCRICAO = QStringLiteral("PROCESSO \x1b[2J12\r\n2018 INVÁLIDO");
    // A right-to-left override character before the text; the tooltip is expected to name it,
    // HTML-escaped, rather than apply it.
    e.RESOLVER = QString(QChar(0x202e)) + QStringLiteral("LICITACAO");
    log.adicionar(e);
    ModeloLog modelo;
    // The model keeps a pointer to log, which is declared earlier and so outlives it.
    modelo.setLog(&log);
    EXPECT_EQ(modelo.data(modelo.index(0, ModeloLog::ColDescricao), Qt::DisplayRole).toString(),
              QStringLiteral("PROCESSO ^[[2J12^M^J2018 INVÁLIDO"));
    // the tooltip wraps the whole text (rich text), with the control shown, not obeyed
    EXPECT_EQ(modelo.data(modelo.index(0, ModeloLog::ColResolver), Qt::ToolTipRole).toString(),
              QStringLiteral("<qt>&lt;U+202E&gt;LICITACAO</qt>"));
    // the entry itself keeps what the generator logged
    EXPECT_EQ(log.entrada(0).DESCRICAO, e.DESCRICAO);
}
