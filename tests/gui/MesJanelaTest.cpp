// The clerk's month in the window: the log with the files, every entity at once, the question on
// a folder of another run, the month that follows the last one, "Abrir pasta", the report of
// any run's log and the offers answered "Sim" with Enter.

#include "SuporteGui.h"

#include "app/Gerar.h"
#include "app/PastaLog.h"
#include "app/Principal.h"
#include "generation/DmGerar.h"
#include "generation/LogErros.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

const QString kFundo = QStringLiteral("003_FUNDO_MUNICIPAL_DE_SAUDE_DE_IGARAPE_DAS_GARCAS");

class JanelaMes : public ::testing::Test {
protected:
    InstalacaoDemo inst;
    CaixasGravadas caixas;
    PreviasGravadas previas;

    QString parametros() const
    {
        return QDir(inst.caminhoDB(QStringLiteral("D"))).filePath(QStringLiteral("ZOMIRPARAM.INI"));
    }

    std::unique_ptr<TFrmGerar> abrir()
    {
        TFrmGerar::Ambiente a;
        a.conexao = &inst.anual();
        a.conexaoPCASP = &inst.pcasp();
        a.pastaTabDef = inst.caminhoDB(QStringLiteral("TD"));
        a.pastaPrograma = inst.pastaPrograma();
        a.arquivoParametros = parametros();
        a.arquivoIniUsuario = QDir(inst.pasta()).filePath(QStringLiteral("Tavo.ini"));
        auto f = std::make_unique<TFrmGerar>(a);
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->resize(1200, 800);
        f->show();
        EXPECT_TRUE(f->aberto());
        return f;
    }

    // The entity by its number, the month by its index and the budget group only (a quick run).
    static void escolher(TFrmGerar& f, int entidade, int mes, const QString& pasta)
    {
        f.CbEnt->setCurrentIndex(entidade - 1);
        f.CbMes->setCurrentIndex(mes);
        f.EdPasta->setText(pasta);
        for (QCheckBox* c : {f.CkContab, f.CkExecucao, f.CkJurid, f.ckObras})
            if (c->isChecked())
                c->click();
    }

    static LogErros logDe(const QString& pasta)
    {
        LogErros log;
        log.carregarXML(QDir(pasta).filePath(QStringLiteral("LOG_ERROS.XML")));
        return log;
    }

    QString saida(const QString& nome) const { return QDir(inst.pastaSaida()).filePath(nome); }
};

}   // namespace

// The log of a run is written next to its files (and its copy kept for "Log de Erros"); the
// closing message names the folder; "Abrir pasta" opens it; the report offers its PDF there,
// named by entity and month, and says where it saved it.
TEST_F(JanelaMes, TheLogLivesWithTheFilesAndTheReportIsOfferedThere)
{
    auto f = abrir();
    EXPECT_FALSE(f->btnAbrirPasta->isEnabled());
    const QString marco = saida(QStringLiteral("marco"));
    escolher(*f, 3, 2, marco);
    caixas.respostas = {Dialogos::Sim};   // make the folder
    f->btnGerar->click();
    ASSERT_FALSE(caixas.caixas.empty());
    EXPECT_EQ(caixas.caixas.front().titulo, QStringLiteral("Pasta de saída"));
    const QString resumo = caixas.caixas.back().texto;
    EXPECT_TRUE(resumo.startsWith(QStringLiteral("Existem Arquivos Gerados com Erro!"))) << resumo.toStdString();
    EXPECT_TRUE(resumo.endsWith(QStringLiteral("Arquivos gravados em: ") + marco)) << resumo.toStdString();

    const LogErros log = logDe(marco);
    EXPECT_EQ(log.entidadeGerada(), f->CbEnt->itemText(2));
    EXPECT_EQ(log.referenciaGerada(), QStringLiteral("03 - Março/2018"));
    EXPECT_EQ(log.count(), f->dm()->log().count());
    EXPECT_GT(log.count(), 0);
    EXPECT_EQ(logDe(inst.pastaPrograma()).count(), log.count());   // the copy
    EXPECT_EQ(ultimoLogLembrado(), QDir(marco).filePath(QStringLiteral("LOG_ERROS.XML")));
    EXPECT_EQ(f->LabCaminhoLog->text(), QStringLiteral("LOG gravado em: ") + QDir(marco).filePath("LOG_ERROS.XML"));

    // "Abrir pasta": the run's folder, to the desktop
    QStringList abertos;
    f->abrirComPadrao = [&](const QString& a) {
        abertos << a;
        return true;
    };
    ASSERT_TRUE(f->btnAbrirPasta->isEnabled());
    f->btnAbrirPasta->click();
    EXPECT_EQ(abertos, QStringList{marco});

    // "Imprimir" then "Salvar PDF": offered in the folder, written, and said where
    const QString pdf = QDir(marco).filePath(QStringLiteral("LOG_003_201803.pdf"));
    QString oferecido;
    RelatorioLog::setEscolherPdf([&](QWidget*, const QString& sugerido) {
        oferecido = sugerido;
        return sugerido;
    });
    previas.aoVisualizar = [&](const RelatorioLog& r) { r.salvarPdf(nullptr); };
    caixas.caixas.clear();
    f->btnImprimir->click();
    RelatorioLog::setEscolherPdf({});
    EXPECT_EQ(oferecido, pdf);
    ASSERT_EQ(previas.pdfs.size(), 1u);
    EXPECT_EQ(previas.pdfs.at(0), pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    ASSERT_EQ(caixas.caixas.size(), 1u);
    EXPECT_EQ(caixas.caixas.at(0).texto, QStringLiteral("Relatório salvo em ") + pdf);
}

// "Todas as entidades" writes one subfolder per entity, each with its log, and ends with one
// summary of every entity instead of a box per entity.
TEST_F(JanelaMes, EveryEntityWritesOneSubfolderEachAndEndsWithTheSummary)
{
    auto f = abrir();
    const int todas = f->CbEnt->findText(TFrmGerar::textoTodas());
    ASSERT_EQ(todas, f->CbEnt->count() - 1);
    escolher(*f, todas + 1, 2, inst.pastaSaida());
    f->btnGerar->click();

    const QStringList pastas = {QStringLiteral("001_PREFEITURA_MUNICIPAL_DE_IGARAPE_DAS_GARCAS"),
                                QStringLiteral("002_CAMARA_MUNICIPAL_DE_IGARAPE_DAS_GARCAS"), kFundo};
    EXPECT_EQ(QDir(inst.pastaSaida()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), pastas);
    for (int i = 0; i < pastas.size(); ++i) {
        const QString pasta = saida(pastas.at(i));
        EXPECT_FALSE(QDir(pasta).entryList({QStringLiteral("*.rem")}, QDir::Files).isEmpty()) << i;
        const LogErros log = logDe(pasta);
        EXPECT_EQ(log.entidadeGerada(), f->CbEnt->itemText(i));
        EXPECT_EQ(log.referenciaGerada(), QStringLiteral("03 - Março/2018"));
    }
    // one box: the summary (the entities' own closing boxes are in it)
    ASSERT_EQ(caixas.caixas.size(), 1u) << caixas.textos().join('\n').toStdString();
    EXPECT_EQ(caixas.caixas.at(0).titulo, QStringLiteral("Todas as entidades"));
    ASSERT_EQ(f->resumoTodas().size(), 3);
    EXPECT_TRUE(f->resumoTodas().at(0).startsWith(f->CbEnt->itemText(0) + QStringLiteral(": ")));
    EXPECT_TRUE(f->resumoTodas().at(0).endsWith(QStringLiteral(" 0 erros - sem erros")));
    EXPECT_TRUE(f->resumoTodas().at(2).endsWith(QStringLiteral(" erros - com erros no log")))
        << f->resumoTodas().at(2).toStdString();
    for (const QString& linha : f->resumoTodas())
        EXPECT_TRUE(caixas.caixas.at(0).texto.contains(linha));
    EXPECT_EQ(caixas.caixas.at(0).tipo, TipoMensagem::Advertencia);
    EXPECT_EQ(f->ultimaPasta(), QDir::cleanPath(inst.pastaSaida()));
}

// A folder holding another entity's files: the window asks before writing and names what is
// there; "Não" (the default) leaves it as it was, "Sim" writes.
TEST_F(JanelaMes, AFolderOfAnotherEntityAsksBeforeWriting)
{
    auto f = abrir();
    escolher(*f, 1, 2, inst.pastaSaida());
    f->btnGerar->click();
    ASSERT_EQ(logDe(inst.pastaSaida()).entidadeGerada(), f->CbEnt->itemText(0));

    f->CbEnt->setCurrentIndex(1);
    f->CbMes->setCurrentIndex(2);
    caixas.caixas.clear();
    f->btnGerar->click();
    ASSERT_EQ(caixas.caixas.size(), 1u);
    const Dialogos::Mensagem& pergunta = caixas.caixas.at(0);
    EXPECT_TRUE(pergunta.simNao);
    EXPECT_FALSE(pergunta.simPadrao);
    EXPECT_EQ(pergunta.titulo, QStringLiteral("Pasta de outra geração"));
    EXPECT_TRUE(pergunta.texto.contains(QStringLiteral("ENTIDADE: ") + f->CbEnt->itemText(0)))
        << pergunta.texto.toStdString();
    EXPECT_TRUE(pergunta.texto.contains(QStringLiteral("MÊS DE REFERÊNCIA: 03 - Março/2018")));
    EXPECT_TRUE(pergunta.texto.contains(inst.pastaSaida()));
    EXPECT_EQ(logDe(inst.pastaSaida()).entidadeGerada(), f->CbEnt->itemText(0));   // untouched

    caixas.caixas.clear();
    caixas.respostas = {Dialogos::Sim};
    f->btnGerar->click();
    EXPECT_EQ(logDe(inst.pastaSaida()).entidadeGerada(), f->CbEnt->itemText(1));

    // the same entity and month again: no question
    caixas.caixas.clear();
    f->btnGerar->click();
    ASSERT_FALSE(caixas.caixas.empty());
    EXPECT_NE(caixas.caixas.at(0).titulo, QStringLiteral("Pasta de outra geração"));
}

// The month offered for an entity is the one after the last generated for it; another entity
// keeps its own; the next opening of the window offers it too.
TEST_F(JanelaMes, TheMonthOfferedFollowsTheLastOneGenerated)
{
    {
        auto f = abrir();
        EXPECT_EQ(f->CbMes->currentIndex(), 0);
        escolher(*f, 1, 2, inst.pastaSaida());
        f->btnGerar->click();
        ASSERT_FALSE(f->gerando());
        f->CbEnt->setCurrentIndex(1);
        EXPECT_EQ(f->CbMes->currentIndex(), 2);   // nothing generated for it: left as it was
        f->CbMes->setCurrentIndex(7);
        f->CbEnt->setCurrentIndex(0);
        EXPECT_EQ(f->CbMes->currentIndex(), 3);   // March was generated: April
        f->close();
    }
    auto f = abrir();
    EXPECT_EQ(f->CbEnt->currentIndex(), 0);
    EXPECT_EQ(f->CbMes->currentIndex(), 3);

    // the remembered month by fiscal year: December stays; a month of an earlier year gives January
    struct Caso {
        QString ultimo;
        int indice;
    };
    for (const Caso& c : {Caso{QStringLiteral("201812"), 11}, Caso{QStringLiteral("201711"), 0},
                          Caso{QStringLiteral("201901"), -1}, Caso{QStringLiteral("2018xx"), -1}}) {
        QFile ini(parametros());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[ZOMIR]\r\nENTIDADE=0\r\nULTIMOMES1=" + c.ultimo.toUtf8() + "\r\n");
        ini.close();
        auto g = abrir();
        EXPECT_EQ(g->mesSugerido(QStringLiteral("1")), c.indice) << c.ultimo.toStdString();
    }
}

// The offers the user almost always takes answer "Sim" to Enter: the box's default button.
TEST_F(JanelaMes, MakingTheFolderTypedIsTheDefaultAnswer)
{
    auto f = abrir();
    escolher(*f, 2, 0, saida(QStringLiteral("nova/janeiro")));
    QStringList padroes;
    Dialogos::setInterceptador({});   // the real boxes
    QTimer vigia;
    vigia.setInterval(20);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caixa || !caixa->isVisible())
            return;
        QAbstractButton* padrao = caixa->defaultButton();
        if (!padrao && !caixa->buttons().isEmpty())
            padrao = caixa->buttons().first();   // a box with OK alone
        padroes << caixa->windowTitle() + QStringLiteral(": ") + (padrao ? padrao->text() : QStringLiteral("?"));
        // Enter presses the default button
        if (padrao)
            padrao->click();
        else
            caixa->accept();
    });
    vigia.start();
    // a folder dialog would mean the folder was not made: closed at once
    f->escolherDiretorio = [](const QString&) { return QString(); };
    f->btnGerar->click();
    vigia.stop();
    ASSERT_FALSE(padroes.isEmpty());
    EXPECT_EQ(padroes.at(0), QStringLiteral("Pasta de saída: &Sim"));
    EXPECT_TRUE(QFileInfo(saida(QStringLiteral("nova/janeiro/LOG_ERROS.XML"))).isFile());
}

// "Log de Erros" of the main window opens the last run's log in its folder; its menu opens any
// run's log, and the report offers its PDF in that log's folder.
TEST_F(JanelaMes, LogButtonOpensTheLastRunsLogAndAnyOther)
{
    auto escrever = [](const QString& pasta, const QString& entidade, const QString& mes, int entradas) {
        LogErros log;
        log.definir();
        log.definirGeracao(entidade, mes);
        for (int i = 0; i < entradas; ++i) {
            EntradaLog e;
            e.STATUS = QStringLiteral("ERRO");
            e.ARQUIVO = QStringLiteral("DOTACAO.REM");
            e.REGISTRO = i + 1;
            e.DESCRICAO = QStringLiteral("FONTE NÃO INFORMADA");
            e.DATA = QDate(2018, 4, 2);
            e.HORA = QTime(10, 0);
            log.adicionar(e);
        }
        EXPECT_TRUE(QDir().mkpath(pasta));
        log.salvarXML(QDir(pasta).filePath(QStringLiteral("LOG_ERROS.XML")));
        return QDir(pasta).filePath(QStringLiteral("LOG_ERROS.XML"));
    };
    const QString ultimo =
        escrever(saida(QStringLiteral("marco")), QStringLiteral("002 - CÂMARA"), QStringLiteral("03 - Março/2018"), 2);
    const QString outro = escrever(saida(QStringLiteral("todas/") + kFundo), QStringLiteral("003 - FUNDO"),
                                   QStringLiteral("02 - Fevereiro/2018"), 3);
    lembrarUltimoLog(ultimo);

    TFrmPrincipal::Ambiente a;
    a.conexao = &inst.anual();
    a.conexaoPCASP = &inst.pcasp();
    a.caminhoDB = [this](const QString& c) { return inst.caminhoDB(c); };
    a.pastaPrograma = inst.pastaPrograma();
    a.versao = QStringLiteral("1.0.0.1");
    TFrmPrincipal principal(a);
    principal.btnLogErros->click();
    ASSERT_EQ(previas.previas.size(), 1u) << caixas.textos().join('\n').toStdString();
    EXPECT_EQ(previas.previas.at(0).size(), 2u);
    EXPECT_EQ(previas.pdfs.at(0), QDir(saida(QStringLiteral("marco"))).filePath(QStringLiteral("LOG_002_201803.pdf")));

    ASSERT_NE(principal.btnLogErros->menu(), nullptr);
    auto* acao = principal.btnLogErros->menu()->findChild<QAction*>(QStringLiteral("acaoOutroLog"));
    ASSERT_NE(acao, nullptr);
    EXPECT_EQ(acao->text(), QStringLiteral("Abrir outro LOG_ERROS.XML…"));
    QString inicial;
    principal.escolherLog = [&](const QString& i) {
        inicial = i;
        return outro;
    };
    acao->trigger();
    EXPECT_EQ(inicial, saida(QStringLiteral("marco")));
    ASSERT_EQ(previas.previas.size(), 2u);
    EXPECT_EQ(previas.previas.at(1).size(), 3u);
    EXPECT_EQ(previas.entidades.at(1).geracao,
              QStringLiteral("ENTIDADE: 003 - FUNDO     MÊS DE REFERÊNCIA: 02 - Fevereiro/2018"));
    EXPECT_EQ(previas.pdfs.at(1),
              QDir(saida(QStringLiteral("todas/") + kFundo)).filePath(QStringLiteral("LOG_003_201802.pdf")));
}
