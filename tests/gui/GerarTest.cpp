// The generation window over a demo installation: opening, settings, the tick list, a run
// with its file list, Cancel, errors, the log grid and the editor.

#include "ConsultaLonga.h"
#include "SuporteGui.h"
#include "TabelasTribunal.h"

#include <gmock/gmock.h>

#include "app/Gerar.h"
#include "app/ModeloLog.h"
#include "app/RelatorioLog.h"
#include "comum/Excecoes.h"
#include "generation/DmGerar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using Geradores = QHash<QString, std::function<void(GeracaoKind&)>>;

// Exercises the generation window over a demo installation, with message boxes and print previews
// recorded instead of shown. ambiente builds the window's environment and records each call of the
// navigation callback in navegacao. It also lets a test put per-kind generators (Geradores, keyed
// by kind name) in place of the real ones. geradorDeTeste builds such a generator over a catalogue
// query with a chosen row count, so a test decides how many lines a file gets and can act after a
// given line (cancel, click, close, throw, log). The remaining helpers write the settings file and
// read the tick list, so tests can check what a run saves and what an opening restores.
class JanelaGerar : public ::testing::Test {
protected:
    InstalacaoDemo inst;
    CaixasGravadas caixas;
    PreviasGravadas previas;
    // One entry per call of the window's navigation callback, in call order; tests expect false
    // when a run takes the bar and true when it gives it back.
    std::vector<bool> navegacao;
    // Empty means the demo folder's Tavo.ini; a test sets it before abrir to point the window at
    // its own user settings.
    QString iniUsuario;

    TFrmGerar::Ambiente ambiente(bool design = false, Geradores g = {})
    {
        TFrmGerar::Ambiente a;
        a.conexao = &inst.anual();
        a.conexaoPCASP = &inst.pcasp();
        a.pastaTabDef = inst.caminhoDB(QStringLiteral("TD"));
        a.pastaPrograma = inst.pastaPrograma();
        a.arquivoParametros = QDir(inst.caminhoDB(QStringLiteral("D"))).filePath(QStringLiteral("ZOMIRPARAM.INI"));
        a.arquivoIniUsuario =
            iniUsuario.isEmpty() ? QDir(inst.pasta()).filePath(QStringLiteral("Tavo.ini")) : iniUsuario;
        a.modoDesign = design;
        a.navegacao = [this](bool v) { navegacao.push_back(v); };
        a.geradores = std::move(g);
        return a;
    }

    // Delete-on-close is off because the returned unique_ptr owns the window, and the window stays
    // valid after close() so tests can still inspect it.
    std::unique_ptr<TFrmGerar> abrir(bool design = false, Geradores g = {})
    {
        auto f = std::make_unique<TFrmGerar>(ambiente(design, std::move(g)));
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->resize(1200, 800);
        f->show();
        EXPECT_TRUE(f->aberto());
        return f;
    }

    QString parametros() const
    {
        return QDir(inst.caminhoDB(QStringLiteral("D"))).filePath(QStringLiteral("ZOMIRPARAM.INI"));
    }

    // QFile closes on destruction, so the content is on disk before the window is opened and reads
    // it. An ASSERT failure here only returns from this helper, not from the calling test.
    void escreverParametros(const QByteArray& conteudo)
    {
        QFile f(parametros());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }

    // Only the given group ticked (the tick list follows).
    static void somenteGrupo(TFrmGerar& f, QCheckBox* grupo)
    {
        // Boxes are clicked rather than set, so the window rebuilds the tick list as it would for
        // the user. A box is toggled only when its state differs from the wanted one: with grupo
        // CkExecucao, a ticked CkOrcam is clicked off and an already ticked CkExecucao is left
        // alone.
        for (QCheckBox* c : {f.CkOrcam, f.CkContab, f.CkExecucao, f.CkJurid, f.ckObras})
            if (c->isChecked() != (c == grupo))
                c->click();
    }

    // Texts of the ticked rows, in list order, so they can be compared with itens.
    static QStringList itensMarcados(const TFrmGerar& f)
    {
        QStringList r;
        for (int i = 0; i < f.CheckREM->count(); ++i)
            if (f.CheckREM->item(i)->checkState() == Qt::Checked)
                r << f.CheckREM->item(i)->text();
        return r;
    }

    static QStringList itens(const TFrmGerar& f)
    {
        QStringList r;
        for (int i = 0; i < f.CheckREM->count(); ++i)
            r << f.CheckREM->item(i)->text();
        return r;
    }

    QString saida(const QString& nome) const { return QDir(inst.pastaSaida()).filePath(nome); }
};

// A generator over a query of `linhas` rows that writes one line per row; `aCada` runs after
// each line with the line's number.
std::function<void(GeracaoKind&)> geradorDeTeste(const QString& kind, int linhas,
                                                 std::function<void(GeracaoKind&, int)> aCada = {})
{
    // The generator names its file after the kind plus ".REM", and returns without writing when
    // the file cannot be created.
    return [=](GeracaoKind& dm) {
        dm.setArquivoAtual(kind + QStringLiteral(".REM"));
        if (!dm.Cria_Arquivo())
            return;
        // FIRST n over the system relations catalogue yields n rows as long as the database has
        // that many relations; only the row count matters, not the IDs.
        dm.SQL(QStringLiteral("SELECT FIRST %1 R.RDB$RELATION_ID AS ID FROM RDB$RELATIONS R ORDER BY 1").arg(linhas),
               false);
        int n = 0;
        // Each pass writes one line, so a query of n rows gives a file of n lines.
        while (!dm.consulta().eof()) {
            ++n;
            // The line number is padded to four digits with zeros: kind EMPENHO at n 3 writes
            // "EMPENHO LINHA 0003".
            dm.GravaLinha(QStringLiteral("%1 LINHA %2").arg(kind).arg(n, 4, 10, QLatin1Char('0')));
            // aCada runs after line n is written and before the query moves on, so at that moment
            // the file already holds n lines.
            if (aCada)
                aCada(dm, n);
            dm.Incrementa();
        }
        dm.Fechar_Arquivo();
    };
}

}   // namespace

TEST_F(JanelaGerar, FirstOpeningWithoutSettings)
{
    auto f = abrir();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Gerar Arquivos E-CONTAS"));
    EXPECT_EQ(f->EdPasta->text(), QString());
    // The demo installation has at least three entities, and the first is chosen on a first
    // opening.
    ASSERT_GE(f->CbEnt->count(), 3);
    EXPECT_EQ(f->CbEnt->currentIndex(), 0);
    EXPECT_EQ(f->CbEnt->itemText(0), QStringLiteral("001 - PREFEITURA MUNICIPAL DE IGARAPÉ DAS GARÇAS"));
    EXPECT_EQ(f->CbMes->currentText(), QStringLiteral("01 - Janeiro "));
    EXPECT_EQ(f->CbMes->count(), 12);
    // With no settings file, every group is ticked.
    for (QCheckBox* c : {f->CkOrcam, f->CkContab, f->CkExecucao, f->CkJurid, f->ckObras})
        EXPECT_TRUE(c->isChecked()) << c->text().toStdString();
    EXPECT_EQ(f->CkOrcam->text(), QStringLiteral("ORÇAMENTO"));
    EXPECT_EQ(f->CkExecucao->text(), QStringLiteral("EXECUÇÃO ORÇAMENTÁRIA"));
    EXPECT_FALSE(f->CheckVazio->isVisible());
    EXPECT_FALSE(f->CheckPastasAuto->isVisible());
    EXPECT_EQ(f->LabContaErros->text(), QStringLiteral("..."));

    // pages: the log and the query log hidden, the generation page in front
    EXPECT_EQ(f->pageGeral->currentWidget(), f->tabGerar);
    EXPECT_FALSE(f->pageGeral->isTabVisible(f->pageGeral->indexOf(f->tabErros)));
    EXPECT_FALSE(f->pageGeral->isTabVisible(f->pageGeral->indexOf(f->tabSQL)));
    EXPECT_TRUE(f->pageGeral->isTabVisible(f->pageGeral->indexOf(f->tabEscolha)));
    EXPECT_EQ(f->pageGeral->tabText(0), QStringLiteral("Gerador de Arquivos E-CONTAS"));
    EXPECT_EQ(f->pageGeral->tabText(2), QStringLiteral("Escolha os Arquivos"));

    // the tick list: the accounting group first, only what 2018 generates (as `zomir tipos`
    // says): no CONTAS (until 2015), no 2019 kinds, no vetoed entry; all of it ticked
    const QStringList lista = itens(*f);
    ASSERT_FALSE(lista.isEmpty());
    EXPECT_EQ(lista.first(), QStringLiteral("MOVCONINICIAL"));
    EXPECT_TRUE(lista.contains(QStringLiteral("MOVCONDETALHE")));
    for (const char* fora :
         {"CONTAS", "EMPENHOUNIDADE", "UNIDADE", "PAGAMENTORETENCAOEMPENHO (Vetado)", "CONVENIOEMPENHO (Vetado)"})
        EXPECT_FALSE(lista.contains(QString::fromLatin1(fora))) << fora;
    // Every kind of the year is offered, so the list size matches kindsDoExercicio(2018).
    EXPECT_EQ(lista.size(), kindsDoExercicio(2018).size());
    EXPECT_EQ(itensMarcados(*f), lista);
}

// "Escolha os Arquivos" at the size of a common screen: four columns, the first row whole.
TEST_F(JanelaGerar, TheChoiceOfFilesShowsFourColumns)
{
    auto f = abrir();
    f->resize(1150, 700);
    f->pageGeral->setCurrentWidget(f->tabEscolha);
    QCoreApplication::processEvents();
    ASSERT_GT(f->CheckREM->count(), 8);
    // topo gives the top of row i's rectangle in the viewport. Items 0 to 3 share one top and item
    // 4 starts lower, which is four per row.
    const auto topo = [&](int i) { return f->CheckREM->visualItemRect(f->CheckREM->item(i)).top(); };
    EXPECT_EQ(topo(3), topo(0));
    EXPECT_GT(topo(4), topo(0));
    // A non-negative top means the first row is not scrolled or cut off above the viewport.
    EXPECT_GE(topo(0), 0);
    // room between the list's frame and the first row
    EXPECT_GE(f->CheckREM->viewport()->geometry().top(), f->CheckREM->frameWidth() + 4);
}

TEST_F(JanelaGerar, DesignArgumentShowsTheQueryLog)
{
    auto f = abrir(true);
    EXPECT_TRUE(f->pageGeral->isTabVisible(f->pageGeral->indexOf(f->tabSQL)));
    EXPECT_EQ(f->pageGeral->tabText(f->pageGeral->indexOf(f->tabSQL)), QStringLiteral("SQL dos Arquivos"));
    // The query log is read-only, yet Ctrl+A must still select all of it.
    EXPECT_TRUE(f->Memo1->isReadOnly());
    // Ctrl+A selects the whole query log
    f->Memo1->setPlainText(QStringLiteral("SELECT 1\nFROM RDB$DATABASE"));
    QKeyEvent ctrlA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(f->Memo1, &ctrlA);
    // QTextCursor::selectedText returns line breaks as U+2029, the paragraph separator, not as
    // '\n'.
    EXPECT_EQ(f->Memo1->textCursor().selectedText(), QStringLiteral("SELECT 1\u2029FROM RDB$DATABASE"));
}

TEST_F(JanelaGerar, RestoresTheSettingsFile)
{
    // ENTIDADE and REFERENCIA are 0-based indices: ENTIDADE=1 selects the second entity and
    // REFERENCIA=11 selects December. CKOBRA is absent, so the works group keeps its default tick.
    escreverParametros("[ZOMIR]\r\nCAMINHO=/dados/remessas/\r\nENTIDADE=1\r\nREFERENCIA=11\r\nVAZIO=1\r\n"
                       "CKORCA=1\r\nCKCONT=0\r\nCKJURI=0\r\nCKEXEC=1\r\n");
    auto f = abrir();
    EXPECT_EQ(f->EdPasta->text(), QStringLiteral("/dados/remessas/"));
    EXPECT_EQ(f->CbEnt->currentIndex(), 1);
    EXPECT_EQ(f->CbMes->currentText(), QStringLiteral("12 - Dezembro"));
    EXPECT_TRUE(f->CheckVazio->isChecked());
    EXPECT_TRUE(f->CkOrcam->isChecked());
    EXPECT_FALSE(f->CkContab->isChecked());
    EXPECT_FALSE(f->CkJurid->isChecked());
    EXPECT_TRUE(f->CkExecucao->isChecked());
    EXPECT_TRUE(f->ckObras->isChecked());
    // the tick list follows the groups restored
    EXPECT_FALSE(itens(*f).contains(QStringLiteral("CONTAS")));
    EXPECT_FALSE(itens(*f).contains(QStringLiteral("CONTRATO")));
    EXPECT_TRUE(itens(*f).contains(QStringLiteral("DOTACAO")));
    // With accounting and legal unticked, the list no longer starts with MOVCONINICIAL but with
    // the budget group's ACAOGOVERNO.
    EXPECT_EQ(itens(*f).first(), QStringLiteral("ACAOGOVERNO"));
}

TEST_F(JanelaGerar, EntityPastTheEndLeavesNoEntityAndGenerateRefuses)
{
    // ENTIDADE=40 lies beyond the demo's entities, so no entity is selected. The lines end in LF
    // only, and CAMINHO is still read from them.
    escreverParametros("[ZOMIR]\nENTIDADE=40\nCAMINHO=" + inst.pastaSaida().toUtf8() + "/\n");
    auto f = abrir();
    EXPECT_EQ(f->CbEnt->currentIndex(), -1);
    EXPECT_EQ(f->CbMes->currentIndex(), 0);   // absent month: January
    f->btnGerar->click();
    EXPECT_EQ(caixas.textos(), QStringList{QStringLiteral("Selecione uma Entidade.")});
    EXPECT_EQ(caixas.caixas.at(0).tipo, TipoMensagem::Informacao);
    // The refusal comes before any file is written into the output folder.
    EXPECT_TRUE(QDir(inst.pastaSaida()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(f->lstArqs->topLevelItemCount(), 0);
}

TEST_F(JanelaGerar, EmptyOrMissingFolderIsRefusedAndOpensTheChooser)
{
    auto f = abrir();
    int escolhas = 0;
    const QString nova = QDir(inst.pastaSaida()).filePath(QStringLiteral("REMESSAS"));
    ASSERT_TRUE(QDir().mkpath(nova));
    f->escolherDiretorio = [&](const QString&) {
        ++escolhas;
        return nova;
    };
    // Two refused cases are tried: an empty field, and a path that does not exist.
    for (const QString& pasta : {QString(), QStringLiteral("/nao/existe/E-CONTAS/")}) {
        caixas.caixas.clear();
        f->EdPasta->setText(pasta);
        f->btnGerar->click();
        // a folder typed new is offered to be made first: declined here (No is the default)
        if (!pasta.isEmpty()) {
            ASSERT_EQ(caixas.caixas.size(), 2u);
            EXPECT_TRUE(caixas.caixas.at(0).simNao);
            // The question shows the folder without its trailing slash, and uses '\r' as the line
            // break: the field "/nao/existe/E-CONTAS/" appears as "/nao/existe/E-CONTAS".
            EXPECT_EQ(
                caixas.caixas.at(0).texto,
                QStringLiteral("A pasta /nao/existe/E-CONTAS não existe.\rDeseja criá-la para gravar os arquivos?"));
            // The yes/no box is dropped so that both cases end in the same single warning check.
            caixas.caixas.erase(caixas.caixas.begin());
        }
        EXPECT_EQ(caixas.textos(), QStringList{QStringLiteral("Local onde o Arquivo será gerado Inexistente!")});
        EXPECT_EQ(caixas.caixas.at(0).tipo, TipoMensagem::Advertencia);
        // the chooser put the folder with its delimiter into the field
        EXPECT_EQ(f->EdPasta->text(), nova + QLatin1Char('/'));
    }
    // The chooser opened once per refused case.
    EXPECT_EQ(escolhas, 2);
    // Choosing a folder only fills the field; it starts no run, so nothing is written there.
    EXPECT_TRUE(QDir(nova).entryList(QDir::Files).isEmpty());
}

TEST_F(JanelaGerar, FolderButtonStartsAtTheFieldAndAppendsTheSeparator)
{
    auto f = abrir();
    QString inicial = QStringLiteral("<nenhum>");
    f->escolherDiretorio = [&](const QString& i) {
        inicial = i;
        return QStringLiteral("/srv/REMESSAS");
    };
    f->EdPasta->setText(QStringLiteral("/srv/ANTIGA/"));
    f->btnAbre->click();
    // The chooser starts at the field's text exactly as typed, trailing slash included.
    EXPECT_EQ(inicial, QStringLiteral("/srv/ANTIGA/"));
    // The chosen "/srv/REMESSAS" comes back with "/" appended.
    EXPECT_EQ(f->EdPasta->text(), QStringLiteral("/srv/REMESSAS/"));
    // a cancelled dialog changes nothing
    f->escolherDiretorio = [](const QString&) { return QString(); };
    f->btnAbre->click();
    EXPECT_EQ(f->EdPasta->text(), QStringLiteral("/srv/REMESSAS/"));
}

TEST_F(JanelaGerar, TickUntickAllSparesTheVetoedKinds)
{
    auto f = abrir();
    // CheckBoxREM toggles every row. The second click ticks every row except the vetoed ones.
    f->CheckBoxREM->click();   // untick all
    EXPECT_TRUE(itensMarcados(*f).isEmpty());
    f->CheckBoxREM->click();   // tick all again
    const QStringList marcados = itensMarcados(*f);
    EXPECT_FALSE(marcados.contains(QStringLiteral("PAGAMENTORETENCAOEMPENHO (Vetado)")));
    EXPECT_FALSE(marcados.contains(QStringLiteral("CONVENIOEMPENHO (Vetado)")));
    EXPECT_TRUE(marcados.contains(QStringLiteral("EMPENHO")));
    // a group click rebuilds the list: ticks made by hand are lost
    const int i = itens(*f).indexOf(QStringLiteral("EMPENHO"));
    f->CheckREM->item(i)->setCheckState(Qt::Unchecked);
    // Clicking a group rebuilds the list from the group boxes: EMPENHO is ticked again, and OBRA
    // disappears because the works group is now off.
    f->ckObras->click();
    EXPECT_TRUE(itensMarcados(*f).contains(QStringLiteral("EMPENHO")));
    EXPECT_FALSE(itens(*f).contains(QStringLiteral("OBRA")));
}

TEST_F(JanelaGerar, EveryGroupComesBackAsLeftOnReopening)
{
    {
        // The inner block ends with the window destroyed, so the settings file is read only after
        // that window is gone. The {} for design means false.
        auto f = abrir({}, {{QStringLiteral("OBRA"), geradorDeTeste(QStringLiteral("OBRA"), 1)}});
        f->EdPasta->setText(inst.pastaSaida());
        f->CbMes->setCurrentIndex(4);
        f->ckObras->click();
        f->CkContab->click();
        // Settings are written when a run starts, even though only OBRA has a test generator here.
        f->btnGerar->click();   // the settings are saved at the start of a run
        EXPECT_TRUE(QFileInfo::exists(parametros()));
        f->close();
    }
    const QString texto = QString::fromUtf8(lerArquivo(parametros()));
    // Both CKCONT and CKOBRA are 0 because both groups were clicked off. REFERENCIA=4 is the index
    // of May.
    EXPECT_TRUE(texto.contains(QStringLiteral("CKCONT=0\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("CKORCA=1\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("REFERENCIA=4\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("VAZIO=0\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("CKOBRA=0\r\n")));
    auto f = abrir();
    EXPECT_FALSE(f->ckObras->isChecked());
    EXPECT_FALSE(f->CkContab->isChecked());
    EXPECT_TRUE(f->CkOrcam->isChecked());
    // May was generated for the entity: June is offered
    EXPECT_EQ(f->CbMes->currentIndex(), 5);
    EXPECT_EQ(f->EdPasta->text(), inst.pastaSaida());
}

TEST_F(JanelaGerar, DemoGenerationProducesFilesRowsAndCounter)
{
    // Design mode fills Memo1 with each kind's queries, which is checked at the end.
    auto f = abrir(true);
    f->EdPasta->setText(inst.pastaSaida() + QLatin1Char('/'));
    f->CbMes->setCurrentIndex(0);
    f->btnGerar->click();
    ASSERT_FALSE(f->gerando());
    // The data module supplies the run's error count and log, which the counter, summary and grid
    // must agree with.
    TdmGerar* dm = f->dm();

    // every row is a file of the folder, none left "being filled"
    const int linhas = f->lstArqs->topLevelItemCount();
    ASSERT_GT(linhas, 0);
    // the rows are the files of the folder, one each
    QStringList nomes;
    for (int i = 0; i < linhas; ++i)
        nomes << f->lstArqs->topLevelItem(i)->text(0);
    // (beside them, the run's log)
    QStringList arquivos = QDir(inst.pastaSaida()).entryList(QDir::Files);
    // removeOne is true only if the log file was written. Removing it leaves just the .rem files
    // to match one-to-one with the rows.
    EXPECT_TRUE(arquivos.removeOne(QStringLiteral("LOG_ERROS.XML")));
    nomes.sort();
    arquivos.sort();
    EXPECT_EQ(nomes, arquivos);
    for (int i = 0; i < linhas; ++i) {
        QTreeWidgetItem* it = f->lstArqs->topLevelItem(i);
        SCOPED_TRACE(it->text(0).toStdString());
        EXPECT_TRUE(QFileInfo::exists(saida(it->text(0))));
        EXPECT_EQ(it->text(0), it->text(0).toLower());
        EXPECT_TRUE(it->text(0).endsWith(QStringLiteral(".rem")));
        // The row's image index is kept in UserRole: rows with 0 must show an error text and a
        // pink background, rows with 2 must be empty files, and no row may keep 3.
        const int imagem = it->data(0, Qt::UserRole).toInt();
        EXPECT_NE(imagem, 3);
        EXPECT_EQ(it->text(1), QStringLiteral("Concluído!"));
        EXPECT_FALSE(it->text(2).isEmpty());
        // Column 3 must equal the number of lines read back from the file itself.
        EXPECT_EQ(it->text(3).toInt(), linhasDe(lerArquivo(saida(it->text(0)))).size());
        EXPECT_TRUE(it->text(5).endsWith(QStringLiteral(" Kb")));
        EXPECT_EQ(f->barraDaLinha(i), nullptr);   // the row's bar is gone when the file closes
        if (imagem == 0) {
            EXPECT_TRUE(it->text(6).endsWith(QStringLiteral(" REGISTROS COM ERROS!")));
            EXPECT_EQ(it->background(0).color(), QColor(255, 230, 230));
        } else {
            EXPECT_EQ(it->text(6), QString());
            EXPECT_EQ(it->background(0).style(), Qt::NoBrush);
        }
        if (imagem == 2) {
            EXPECT_EQ(QFileInfo(saida(it->text(0))).size(), 0);
        }
    }
    // January: the opening-only kinds have rows
    EXPECT_GT(QFileInfo(saida(QStringLiteral("acaogoverno.rem"))).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(saida(QStringLiteral("contas.rem"))));

    // the counter and the summary agree with the log
    ASSERT_FALSE(caixas.caixas.empty());
    const QString resumo = caixas.caixas.back().texto;
    // Which branch runs depends on whether the demo data produced errors. The label is singular
    // only for exactly one: 1 gives "1 Erro Encontrado.", 3 gives "3 Erros Encontrados.".
    if (dm->errosDaExecucao() > 0) {
        EXPECT_EQ(f->LabContaErros->text(), QString::number(dm->errosDaExecucao()) +
                                                (dm->errosDaExecucao() == 1 ? QStringLiteral(" Erro Encontrado.")
                                                                            : QStringLiteral(" Erros Encontrados.")));
        EXPECT_TRUE(resumo.startsWith(QStringLiteral("Existem Arquivos Gerados com Erro!")));
        EXPECT_EQ(f->pageGeral->currentWidget(), f->tabErros);
        EXPECT_EQ(f->gridLog->model()->rowCount(), dm->log().count());
        EXPECT_GT(f->comboXML->count(), 1);
        EXPECT_EQ(f->comboXML->itemText(0), QStringLiteral("TODOS"));
    } else {
        EXPECT_EQ(f->LabContaErros->text(), QStringLiteral("..."));
        EXPECT_TRUE(resumo.startsWith(QStringLiteral("Arquivos Gerados com Sucesso!")));
    }
    // the summary says where the files are
    EXPECT_TRUE(
        resumo.endsWith(QStringLiteral("Arquivos gravados em: ") + QDir::toNativeSeparators(f->EdPasta->text())))
        << resumo.toStdString();
    EXPECT_TRUE(f->pageGeral->isTabVisible(f->pageGeral->indexOf(f->tabErros)));
    // the log next to the files, and its copy for the main window's "Log de Erros"
    EXPECT_TRUE(QFileInfo::exists(QDir(f->EdPasta->text()).filePath(QStringLiteral("LOG_ERROS.XML"))));
    EXPECT_TRUE(QFileInfo::exists(QDir(inst.pastaPrograma()).filePath(QStringLiteral("LOG_ERROS.XML"))));
    // idle again, with the navigation bar given back
    EXPECT_TRUE(f->pnSelecao->isEnabled());
    // There are at least two toggles: the bar is taken when the run starts and given back when it
    // ends.
    ASSERT_GE(navegacao.size(), 2u);
    EXPECT_FALSE(navegacao.front());
    EXPECT_TRUE(navegacao.back());
    // the query log of the design page
    EXPECT_TRUE(f->Memo1->toPlainText().contains(QStringLiteral("--********** ACAOGOVERNO.REM **********")));
}

TEST_F(JanelaGerar, CancelInTheMiddleOfTheCommitments)
{
    TFrmGerar* janela = nullptr;
    Geradores g;
    // The click is queued, so the event loop delivers it while the run is under way, rather than
    // calling it synchronously from inside the generator.
    g[QStringLiteral("EMPENHO")] = geradorDeTeste(QStringLiteral("EMPENHO"), 20, [&](GeracaoKind&, int n) {
        if (n == 3)   // the user presses Cancel while the third line is being written
            QMetaObject::invokeMethod(janela->btnCancelar, &QPushButton::click, Qt::QueuedConnection);
    });
    g[QStringLiteral("LIQUIDACAO")] = geradorDeTeste(QStringLiteral("LIQUIDACAO"), 5);
    auto f = abrir(false, g);
    janela = f.get();
    somenteGrupo(*f, f->CkExecucao);
    f->EdPasta->setText(inst.pastaSaida());
    // An older liquidacao.rem is planted, to show that a kind the run never reaches keeps its
    // previous file untouched.
    QFile antigo(saida(QStringLiteral("liquidacao.rem")));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("ANTIGO\r\n");
    antigo.close();

    f->btnGerar->click();

    // the interrupted file is removed, never left looking complete; its row says "Cancelado"
    EXPECT_FALSE(QFileInfo::exists(saida(QStringLiteral("empenho.rem"))));
    // Neither the final name nor a ".parcial" name of the interrupted file may remain.
    EXPECT_FALSE(QFileInfo::exists(saida(QStringLiteral("empenho.rem.parcial"))));
    EXPECT_EQ(lerArquivo(saida(QStringLiteral("liquidacao.rem"))), QByteArray("ANTIGO\r\n"));
    EXPECT_EQ(caixas.textos(), QStringList{QStringLiteral("Progresso Cancelado")});
    // A single row means the run stopped at the first file.
    ASSERT_EQ(f->lstArqs->topLevelItemCount(), 1);
    EXPECT_EQ(f->lstArqs->topLevelItem(0)->data(0, Qt::UserRole).toInt(), 0);
    EXPECT_EQ(f->lstArqs->topLevelItem(0)->text(6), QStringLiteral("Cancelado"));
    EXPECT_TRUE(f->pnSelecao->isEnabled());
    EXPECT_TRUE(navegacao.back());
    EXPECT_FALSE(f->gerando());
    EXPECT_FALSE(f->dm()->emExecucao());
    // no summary: the log tab stays hidden and the log file is the empty one of the start
    EXPECT_FALSE(f->pageGeral->isTabVisible(f->pageGeral->indexOf(f->tabErros)));
    // and Cancel when idle closes the window
    f->btnCancelar->click();
    EXPECT_FALSE(f->isVisible());
}

TEST_F(JanelaGerar, TheWindowStaysResponsiveThroughALongQueryAndCancelStopsIt)
{
    Geradores g;
    // a query that keeps the engine busy for minutes
    g[QStringLiteral("EMPENHO")] = [](GeracaoKind& dm) {
        dm.setArquivoAtual(QStringLiteral("EMPENHO.REM"));
        if (!dm.Cria_Arquivo())
            return;
        // consultaLonga keeps the engine busy, so this kind only ends by being cancelled.
        dm.SQL(consultaLonga(), false);
        for (; !dm.consulta().eof(); dm.Incrementa())
            dm.GravaLinha(QStringLiteral("N"));
        dm.Fechar_Arquivo();
    };
    auto f = abrir(false, g);
    somenteGrupo(*f, f->CkExecucao);
    f->EdPasta->setText(inst.pastaSaida());

    // the user looks at the window while the query runs, then presses Cancel
    bool barraOcupada = false;
    QString textoDaBarra;
    QElapsedTimer relogio;
    QTimer::singleShot(600, f.get(), [&] {
        // The file's progress bar sits as an item widget in column 3 of row 0. A maximum of 0
        // makes a Qt progress bar run as a busy indicator with no total.
        auto* barra = f->lstArqs->topLevelItemCount() > 0
                          ? qobject_cast<QProgressBar*>(f->lstArqs->itemWidget(f->lstArqs->topLevelItem(0), 3))
                          : nullptr;
        barraOcupada = barra && barra->isVisible() && barra->maximum() == 0;
        textoDaBarra = barra ? barra->text() : QString();
        // The clock starts just before Cancel, so the elapsed time measures how long Cancel takes
        // to stop the query; it must be under 5 seconds.
        relogio.start();
        f->btnCancelar->click();
    });
    // The click returns only after the run has ended, so the timer fires inside it.
    f->btnGerar->click();

    ASSERT_TRUE(relogio.isValid()) << "the window did not answer during the query";
    EXPECT_TRUE(barraOcupada);   // the file's bar runs without a total while the engine works
    EXPECT_EQ(textoDaBarra, QStringLiteral("Aguardando o banco de dados…"));   // and says what it waits for
    EXPECT_LT(relogio.elapsed(), 5000);
    EXPECT_EQ(caixas.textos(), QStringList{QStringLiteral("Progresso Cancelado")});
    EXPECT_FALSE(QFileInfo::exists(saida(QStringLiteral("empenho.rem"))));
    ASSERT_GE(f->lstArqs->topLevelItemCount(), 1);
    EXPECT_EQ(f->lstArqs->topLevelItem(0)->text(6), QStringLiteral("Cancelado"));
    EXPECT_FALSE(f->gerando());
}

TEST_F(JanelaGerar, SecondClickOnGenerateDuringARunStartsNothing)
{
    TFrmGerar* janela = nullptr;
    int execucoes = 0;
    Geradores g;
    g[QStringLiteral("EMPENHO")] = [&](GeracaoKind& dm) {
        ++execucoes;
        // The test generator is built and called at once inside the counting lambda, so execucoes
        // counts every time the window enters EMPENHO's generation.
        geradorDeTeste(QStringLiteral("EMPENHO"), 4, [&](GeracaoKind&, int n) {
            if (n == 2)
                janela->btnGerar->click();
        })(dm);
    };
    auto f = abrir(false, g);
    janela = f.get();
    somenteGrupo(*f, f->CkExecucao);
    f->EdPasta->setText(inst.pastaSaida());
    f->btnGerar->click();
    EXPECT_EQ(execucoes, 1);
    // The first run was not disturbed: all four lines were written, with one row and one summary.
    EXPECT_EQ(linhasDe(lerArquivo(saida(QStringLiteral("empenho.rem")))).size(), 4);
    EXPECT_EQ(f->lstArqs->topLevelItemCount(), 1);
    EXPECT_EQ(caixas.textos().size(), 1);   // the one summary
}

TEST_F(JanelaGerar, ClosingDuringARunIsRefusedWithAMessage)
{
    TFrmGerar* janela = nullptr;
    // This starts true, so the check below fails unless close() was actually called and refused.
    bool fechou = true;
    Geradores g;
    g[QStringLiteral("EMPENHO")] = geradorDeTeste(QStringLiteral("EMPENHO"), 4, [&](GeracaoKind&, int n) {
        if (n == 2)
            fechou = janela->close();
    });
    auto f = abrir(false, g);
    janela = f.get();
    somenteGrupo(*f, f->CkExecucao);
    f->EdPasta->setText(inst.pastaSaida());
    f->btnGerar->click();
    EXPECT_FALSE(fechou);
    EXPECT_TRUE(f->isVisible());
    ASSERT_EQ(caixas.caixas.size(), 2u);
    // The refusal box comes first and the summary second; the run still finished all four lines.
    EXPECT_EQ(caixas.caixas.at(0).texto, TFrmGerar::mensagemGerando());
    EXPECT_TRUE(caixas.caixas.at(1).texto.startsWith(QStringLiteral("Arquivos Gerados com Sucesso!")));
    EXPECT_EQ(linhasDe(lerArquivo(saida(QStringLiteral("empenho.rem")))).size(), 4);
    // Once idle, the window closes.
    EXPECT_TRUE(f->close());
}

TEST_F(JanelaGerar, ErrorMidRunIsShownAndTheWindowGoesBackToIdle)
{
    bool falhar = true;
    Geradores g;
    g[QStringLiteral("EMPENHO")] = geradorDeTeste(QStringLiteral("EMPENHO"), 6, [&](GeracaoKind&, int n) {
        if (falhar && n == 2)
            throw ErroBanco(QStringLiteral("Dynamic SQL Error\nSQL error code = -206\nColumn unknown\nX.Y"),
                            QStringLiteral("-206"));
    });
    g[QStringLiteral("LIQUIDACAO")] = geradorDeTeste(QStringLiteral("LIQUIDACAO"), 2);
    auto f = abrir(false, g);
    somenteGrupo(*f, f->CkExecucao);
    f->EdPasta->setText(inst.pastaSaida());
    f->btnGerar->click();

    // the global handler's message for an unknown column
    ASSERT_EQ(caixas.caixas.size(), 1u);
    // The global handler gives this database error the title "ERRO DE ESTRUTURA".
    EXPECT_EQ(caixas.caixas.at(0).titulo, QStringLiteral("ERRO DE ESTRUTURA"));
    EXPECT_TRUE(caixas.caixas.at(0).texto.contains(QStringLiteral("X.Y"))) << caixas.caixas.at(0).texto.toStdString();
    EXPECT_FALSE(f->gerando());
    EXPECT_FALSE(f->dm()->emExecucao());
    EXPECT_TRUE(f->pnSelecao->isEnabled());
    EXPECT_TRUE(navegacao.back());
    // The error ends the whole run, so the next kind's file is never written.
    EXPECT_FALSE(QFileInfo::exists(saida(QStringLiteral("liquidacao.rem"))));
    // the file being written is removed; its row names the error
    EXPECT_FALSE(QFileInfo::exists(saida(QStringLiteral("empenho.rem"))));
    EXPECT_EQ(f->lstArqs->topLevelItem(0)->data(0, Qt::UserRole).toInt(), 0);
    EXPECT_TRUE(f->lstArqs->topLevelItem(0)->text(6).contains(QStringLiteral("X.Y")))
        << f->lstArqs->topLevelItem(0)->text(6).toStdString();
    // its line breaks are spaces in the row, never "^J" or "^M"
    EXPECT_FALSE(f->lstArqs->topLevelItem(0)->text(6).contains(QLatin1Char('^')))
        << f->lstArqs->topLevelItem(0)->text(6).toStdString();
    // the kind cut short by the error is not one of those done
    EXPECT_TRUE(f->LabProgressoGeral->text().startsWith(QStringLiteral("0 de ")))
        << f->LabProgressoGeral->text().toStdString();

    // the user starts again, and this time the run completes
    falhar = false;
    caixas.caixas.clear();
    f->btnGerar->click();
    // The second run writes all six lines and goes on to LIQUIDACAO.
    EXPECT_EQ(linhasDe(lerArquivo(saida(QStringLiteral("empenho.rem")))).size(), 6);
    EXPECT_TRUE(QFileInfo::exists(saida(QStringLiteral("liquidacao.rem"))));
    ASSERT_FALSE(caixas.caixas.empty());
    EXPECT_TRUE(caixas.caixas.back().texto.startsWith(QStringLiteral("Arquivos Gerados com Sucesso!")));
}

TEST_F(JanelaGerar, FailingToSaveTheSettingsPreventsTheRun)
{
    auto f = abrir({}, {{QStringLiteral("EMPENHO"), geradorDeTeste(QStringLiteral("EMPENHO"), 2)}});
    // A directory now stands at the settings file's path, so opening that path as a file for
    // writing fails.
    ASSERT_TRUE(QDir().mkpath(parametros()));   // a folder where the settings file should be
    somenteGrupo(*f, f->CkExecucao);
    f->EdPasta->setText(inst.pastaSaida());
    f->btnGerar->click();
    ASSERT_EQ(caixas.caixas.size(), 1u);
    EXPECT_TRUE(caixas.caixas.at(0).texto.contains(QStringLiteral("Não foi possível gravar as configurações")));
    // Settings are saved before anything is generated, so the failure leaves no file written and
    // the window idle.
    EXPECT_FALSE(QFileInfo::exists(saida(QStringLiteral("empenho.rem"))));
    EXPECT_TRUE(f->pnSelecao->isEnabled());
    EXPECT_FALSE(f->dm()->emExecucao());
}

TEST_F(JanelaGerar, LogGridSortsFiltersAndShowsTheCell)
{
    Geradores g;
    g[QStringLiteral("EMPENHO")] = geradorDeTeste(QStringLiteral("EMPENHO"), 8, [](GeracaoKind& dm, int n) {
        if (n == 3 || n == 7 || n == 5)
            dm.Log(QStringLiteral("CREDOR SEM CPF NA LINHA %1").arg(n), QStringLiteral("Cadastro de credores"), n);
        if (n == 6) {
            dm.setAdvertencia(true);
            dm.Log(QStringLiteral("AVISO NA LINHA 6"), QStringLiteral("Conferir"), 6);
        }
    });
    auto f = abrir(false, g);
    somenteGrupo(*f, f->CkExecucao);
    f->EdPasta->setText(inst.pastaSaida());
    f->btnGerar->click();
    EXPECT_EQ(f->LabContaErros->text(), QStringLiteral("3 Erros Encontrados."));
    ASSERT_EQ(f->pageGeral->currentWidget(), f->tabErros);
    QAbstractItemModel* m = f->gridLog->model();
    // The default filter shows all four entries.
    ASSERT_EQ(m->rowCount(), 4);
    for (int c = 0; c < ModeloLog::NumColunas; ++c)
        EXPECT_FALSE(m->headerData(c, Qt::Horizontal).toString().isEmpty());
    EXPECT_EQ(m->headerData(4, Qt::Horizontal).toString(), QStringLiteral("N.º da Linha"));
    EXPECT_EQ(m->data(m->index(0, ModeloLog::ColLinha), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    // The message column draws an icon, not text.
    EXPECT_EQ(m->data(m->index(0, ModeloLog::ColMSG), Qt::DisplayRole), QVariant());
    EXPECT_FALSE(m->data(m->index(0, ModeloLog::ColMSG), Qt::DecorationRole).isNull());

    auto coluna = [&](int col) {
        QStringList r;
        for (int i = 0; i < m->rowCount(); ++i)
            r << m->index(i, col).data().toString();
        return r;
    };
    // Entries start in line order, 3, 5, 6, 7. The first header click keeps ascending and records
    // idxREGISTROAsc; the second click reverses it.
    EXPECT_EQ(coluna(ModeloLog::ColLinha), (QStringList{"3", "5", "6", "7"}));
    emit f->gridLog->horizontalHeader()->sectionClicked(ModeloLog::ColLinha);
    EXPECT_EQ(coluna(ModeloLog::ColLinha), (QStringList{"3", "5", "6", "7"}));
    EXPECT_EQ(f->dm()->log().ordemAtual(), QStringLiteral("idxREGISTROAsc"));
    emit f->gridLog->horizontalHeader()->sectionClicked(ModeloLog::ColLinha);
    EXPECT_EQ(coluna(ModeloLog::ColLinha), (QStringList{"7", "6", "5", "3"}));
    EXPECT_EQ(f->dm()->log().ordemAtual(), QStringLiteral("idxREGISTRODec"));
    // the sorted column shows its arrow
    EXPECT_TRUE(f->gridLog->horizontalHeader()->isSortIndicatorShown());
    EXPECT_EQ(f->gridLog->horizontalHeader()->sortIndicatorSection(), int(ModeloLog::ColLinha));
    EXPECT_EQ(f->gridLog->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    // The sorted column offers its ascending and descending orders, in that order.
    EXPECT_EQ(f->dm()->log().ordens(), (QStringList{"idxREGISTROAsc", "idxREGISTRODec"}));
    EXPECT_EQ(f->gridLog->currentIndex().row(), 0);   // the cursor on the first entry
    emit f->gridLog->horizontalHeader()->sectionClicked(ModeloLog::ColDescricao);
    // Sorting by description ascending puts "AVISO…" before the three "CREDOR…" entries. Clicking
    // another column replaces the order pair with that column's pair.
    EXPECT_EQ(coluna(ModeloLog::ColDescricao).first(), QStringLiteral("AVISO NA LINHA 6"));
    EXPECT_EQ(f->dm()->log().ordens(), (QStringList{"idxDESCRICAOAsc", "idxDESCRICAODec"}));

    // a click on a cell puts its full text in the memo under the grid
    const QModelIndex celula = m->index(1, ModeloLog::ColResolver);
    f->gridLog->setCurrentIndex(celula);
    emit f->gridLog->clicked(celula);
    EXPECT_EQ(f->memoLog->toPlainText(), QStringLiteral("Cadastro de credores"));

    // the filter lists
    EXPECT_EQ(f->comboFiltro->currentText(), QStringLiteral("Erros e Advertências"));
    // Filter index 1 leaves one row, index 0 three, and index 3 all four.
    f->comboFiltro->setCurrentIndex(1);
    EXPECT_EQ(m->rowCount(), 1);
    f->comboFiltro->setCurrentIndex(0);
    EXPECT_EQ(m->rowCount(), 3);
    f->comboFiltro->setCurrentIndex(3);
    EXPECT_EQ(m->rowCount(), 4);
    EXPECT_EQ(f->comboXML->count(), 2);
    EXPECT_EQ(f->comboXML->itemText(1), QStringLiteral("EMPENHO.REM"));
    f->comboXML->setCurrentIndex(1);
    EXPECT_EQ(m->rowCount(), 4);

    // the row of the file: errors and a warning
    QTreeWidgetItem* it = f->lstArqs->topLevelItem(0);
    EXPECT_EQ(it->data(0, Qt::UserRole).toInt(), 0);
    // The row counts the three errors only; the warning is not among them.
    EXPECT_EQ(it->text(6), QStringLiteral("3 REGISTROS COM ERROS!"));
}

TEST_F(JanelaGerar, PrintWithAnEmptyLogWarnsAndWithEntriesOpensThePreview)
{
    Geradores g;
    g[QStringLiteral("EMPENHO")] = geradorDeTeste(QStringLiteral("EMPENHO"), 3, [](GeracaoKind& dm, int n) {
        if (n == 2)
            dm.Log(QStringLiteral("PROBLEMA"), QStringLiteral("SOLUÇÃO"), n);
    });
    auto f = abrir(false, g);
    // Before any run the log is empty, so printing warns and opens no preview.
    f->btnImprimir->click();
    EXPECT_EQ(caixas.textos(), QStringList{QStringLiteral("Não há registros para Imprimir!!!")});
    EXPECT_TRUE(previas.previas.empty());

    somenteGrupo(*f, f->CkExecucao);
    f->EdPasta->setText(inst.pastaSaida());
    f->btnGerar->click();
    f->btnImprimir->click();
    ASSERT_EQ(previas.previas.size(), 1u);
    ASSERT_EQ(previas.previas.at(0).size(), 1u);
    EXPECT_EQ(previas.previas.at(0).at(0).DESCRICAO, QStringLiteral("PROBLEMA"));
    // The preview gets the selected entity's name and CNPJ from the demo data.
    EXPECT_EQ(previas.entidades.at(0).nome, QStringLiteral("PREFEITURA MUNICIPAL DE IGARAPÉ DAS GARÇAS"));
    EXPECT_EQ(previas.entidades.at(0).cnpj, QStringLiteral("04.851.327/0001-28"));
}

TEST_F(JanelaGerar, DoubleClickOpensTheFileInTheConfiguredEditor)
{
    QTemporaryDir dir;
    const QString recebido = dir.filePath(QStringLiteral("recebido.txt"));
    const QString editor = dir.filePath(QStringLiteral("editor com espaço.sh"));
    {
        QFile e(editor);
        ASSERT_TRUE(e.open(QIODevice::WriteOnly));
        // The editor script writes "count|first argument" to a temporary file and then renames it
        // into place, so the polling loop never reads a half-written result. The script's own name
        // holds a space, so the editor path too must be passed whole.
        e.write(QStringLiteral("#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '%1.tmp' && mv '%1.tmp' '%1'\n")
                    .arg(recebido)
                    .toUtf8());
        e.close();
        e.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    iniUsuario = dir.filePath(QStringLiteral("Tavo.ini"));
    {
        QFile ini(iniUsuario);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // BLOCO_NOTAS under [DRAKE2013] in the user settings names the editor to open files with.
        ini.write(("[TAVO]\r\nAno=2018\r\n[DRAKE2013]\r\nBLOCO_NOTAS=" + editor + "\r\n").toUtf8());
    }
    auto f = abrir({}, {{QStringLiteral("EMPENHO"), geradorDeTeste(QStringLiteral("EMPENHO"), 2)}});
    somenteGrupo(*f, f->CkExecucao);
    // The folder name holds a semicolon, spaces and a dollar sign. These must reach the editor
    // unchanged, inside its one argument.
    const QString pasta = QDir(inst.pastaSaida()).filePath(QStringLiteral("pasta; rm -rf $HOME"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    f->EdPasta->setText(pasta);
    f->btnGerar->click();
    ASSERT_EQ(f->lstArqs->topLevelItemCount(), 1);
    emit f->lstArqs->itemDoubleClicked(f->lstArqs->topLevelItem(0), 0);

    QElapsedTimer t;
    t.start();
    // The editor runs as a separate process, so the test polls for up to 20 seconds for its
    // output.
    while (!QFileInfo::exists(recebido) && t.elapsed() < 20000)
        QThread::msleep(20);
    // one argument: the file's full path, as it is, whatever characters it holds
    EXPECT_EQ(QString::fromUtf8(lerArquivo(recebido)), QStringLiteral("1|") + pasta + QStringLiteral("/empenho.rem"));
}

// Every name of "Escolha os Arquivos" shows whole (no "TRANSFERE..."), in a wide window and in
// a narrow one; the log tab says where the log is saved.
TEST_F(JanelaGerar, TickListShowsWholeNamesAndTheLogSaysWhereItIs)
{
    auto f = abrir();
    // the log goes next to the files of the folder field
    EXPECT_EQ(f->LabCaminhoLog->text(),
              QStringLiteral("LOG gravado em: ") +
                  QDir::toNativeSeparators(QDir(f->EdPasta->text()).filePath(QStringLiteral("LOG_ERROS.XML"))));
    f->pageGeral->setCurrentWidget(f->tabEscolha);
    // At both sizes, each cell must be at least 20 pixels wider than its text: a name 200 pixels
    // wide needs a cell of 220.
    for (const QSize tamanho : {QSize(1200, 800), QSize(700, 600)}) {
        f->resize(tamanho);
        QApplication::processEvents();
        ASSERT_GT(f->CheckREM->count(), 40);
        bool temLongo = false;
        for (int i = 0; i < f->CheckREM->count(); ++i) {
            QListWidgetItem* it = f->CheckREM->item(i);
            temLongo |= it->text().startsWith(QStringLiteral("TRANSFERENCIAVOLUNTARIAEMPENHO"));
            const int texto = f->CheckREM->fontMetrics().horizontalAdvance(it->text());
            EXPECT_GE(f->CheckREM->visualItemRect(it).width(), texto + 20) << it->text().toStdString();
        }
        // The longest name, TRANSFERENCIAVOLUNTARIAEMPENHO…, must be among those checked.
        EXPECT_TRUE(temLongo);
    }
}

TEST_F(JanelaGerar, DoubleClickWithoutEditorOpensTheDefaultApplicationOrSaysWhereToSetOne)
{
    auto f = abrir({}, {{QStringLiteral("EMPENHO"), geradorDeTeste(QStringLiteral("EMPENHO"), 1)}});
    somenteGrupo(*f, f->CkExecucao);
    f->EdPasta->setText(inst.pastaSaida());
    f->btnGerar->click();
    QStringList abertos;
    bool haAplicativo = true;
    // The default-application opener is replaced; its return value says whether an application was
    // found.
    f->abrirComPadrao = [&](const QString& arquivo) {
        abertos << arquivo;
        return haAplicativo;
    };
    caixas.caixas.clear();
    f->abrirArquivo(0);
    // Row 5 does not exist, so nothing is opened and no box is shown.
    f->abrirArquivo(5);   // no such row
    EXPECT_EQ(abertos, QStringList{saida(QStringLiteral("empenho.rem"))});
    EXPECT_TRUE(caixas.caixas.empty());

    haAplicativo = false;
    f->abrirArquivo(0);
    // With no application found, one box tells where to set an editor: BLOCO_NOTAS in [DRAKE2013].
    ASSERT_EQ(caixas.caixas.size(), 1u);
    EXPECT_THAT(caixas.caixas[0].texto.toStdString(), ::testing::HasSubstr("BLOCO_NOTAS"));
    EXPECT_THAT(caixas.caixas[0].texto.toStdString(), ::testing::HasSubstr("[DRAKE2013]"));
}

// The desktop's opener is a real program: one that opens the file, and one that finds no
// application for it (xdg-open's status 3).
TEST(AplicativoPadrao, XdgOpenOpensOrSaysThereIsNoApplication)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("empenho.rem"));
    // Creates an empty file for the opener to receive.
    QFile(arquivo).open(QIODevice::WriteOnly);
    const QString registro = dir.filePath(QStringLiteral("aberto.txt"));
    const QString script = dir.filePath(QStringLiteral("xdg-open"));
    auto escrever = [&](const QByteArray& corpo) {
        QFile s(script);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write("#!/bin/sh\n" + corpo);
        s.close();
        s.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    };
    const QByteArray path = qgetenv("PATH");
    // The temporary folder is put first in PATH, so this script named xdg-open is found before any
    // other; PATH is restored at the end.
    qputenv("PATH", QFile::encodeName(dir.path()) + ":" + path);
    escrever("printf '%s' \"$1\" > '" + QFile::encodeName(registro) + "'\n");
    // The first script records its argument and exits with 0, which counts as opened. The second
    // exits with 3, which must count as no application.
    EXPECT_TRUE(abrirComAplicativoPadrao(arquivo));
    EXPECT_EQ(lerArquivo(registro), QFile::encodeName(arquivo));
    escrever("exit 3\n");
    EXPECT_FALSE(abrirComAplicativoPadrao(arquivo));
    qputenv("PATH", path);
}

// The tick list offers, year by year, what `zomir tipos` says the year generates: one table
// answers both.
TEST_F(JanelaGerar, TickListOffersWhatTiposListsForTheYear)
{
    QProcess tipos;
    // ZOMIR_BIN_DIR is a build definition holding the folder of the zomir program.
    tipos.start(QStringLiteral(ZOMIR_BIN_DIR "/zomir"), {QStringLiteral("tipos")});
    ASSERT_TRUE(tipos.waitForFinished(60000));
    // SkipEmptyParts drops the empty piece after the final newline.
    QStringList linhas = QString::fromUtf8(tipos.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(linhas.size(), 40);
    linhas.removeFirst();   // the header
    QStringList esperado;
    for (const QString& l : linhas) {
        // The kind is the first space-separated word of the line.
        const QString kind = l.section(QLatin1Char(' '), 0, 0);
        // the years column, as the program prints it
        const bool em2018 = l.contains(QStringLiteral(" todos ")) || l.contains(QStringLiteral(" 2016 em diante "));
        EXPECT_TRUE(em2018 || l.contains(QStringLiteral(" até 2015 ")) ||
                    l.contains(QStringLiteral(" 2019 em diante ")) || l.contains(QStringLiteral(" vetado ")))
            << l.toStdString();
        if (em2018)
            esperado << kind;
    }
    auto f = abrir();
    QStringList oferecidos = itens(*f);
    esperado.sort();
    oferecidos.sort();
    EXPECT_EQ(oferecidos, esperado);
    // Everything offered starts ticked.
    EXPECT_EQ(itensMarcados(*f).size(), oferecidos.size());
}

// A folder typed that does not exist yet is made once the user says yes, and the run goes on.
TEST_F(JanelaGerar, NewFolderIsMadeAfterAskingAndTheRunGoesOn)
{
    auto f = abrir({}, {{QStringLiteral("DOTACAO"), geradorDeTeste(QStringLiteral("DOTACAO"), 2)}});
    somenteGrupo(*f, f->CkOrcam);
    // The new folder is two levels below the output folder, and the run must make both levels.
    const QString nova = saida(QStringLiteral("2018/marco"));
    f->EdPasta->setText(nova);
    // respostas answers the yes/no boxes in order: Sim for the question about creating the folder.
    caixas.respostas = {Dialogos::Sim};
    f->btnGerar->click();
    ASSERT_GE(caixas.caixas.size(), 1u);
    EXPECT_TRUE(caixas.caixas.at(0).simNao);
    EXPECT_EQ(caixas.caixas.at(0).texto,
              QStringLiteral("A pasta %1 não existe.\rDeseja criá-la para gravar os arquivos?").arg(nova));
    EXPECT_TRUE(QFileInfo(nova).isDir());
    EXPECT_TRUE(QFileInfo::exists(QDir(nova).filePath(QStringLiteral("dotacao.rem"))));
}

// Besides each file's bar, the whole run: kinds done of the total and the time so far.
TEST_F(JanelaGerar, WholeRunProgressShowsKindsDoneAndTheTime)
{
    QStringList durante;
    // f is declared before the lambda, so anotar captures it by reference and sees the window once
    // it is assigned.
    std::unique_ptr<TFrmGerar> f;
    auto anotar = [&](GeracaoKind&, int n) {
        if (n == 1)
            durante << f->LabProgressoGeral->text();
    };
    f = abrir({}, {{QStringLiteral("ACAOGOVERNO"), geradorDeTeste(QStringLiteral("ACAOGOVERNO"), 2, anotar)},
                   {QStringLiteral("DOTACAO"), geradorDeTeste(QStringLiteral("DOTACAO"), 2, anotar)}});
    somenteGrupo(*f, f->CkOrcam);
    // Every row of the budget group starts ticked, so one click unticks all; then only the two
    // kinds with test generators are ticked.
    f->CheckBoxREM->click();   // untick all, then two kinds
    for (const QString& k : {QStringLiteral("ACAOGOVERNO"), QStringLiteral("DOTACAO")})
        f->CheckREM->item(itens(*f).indexOf(k))->setCheckState(Qt::Checked);
    // The whole-run label stays hidden until a run starts.
    EXPECT_FALSE(f->LabProgressoGeral->isVisible());
    f->EdPasta->setText(inst.pastaSaida());
    f->btnGerar->click();
    EXPECT_EQ(durante, (QStringList{QStringLiteral("0 de 2 tipos concluídos - 0:00"),
                                    QStringLiteral("1 de 2 tipos concluídos - 0:00")}));
    EXPECT_TRUE(f->LabProgressoGeral->isVisible());
    // The time reads minutes, then seconds in two digits, for example "0:07".
    EXPECT_TRUE(f->LabProgressoGeral->text().contains(
        QRegularExpression(QStringLiteral("^2 de 2 tipos concluídos - \\d+:\\d\\d$"))))
        << f->LabProgressoGeral->text().toStdString();
}

// The log of a run names its entity and month: in the report's header, and in the saved file
// the main window prints later.
TEST_F(JanelaGerar, LogNamesTheEntityAndTheMonthOfTheRun)
{
    // the municipal fund in March: data problems on purpose
    auto f = abrir();
    somenteGrupo(*f, f->CkOrcam);
    ASSERT_TRUE(f->CbEnt->itemText(2).startsWith(QStringLiteral("003 - FUNDO")));
    // Index 2 is the municipal fund, whose demo data in March holds the data problems.
    f->CbEnt->setCurrentIndex(2);
    f->CbMes->setCurrentIndex(2);
    f->EdPasta->setText(inst.pastaSaida());
    f->btnGerar->click();
    ASSERT_FALSE(f->dm()->log().vazio());
    const QString entidade = f->CbEnt->itemText(2);
    // The header joins the entity's combo text with the month's text and the year, separated by
    // five spaces: "MÊS DE REFERÊNCIA: 03 - Março/2018".
    const QString esperado =
        QStringLiteral("ENTIDADE: ") + entidade + QStringLiteral("     MÊS DE REFERÊNCIA: 03 - Março/2018");
    f->btnImprimir->click();
    ASSERT_EQ(previas.entidades.size(), 1u);
    EXPECT_EQ(previas.entidades.at(0).geracao, esperado);

    LogErros salvo;
    // The copy in the program folder is the one the main window reads, and it must carry the same
    // entity, month and entries.
    salvo.carregarXML(QDir(inst.pastaPrograma()).filePath(QStringLiteral("LOG_ERROS.XML")));
    EXPECT_EQ(salvo.entidadeGerada(), entidade);
    EXPECT_EQ(salvo.referenciaGerada(), QStringLiteral("03 - Março/2018"));
    EXPECT_EQ(textoGeracao(salvo), esperado);
    EXPECT_EQ(salvo.count(), f->dm()->log().count());
}

// A record of the detailed movement, numbered per detail type, shows the line of the file beside
// its number; a record whose number is its line shows the number alone. The saved log keeps its
// fields.
TEST(ModeloLogLinha, TheFilesLineStandsBesideARecordThatIsNotIt)
{
    LogErros log;
    log.definir();
    EntradaLog e;
    e.STATUS = QStringLiteral("ERRO");
    e.ARQUIVO = QStringLiteral("MOVCONDETALHE.REM");
    e.REGISTRO = 2;
    e.LINHA_ARQUIVO = 12;
    e.DESCRICAO = QStringLiteral("CNPJ INVÁLIDO");
    log.adicionar(e);
    e.ARQUIVO = QStringLiteral("EMPENHO.REM");
    e.REGISTRO = 7;
    e.LINHA_ARQUIVO = 0;
    log.adicionar(e);
    ModeloLog modelo;
    modelo.setLog(&log);
    EXPECT_EQ(modelo.data(modelo.index(0, ModeloLog::ColLinha), Qt::DisplayRole).toString(),
              QStringLiteral("2 (linha 12)"));
    EXPECT_EQ(modelo.data(modelo.index(1, ModeloLog::ColLinha), Qt::DisplayRole).toString(), QStringLiteral("7"));
    QTemporaryDir d;
    log.salvarXML(d.filePath(QStringLiteral("LOG_ERROS.XML")));
    LogErros lido;
    lido.carregarXML(d.filePath(QStringLiteral("LOG_ERROS.XML")));
    // The record number survives the save and load.
    EXPECT_EQ(lido.entrada(0).REGISTRO, 2);
    EXPECT_EQ(lido.entrada(0).LINHA_ARQUIVO, 0);
}

// The where-to-fix column shows its whole text as a tooltip that wraps.
TEST_F(JanelaGerar, LogGridTooltipHoldsTheWholeText)
{
    LogErros log;
    log.definir();
    EntradaLog e;
    e.STATUS = QStringLiteral("ERRO");
    e.ARQUIVO = QStringLiteral("CONTRATO.REM");
    e.REGISTRO = 1;
    e.DESCRICAO = QStringLiteral(
        "UNIDADE ORÇAMENTÁRIA DO CONTRATO NÃO PODE SER VAZIO. INFORME A UNIDADE PADRÃO PARA A ENTIDADE.");
    // 300 characters followed by '<', '>' and '&', which must all be escaped in the tooltip.
    e.RESOLVER = QString(300, QLatin1Char('X')) + QStringLiteral(" <FICHA 12> & fim");
    log.adicionar(e);
    ModeloLog modelo;
    modelo.setLog(&log);
    const QString dica = modelo.data(modelo.index(0, ModeloLog::ColResolver), Qt::ToolTipRole).toString();
    // Wrapping the text in <qt> makes Qt treat the tooltip as rich text, which wraps lines.
    // Escaping keeps "<FICHA 12>" visible as text instead of being read as a tag.
    EXPECT_EQ(dica, QStringLiteral("<qt>") + e.RESOLVER.toHtmlEscaped() + QStringLiteral("</qt>"));
    EXPECT_TRUE(Qt::mightBeRichText(dica));
}

// "Verificar Pasta" checks the folder of the folder field after a run (no error in the demo's
// files), finds a spoiled line, and refuses a folder that does not exist.
TEST_F(JanelaGerar, CheckFolderButtonReportsTheFolderOfTheField)
{
    auto f = abrir();
    f->EdPasta->setText(inst.pastaSaida() + QLatin1Char('/'));
    f->CbMes->setCurrentIndex(2);
    f->btnGerar->click();
    ASSERT_FALSE(f->gerando());
    // the run checked the files it wrote and shows the outcome under its own result
    ASSERT_NE(f->LabVerificacaoGeracao, nullptr);
    // The run itself checked the files it wrote, and reports no error on the generation page.
    EXPECT_TRUE(f->LabVerificacaoGeracao->isVisibleTo(f.get()));
    EXPECT_TRUE(
        f->LabVerificacaoGeracao->text().startsWith(QStringLiteral("Verificação dos arquivos gravados: Nenhum ")))
        << f->LabVerificacaoGeracao->text().toStdString();

    f->btnVerificar->click();
    ASSERT_NE(f->dlgVerificacao, nullptr);
    EXPECT_TRUE(f->dlgVerificacao->isVisible());
    EXPECT_TRUE(f->LabVerificacao->text().startsWith(QStringLiteral("Nenhum ")))
        << f->LabVerificacao->text().toStdString();
    const QString relatorio = f->memoVerificacao->toPlainText();
    // The report names the period of the folder's files, March 2018, taken from the run.
    EXPECT_TRUE(relatorio.contains(QStringLiteral("Competência: 03/2018"))) << relatorio.toStdString();
    EXPECT_FALSE(relatorio.contains(QStringLiteral("linha curta")));

    // a line cut short: found, named, and the outcome in red
    QFile emp(saida(QStringLiteral("empenho.rem")));
    ASSERT_TRUE(emp.open(QIODevice::ReadOnly));
    QByteArray bytes = emp.readAll();
    emp.close();
    const qsizetype fim = bytes.indexOf("\r\n");
    // fim > 0 guarantees there is a character before the first CRLF to remove.
    ASSERT_GT(fim, 0);
    // Removing the character before the CRLF makes the first line one short: the layout asks for
    // 1095 characters, and the line now has 1094.
    bytes.remove(fim - 1, 1);
    ASSERT_TRUE(emp.open(QIODevice::WriteOnly | QIODevice::Truncate));
    emp.write(bytes);
    emp.close();
    f->btnVerificar->click();
    EXPECT_TRUE(f->LabVerificacao->text().startsWith(QStringLiteral("1 erro(s)")));
    // the grid: the error's rule first, with its count, and the line beneath it with the value
    // found whole
    QTreeWidget* grade = f->gradeVerificacao;
    ASSERT_NE(grade, nullptr);
    ASSERT_GE(grade->topLevelItemCount(), 1);
    const QTreeWidgetItem* erro = grade->topLevelItem(0);
    EXPECT_EQ(erro->text(0), QStringLiteral("ERRO"));
    EXPECT_EQ(erro->text(1), QStringLiteral("empenho.rem"));
    EXPECT_EQ(erro->text(3), QStringLiteral("linha curta (o leiaute pede 1095 caracteres)"));
    EXPECT_EQ(erro->text(4), QStringLiteral("1"));
    ASSERT_EQ(erro->childCount(), 1);
    // The child row holds the line number, 1, and the value found, "1094 caracteres".
    EXPECT_EQ(erro->child(0)->text(5), QStringLiteral("1"));
    EXPECT_EQ(erro->child(0)->text(6), QStringLiteral("1094 caracteres"));
    for (int i = 1; i < grade->topLevelItemCount(); ++i)
        EXPECT_EQ(grade->topLevelItem(i)->text(0), QStringLiteral("ADVERTÊNCIA"));   // errors before warnings
    // filtered: warnings only hides the error; a text no row holds hides every row
    f->CbFiltroVerificacao->setCurrentIndex(2);
    EXPECT_TRUE(erro->isHidden());
    f->CbFiltroVerificacao->setCurrentIndex(1);
    EXPECT_FALSE(erro->isHidden());
    // The text filter also matches a child's value, so "1094" keeps the error visible; a text no
    // row holds hides it.
    f->EdFiltroVerificacao->setText(QStringLiteral("1094"));
    EXPECT_FALSE(erro->isHidden());
    f->EdFiltroVerificacao->setText(QStringLiteral("nada assim"));
    EXPECT_TRUE(erro->isHidden());
    // The text filter is cleared before saving, so the CSV holds the rows shown under filter index
    // 1.
    f->EdFiltroVerificacao->clear();
    // saved as a spreadsheet, the rows shown
    QTemporaryDir destino;
    const QString csv = destino.filePath(QStringLiteral("verificacao.csv"));
    f->escolherArquivoRelatorio = [&](const QString&) { return csv; };
    f->btnSalvarVerificacao->click();
    QFile salvo(csv);
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly));
    const QStringList linhasCsv = QString::fromUtf8(salvo.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(linhasCsv.size(), 2) << linhasCsv.join(u'\n').toStdString();
    // A header line and one row, where the error and its line are merged: text fields are quoted,
    // numbers bare, and the separator is ';'.
    EXPECT_EQ(linhasCsv[1], QStringLiteral("\"ERRO\";\"empenho.rem\";\"\";\"linha curta (o leiaute pede 1095 "
                                           "caracteres)\";1;1;\"1094 caracteres\""));
    f->CbFiltroVerificacao->setCurrentIndex(0);

    // a folder that does not exist
    caixas.caixas.clear();
    // The field now names a folder that does not exist, so checking refuses with one box.
    f->EdPasta->setText(QDir(inst.pastaSaida()).filePath(QStringLiteral("nao-existe")));
    f->btnVerificar->click();
    ASSERT_EQ(caixas.caixas.size(), 1u);
    EXPECT_TRUE(caixas.caixas.front().texto.startsWith(QStringLiteral("Pasta inexistente")));
}
