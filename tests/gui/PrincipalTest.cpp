// The main window over a demo installation: the start checks, the amendment numbering, the
// panes and title, the commands and the focus colour.

#include "SuporteGui.h"

#include "app/BarraGrupos.h"
#include "app/CorDoFoco.h"
#include "app/Gerar.h"
#include "app/Principal.h"
#include "database/Dataset.h"
#include "generation/DmGerar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>

namespace {

// Each test gets a fresh demo installation for one year, plus recorders for message boxes and
// previews. criar builds the main window over them; the tests call verificacoesIniciais themselves
// where they need it.
class JanelaPrincipal : public ::testing::Test {
protected:
    // 2018 by default; JanelaPrincipal2019 passes 2019.
    explicit JanelaPrincipal(int ano = 2018) : inst(ano) {}
    InstalacaoDemo inst;
    // Records each message box shown. Tests read caixas for what was said and push answers into
    // respostas.
    CaixasGravadas caixas;
    // Records the previews opened; the error log test reads the entries and entities from it.
    PreviasGravadas previas;

    // Generators by file name, handed to the window. They must be filled before criar, which
    // copies the hash into Ambiente.
    QHash<QString, std::function<void(GeracaoKind&)>> geradores;

    // The window points at inst's connections, and caminhoDB captures this, so the window must be
    // destroyed before the fixture. The tests keep it in a local unique_ptr, which ensures that.
    std::unique_ptr<TFrmPrincipal> criar()
    {
        TFrmPrincipal::Ambiente a;
        a.geradores = geradores;
        a.conexao = &inst.anual();
        a.conexaoPCASP = &inst.pcasp();
        a.caminhoDB = [this](const QString& c) { return inst.caminhoDB(c); };
        a.pastaPrograma = inst.pastaPrograma();
        // A user ini inside the installation folder. Choices saved there carry over to a later
        // generation window, as the monthly generator test expects.
        a.arquivoIniUsuario = QDir(inst.pasta()).filePath(QStringLiteral("Tavo.ini"));
        // Feeds the version pane and the title that the tests check.
        a.versao = QStringLiteral("1.0.0.1");
        a.urlEContas = QStringLiteral("https://e-contas.example/login");
        auto f = std::make_unique<TFrmPrincipal>(a);
        f->resize(1280, 900);
        return f;
    }

    // Reads one amendment's SEQ_TERMO by ID, giving -1 for NULL so an unnumbered amendment can be
    // told from a number. It assumes the row exists.
    int seqTermo(int id)
    {
        ClientDataSet ds(&inst.anual());
        ds.open(QStringLiteral("SELECT SEQ_TERMO FROM CONTRATOSADITAMENTO WHERE ID = ?"), {id});
        ds.first();
        return ds.isNull(QStringLiteral("SEQ_TERMO")) ? -1 : ds.texto(QStringLiteral("SEQ_TERMO")).toInt();
    }

    // Every revenue code related to the court's (the start then shows no warning).
    void relacionarReceitas()
    {
        // Fills the court code only where it is null or empty, leaving codes that are already
        // related untouched.
        inst.executar(QStringLiteral("UPDATE RECTAB SET COD_TCE = '11125000' WHERE COALESCE(COD_TCE, '') = ''"));
    }

    // Replaces all amendments with four of contract 12, term 1. 901 is already numbered 2. 902 to
    // 904 are unnumbered, and 903 and 904 share a date earlier than 902's, so the numbering is
    // expected to give them 3, 3 and 4.
    void aditivosDoExemplo()
    {
        inst.executar(QStringLiteral("DELETE FROM CONTRATOSADITAMENTO"));
        ClientDataSet c(&inst.anual());
        c.open(QStringLiteral("SELECT COUNT(*) AS N FROM CONTRATOS WHERE CODIGO = '12'"));
        c.first();
        // Adds contract 12 only when missing, so the amendments have their contract whether or not
        // the demo data holds it.
        if (c.texto(QStringLiteral("N")).toInt() == 0)
            inst.executar(QStringLiteral("INSERT INTO CONTRATOS (CODIGO, EMPRESA, ANO) VALUES ('12', 1, 2018)"));
        inst.executar(QStringLiteral("INSERT INTO CONTRATOSADITAMENTO (ID, CONTRATO, TERMO, SEQ_TERMO, DTLAN) "
                                     "VALUES (901, '12', '1', 2, '2018-01-05')"));
        inst.executar(QStringLiteral("INSERT INTO CONTRATOSADITAMENTO (ID, CONTRATO, TERMO, SEQ_TERMO, DTLAN) "
                                     "VALUES (902, '12', '1', NULL, '2018-03-15')"));
        inst.executar(QStringLiteral("INSERT INTO CONTRATOSADITAMENTO (ID, CONTRATO, TERMO, SEQ_TERMO, DTLAN) "
                                     "VALUES (903, '12', '1', NULL, '2018-02-10')"));
        inst.executar(QStringLiteral("INSERT INTO CONTRATOSADITAMENTO (ID, CONTRATO, TERMO, SEQ_TERMO, DTLAN) "
                                     "VALUES (904, '12', '1', NULL, '2018-02-10')"));
    }
};

}   // namespace

TEST_F(JanelaPrincipal, ChecksPassAndFillThePanes)
{
    // Without this the revenue check puts up a warning, and the empty-box expectation at the end
    // fails.
    relacionarReceitas();
    auto f = criar();
    ASSERT_TRUE(f->verificacoesIniciais());
    EXPECT_FALSE(f->encerrando());
    EXPECT_EQ(f->pnExercicio->text(), QStringLiteral("EXERC:2018"));
    EXPECT_EQ(f->pnVersao->text(), QStringLiteral("VRS: 1.0.0.1"));
    EXPECT_EQ(f->pnLayout->text(), QStringLiteral("Layout vs. 2018.02.01"));
    EXPECT_EQ(f->pnEntidade->text(), QStringLiteral("PREFEITURA MUNICIPAL DE IGARAPÉ DAS GARÇAS"));
    EXPECT_EQ(f->pnTribunal->text(), QStringLiteral("Tribunal de Contas do Estado do Amazonas"));
    EXPECT_FALSE(f->pnData->text().isEmpty());
    // The hour pane is expected in H:MM:SS or HH:MM:SS form.
    EXPECT_TRUE(f->pnHora->text().contains(QRegularExpression(QStringLiteral("^\\d{1,2}:\\d\\d:\\d\\d$"))));
    EXPECT_FALSE(f->GrPrinc->grupoAberto(0));
    EXPECT_FALSE(f->GrPrinc->grupoAberto(1));
    // every revenue code related: no message at all
    EXPECT_TRUE(caixas.caixas.empty()) << caixas.textos().join(QStringLiteral(" | ")).toStdString();
}

// textoLayout and tituloPara need no window. tituloPara is expected to give an empty title for an
// empty folder and the full title once a file named ZOMIR2018 is there.
TEST_F(JanelaPrincipal, LayoutPaneAndTitleByTheRule)
{
    EXPECT_EQ(TFrmPrincipal::textoLayout(2017), QStringLiteral("Layout vs. 2018.02.01"));
    EXPECT_EQ(TFrmPrincipal::textoLayout(2018), QStringLiteral("Layout vs. 2018.02.01"));
    EXPECT_EQ(TFrmPrincipal::textoLayout(2019), QStringLiteral("Layout vs. 2019.01.01"));
    EXPECT_EQ(TFrmPrincipal::textoLayout(2020), QStringLiteral("Layout vs. 2018-01-01"));

    QTemporaryDir pasta;
    EXPECT_EQ(TFrmPrincipal::tituloPara(pasta.path(), QStringLiteral("1.0.0.1")), QString());
    QFile exe(pasta.filePath(QStringLiteral("ZOMIR2018")));
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    exe.close();
    EXPECT_EQ(TFrmPrincipal::tituloPara(pasta.path(), QStringLiteral("1.0.0.1")),
              QStringLiteral("TAVO 8.0 - MÓDULO TCE-AM Versão : 1.0.0.1"));
    // the window under another name: empty title, everything else works
    auto f = criar();
    EXPECT_EQ(f->windowTitle(), QString());
}

TEST_F(JanelaPrincipal, ScriptLevelAtTheLimit)
{
    // This script level is expected to pass the checks, while the next test's one-lower level is
    // refused.
    inst.executar(QStringLiteral("UPDATE VERSAO SET NROSCRIPT = 7245"));
    auto f = criar();
    EXPECT_TRUE(f->verificacoesIniciais());
}

// The refused database gets exactly one message, the window closes, and amendment 902 stays
// unnumbered even though aditivosDoExemplo left it waiting.
TEST_F(JanelaPrincipal, ScriptLevel7244EndsWithoutTouchingTheData)
{
    aditivosDoExemplo();
    inst.executar(QStringLiteral("UPDATE VERSAO SET NROSCRIPT = 7244"));
    auto f = criar();
    // Shown first, so the final isVisible check proves the refusal hid the window.
    f->show();
    EXPECT_FALSE(f->verificacoesIniciais());
    EXPECT_TRUE(f->encerrando());
    ASSERT_EQ(caixas.caixas.size(), 1u);
    EXPECT_EQ(caixas.caixas.at(0).texto,
              QStringLiteral("A Tabela de Definições (TABDEF) está desatualizada!!!\rEntre no Módulo Principal > Menu "
                             "Atualização e efetue a atualização do mesmo!!!"));
    // the amendments were not numbered on a database the program refuses
    EXPECT_EQ(seqTermo(902), -1);
    // Runs pending events, so anything the refusal queued takes effect before visibility is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(f->isVisible());
}

TEST_F(JanelaPrincipal, WithoutTheAuxiliaryFileTheProgramEnds)
{
    // Removing the demo's revenue auxiliary file makes the checks fail with a single warning box.
    ASSERT_TRUE(QFile::remove(inst.demo().receitas));
    auto f = criar();
    f->show();
    EXPECT_FALSE(f->verificacoesIniciais());
    ASSERT_EQ(caixas.caixas.size(), 1u);
    EXPECT_EQ(caixas.caixas.at(0).titulo, QStringLiteral("Importante"));
    EXPECT_EQ(caixas.caixas.at(0).tipo, TipoMensagem::Advertencia);
    EXPECT_EQ(caixas.caixas.at(0).texto,
              QStringLiteral("Atualize os arquivos auxiliares do Tabdef. \"TAVO - Auxiliares (Tabdef)\" \rNão é "
                             "possível prosseguir!"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(f->isVisible());
}

TEST_F(JanelaPrincipal, RevenueCodesWithoutCourtCodeOnlyWarn)
{
    // Clears the court code of exactly one revenue code: the first with a distribution not marked
    // extra whose code does not start with 95. The checks still pass but warn once.
    inst.executar(QStringLiteral("UPDATE RECTAB SET COD_TCE = NULL WHERE CODRE IN "
                                 "(SELECT FIRST 1 A.CODRE FROM RECTAB A INNER JOIN RECDIS B ON B.CODRE = A.CODRE "
                                 "WHERE B.EXTRA = 'N' AND SUBSTRING(A.CODRE FROM 1 FOR 2) <> '95')"));
    auto f = criar();
    EXPECT_TRUE(f->verificacoesIniciais());
    ASSERT_EQ(caixas.caixas.size(), 1u);
    EXPECT_EQ(caixas.caixas.at(0).titulo, QStringLiteral("Receitas (TAVO x TCE)"));
    EXPECT_EQ(caixas.caixas.at(0).texto,
              QStringLiteral("Existe(m) código(s) de receita do TAVO não relacionado \rcom a receita do TCE\rAcesse o "
                             "formulário pelo menu lateral \rConfigurações>>Relacionar Receitas"));
}

TEST_F(JanelaPrincipal, NumbersAmendmentsAsInTheExample)
{
    aditivosDoExemplo();
    auto f = criar();
    // The first call returns 2 and performs the numbering the seqTermo reads check; a second call
    // finds nothing left and returns 0.
    EXPECT_EQ(f->SEQTERMO_CONTRATOSADITAMENTO(), 2);
    EXPECT_EQ(seqTermo(901), 2);
    EXPECT_EQ(seqTermo(903), 3);   // 10/02/2018
    EXPECT_EQ(seqTermo(904), 3);   // the same contract, term and date
    EXPECT_EQ(seqTermo(902), 4);   // 15/03/2018
    // nothing left to number, and the wait window is gone
    EXPECT_EQ(f->SEQTERMO_CONTRATOSADITAMENTO(), 0);
    // No override cursor may remain once the numbering is over.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(JanelaPrincipal, MonthlyGeneratorOpensMaximizedAndReplacesThePrevious)
{
    auto f = criar();
    f->show();
    ASSERT_TRUE(f->verificacoesIniciais());
    TFrmGerar* g1 = f->abrirGerador();
    ASSERT_NE(g1, nullptr);
    EXPECT_TRUE(g1->aberto());
    ASSERT_EQ(f->mdi->subWindowList().size(), 1);
    EXPECT_TRUE(f->mdi->subWindowList().at(0)->isMaximized());
    // Choices made in the first window are expected to reappear in the second one, read back from
    // the settings file.
    g1->EdPasta->setText(inst.pastaSaida());
    g1->ckObras->click();
    TFrmGerar* g2 = f->abrirGerador();
    // Runs deferred deletions so the replaced subwindow is really gone before the count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(f->mdi->subWindowList().size(), 1);
    EXPECT_EQ(f->gerador(), g2);
    EXPECT_TRUE(g2->ckObras->isChecked());   // fresh window, choices from the settings file
    // the run disables and enables the navigation bar
    EXPECT_TRUE(f->GrPrinc->isEnabled());
}

// "Cancelar" without a run closes the generation window with its frame: no empty frame is left,
// and "Sair" then asks about leaving the program.
TEST_F(JanelaPrincipal, CancelWithoutARunClosesTheGeneratorWithItsFrame)
{
    auto f = criar();
    f->show();
    ASSERT_TRUE(f->verificacoesIniciais());
    TFrmGerar* g = f->abrirGerador();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(f->mdi->subWindowList().size(), 1);
    g->btnCancelar->click();
    // Deferred deletions are run so that the closed frame has left the MDI area before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f->mdi->subWindowList().isEmpty());
    EXPECT_EQ(f->gerador(), nullptr);
}

TEST_F(JanelaPrincipal, DuringARunNavigationIsOffAndTheProgramDoesNotClose)
{
    relacionarReceitas();
    TFrmPrincipal* janela = nullptr;
    bool navegacaoDuranteExecucao = true;
    bool fechou = true;
    // Runs inside the generation. It records whether the navigation bar is enabled and whether
    // close() succeeded, and clicks Sair, all while the run is still in progress.
    geradores[QStringLiteral("EMPENHO")] = [&](GeracaoKind& dm) {
        dm.setArquivoAtual(QStringLiteral("EMPENHO.REM"));
        // If the file cannot be created the flags stay true, so the later expectations fail.
        if (!dm.Cria_Arquivo())
            return;
        dm.SQL(QStringLiteral("SELECT 1 AS N FROM RDB$DATABASE"), false);
        // janela is set before btnGerar is clicked, so this pointer is valid when the generator
        // runs.
        navegacaoDuranteExecucao = janela->GrPrinc->isEnabled();
        fechou = janela->close();
        janela->btnSair->click();
        dm.GravaLinha(QStringLiteral("X"));
        dm.Incrementa();
        dm.Fechar_Arquivo();
    };
    auto f = criar();
    janela = f.get();
    f->show();
    ASSERT_TRUE(f->verificacoesIniciais());
    TFrmGerar* g = f->abrirGerador();
    for (QCheckBox* c : {g->CkOrcam, g->CkContab, g->CkJurid, g->ckObras})
        c->click();
    g->EdPasta->setText(inst.pastaSaida());
    // The generation runs within this click, so the flags are already set when it returns.
    g->btnGerar->click();
    EXPECT_FALSE(navegacaoDuranteExecucao);
    EXPECT_FALSE(fechou);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->gerador(), g);
    EXPECT_TRUE(f->GrPrinc->isEnabled());
    // told twice (the window's close and "Sair"), then the run's summary
    ASSERT_EQ(caixas.caixas.size(), 3u);
    EXPECT_EQ(caixas.caixas.at(0).texto, TFrmGerar::mensagemGerando());
    EXPECT_EQ(caixas.caixas.at(1).texto, TFrmGerar::mensagemGerando());
    EXPECT_TRUE(caixas.caixas.at(2).texto.startsWith(QStringLiteral("Arquivos Gerados com Sucesso!")));
}

TEST_F(JanelaPrincipal, ErrorLogWithoutFileEmptyAndWithEntries)
{
    auto f = criar();
    // The log file the error-log button looks for in the program folder.
    const QString xml = QDir(inst.pastaPrograma()).filePath(QStringLiteral("LOG_ERROS.XML"));
    f->btnLogErros->click();
    ASSERT_EQ(caixas.caixas.size(), 1u);
    EXPECT_EQ(caixas.caixas.at(0).texto, QStringLiteral("Arquivo de Log não Econtrado!"));
    EXPECT_EQ(caixas.caixas.at(0).titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(caixas.caixas.at(0).tipo, TipoMensagem::Erro);

    LogErros log;
    log.definir();
    // An empty log saved to the file: the button then reports no errors and opens no preview.
    log.salvarXML(xml);
    f->btnLogErros->click();
    ASSERT_EQ(caixas.caixas.size(), 2u);
    EXPECT_EQ(caixas.caixas.at(1).titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(caixas.caixas.at(1).tipo, TipoMensagem::Informacao);
    EXPECT_EQ(caixas.caixas.at(1).texto,
              QStringLiteral("Não existe(m) erro(s) para a última geração de arquivos\rdo módulo Orçamento."));
    EXPECT_TRUE(previas.previas.empty());

    EntradaLog e;
    e.STATUS = QStringLiteral("ERRO");
    e.ARQUIVO = QStringLiteral("DOTACAO.REM");
    e.TIPOARQUIVO = QStringLiteral("ORÇAMENTO");
    e.REGISTRO = 3;
    e.DESCRICAO = QStringLiteral("FONTE NÃO INFORMADA");
    e.RESOLVER = QStringLiteral("Ficha da despesa");
    e.DATA = QDate(2018, 6, 5);
    e.HORA = QTime(10, 0, 0);
    log.adicionar(e);
    log.salvarXML(xml);
    f->btnLogErros->click();
    // With an entry, no new box appears; the entry opens in a preview together with the entity's
    // address.
    EXPECT_EQ(caixas.caixas.size(), 2u);
    ASSERT_EQ(previas.previas.size(), 1u);
    ASSERT_EQ(previas.previas.at(0).size(), 1u);
    EXPECT_EQ(previas.previas.at(0).at(0).DESCRICAO, QStringLiteral("FONTE NÃO INFORMADA"));
    EXPECT_EQ(previas.entidades.at(0).endereco, QStringLiteral("AVENIDA DOS TUCUNARÉS, 1000"));
}

TEST_F(JanelaPrincipal, NavigationBarButtonsAndHints)
{
    auto f = criar();
    EXPECT_EQ(f->GrPrinc->quantidadeGrupos(), 2);
    EXPECT_EQ(f->GrPrinc->cabecalho(0)->text(), QStringLiteral("Gerador E-Contas"));
    EXPECT_EQ(f->GrPrinc->cabecalho(1)->text(), QStringLiteral("Configurações"));
    EXPECT_EQ(f->btnGerador->text(), QStringLiteral("Gerador  Mensal "));
    EXPECT_EQ(f->btnGerador->toolTip(),
              QStringLiteral("Gerar os arquivos de remessa \"Abertura de Exercício\" e \"Movimento Mensal\""));
    EXPECT_EQ(f->btnLogErros->text(), QStringLiteral(" Log de Erros      "));
    EXPECT_EQ(f->btnLogErros->toolTip(), QStringLiteral("Relatório de erros."));
    EXPECT_EQ(f->btnEContas->toolTip(), QStringLiteral("Site do E-Contas"));
    EXPECT_EQ(f->btnEntidades->text(), QStringLiteral("Entidades          "));
    EXPECT_EQ(f->btnReceitas->text(), QStringLiteral("&Receitas                "));
    EXPECT_EQ(
        f->btnReceitas->toolTip(),
        QStringLiteral("Manutenção de Receitas.\nPreencher Nº de Documento e Tipo de Documento Financeiro por Grid."));
    // at most one group open
    f->GrPrinc->cabecalho(0)->click();
    EXPECT_TRUE(f->GrPrinc->grupoAberto(0));
    f->GrPrinc->cabecalho(1)->click();
    EXPECT_FALSE(f->GrPrinc->grupoAberto(0));
    EXPECT_TRUE(f->GrPrinc->grupoAberto(1));
    f->GrPrinc->cabecalho(1)->click();
    EXPECT_FALSE(f->GrPrinc->grupoAberto(1));
}

// The first Sair closes only the open generator, with no question. The second asks, and with no
// answer queued it takes No, so the window stays.
TEST_F(JanelaPrincipal, ExitClosesTheChildThenAsksWithNoAsDefault)
{
    relacionarReceitas();
    auto f = criar();
    f->show();
    ASSERT_TRUE(f->verificacoesIniciais());
    f->abrirGerador();
    f->btnSair->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f->mdi->subWindowList().isEmpty());
    EXPECT_TRUE(caixas.caixas.empty());
    f->btnSair->click();   // answered No (the default)
    ASSERT_EQ(caixas.caixas.size(), 1u);
    EXPECT_EQ(caixas.caixas.at(0).texto, QStringLiteral("Deseja sair do Sistema?"));
    EXPECT_EQ(caixas.caixas.at(0).titulo, QStringLiteral("Atenção"));
    EXPECT_TRUE(caixas.caixas.at(0).simNao);
    EXPECT_TRUE(f->isVisible());
    // Queues Yes, so the third click hides the main window.
    caixas.respostas.push_back(Dialogos::Sim);
    f->btnSair->click();
    EXPECT_FALSE(f->isVisible());
}

TEST_F(JanelaPrincipal, InvalidPortalAddressIsNotOpened)
{
    // A bare Ambiente with only the connection is enough; the invalid address is reported in a
    // message and not opened.
    TFrmPrincipal::Ambiente a;
    a.conexao = &inst.anual();
    a.urlEContas = QStringLiteral("file:///etc/passwd");
    TFrmPrincipal f(a);
    f.abrirEContas();
    ASSERT_EQ(caixas.caixas.size(), 1u);
    EXPECT_TRUE(caixas.caixas.at(0).texto.startsWith(QStringLiteral("Endereço do E-Contas inválido")));
}

TEST_F(JanelaPrincipal, FocusedControlTurnsLightGreen)
{
    auto f = criar();
    f->show();
    TFrmGerar* g = f->abrirGerador();
    ASSERT_NE(g, nullptr);
    const QColor normal = g->EdPasta->palette().color(QPalette::Base);
    ASSERT_NE(normal, CorDoFoco::cor());
    // the focus moves as the window system reports it
    emit qApp->focusChanged(nullptr, g->EdPasta);
    EXPECT_EQ(g->EdPasta->palette().color(QPalette::Base), CorDoFoco::cor());
    emit qApp->focusChanged(g->EdPasta, g->CbMes);
    EXPECT_EQ(g->CbMes->palette().color(QPalette::Base), CorDoFoco::cor());
    EXPECT_EQ(g->EdPasta->palette().color(QPalette::Base), normal);
    // a control that is not for input does not take the colour
    emit qApp->focusChanged(g->CbMes, g->btnGerar);
    EXPECT_EQ(g->CbMes->palette().color(QPalette::Base), normal);
    EXPECT_NE(g->btnGerar->palette().color(QPalette::Base), CorDoFoco::cor());
}

namespace {
class JanelaPrincipal2019 : public JanelaPrincipal {
protected:
    JanelaPrincipal2019() : JanelaPrincipal(2019) {}
};
}   // namespace

TEST_F(JanelaPrincipal2019, Layout2019AndNoRevenueCheck)
{
    // Clears every court code. For 2019 the checks are expected to show no message at all, where
    // 2018 warned.
    inst.executar(QStringLiteral("UPDATE RECTAB SET COD_TCE = NULL"));
    auto f = criar();
    EXPECT_TRUE(f->verificacoesIniciais());
    EXPECT_EQ(f->pnLayout->text(), QStringLiteral("Layout vs. 2019.01.01"));
    EXPECT_EQ(f->pnExercicio->text(), QStringLiteral("EXERC:2019"));
    EXPECT_TRUE(caixas.caixas.empty());
}
