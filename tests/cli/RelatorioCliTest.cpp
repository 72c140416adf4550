// The month's routine on the command line: the report of any run's log as a PDF, without a
// display; a folder of another run is said before it is written over; progress only on a terminal.

#include "ComandoZomir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kFundo = QStringLiteral("003_FUNDO_MUNICIPAL_DE_SAUDE_DE_IGARAPE_DAS_GARCAS");

QString executavel()
{
    return qEnvironmentVariable("ZOMIR_BIN", QStringLiteral(ZOMIR_BIN_DIR)) + QStringLiteral("/zomir");
}

// The program without any display: no X, no Wayland, no platform chosen.
ResultadoZomir semTela(const QStringList& args)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "ZOMIR_CONFIG"})
        env.remove(QString::fromLatin1(v));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(executavel(), args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QString textoPdf(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

class RelatorioCli : public SuiteComDemo {
protected:
    QTemporaryDir saida;

    ResultadoZomir gerar(const QString& entidade, const QString& mes, const QString& pasta)
    {
        return executarZomir({QStringLiteral("gerar"), QStringLiteral("--config"), demo(), QStringLiteral("--entidade"),
                              entidade, QStringLiteral("--mes"), mes, QStringLiteral("--pasta"), pasta});
    }
};

}   // namespace

// The folder of one entity of an every-entity run becomes the report, named by entity and
// month, beside its log; the parent folder names the entities' folders instead.
TEST_F(RelatorioCli, EntityFolderOfEveryEntityRunBecomesAPdfNamingEntityAndMonth)
{
    const ResultadoZomir g = gerar(QStringLiteral("todas"), QStringLiteral("03"), saida.path());
    ASSERT_EQ(g.codigo, 1) << g.erros.toStdString();
    const QString pasta = saida.filePath(kFundo);

    const ResultadoZomir r = semTela({QStringLiteral("relatorio"), pasta});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    const QString pdf = QDir(pasta).filePath(QStringLiteral("LOG_003_201803.pdf"));
    EXPECT_EQ(r.saida, QStringLiteral("Relatório do LOG de erros (49 entradas) gravado em %1\n").arg(pdf));
    EXPECT_EQ(r.erros, QString());
    const QString texto = textoPdf(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("ENTIDADE: 003 - FUNDO MUNICIPAL DE SAÚDE DE IGARAPÉ DAS GARÇAS")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("MÊS DE REFERÊNCIA: 03 - Março/2018")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Arquivo: MOVDOTMENSAL.REM")));
    EXPECT_TRUE(texto.contains(QStringLiteral("NÚMERO DA FONTE DE RECURSO NÃO PODE SER VAZIO")));

    // the log itself, with the installation's header, to a file named
    const QString outro = saida.filePath(QStringLiteral("fundo.pdf"));
    const ResultadoZomir c =
        semTela({QStringLiteral("relatorio"), QDir(pasta).filePath(QStringLiteral("LOG_ERROS.XML")),
                 QStringLiteral("--pdf"), outro, QStringLiteral("--config"), demo()});
    ASSERT_EQ(c.codigo, 0) << c.erros.toStdString();
    const QString comInstalacao = textoPdf(outro);
    EXPECT_TRUE(comInstalacao.contains(QStringLiteral("CNPJ: "))) << comInstalacao.toStdString();
    EXPECT_TRUE(comInstalacao.contains(QStringLiteral("MÊS DE REFERÊNCIA: 03 - Março/2018")));

    // the parent folder has no log of its own: each entity's folder is named
    const ResultadoZomir raiz = semTela({QStringLiteral("relatorio"), saida.path()});
    EXPECT_EQ(raiz.codigo, 2);
    EXPECT_TRUE(raiz.erros.contains(QStringLiteral("não tem LOG_ERROS.XML"))) << raiz.erros.toStdString();
    EXPECT_TRUE(raiz.erros.contains(QStringLiteral("zomir relatorio ") + pasta)) << raiz.erros.toStdString();
    EXPECT_FALSE(QFileInfo::exists(saida.filePath(QStringLiteral("LOG_ERROS.pdf"))));
}

// What cannot become a report is refused with the reason, and no PDF appears.
TEST_F(RelatorioCli, NoLogOrNoFolderForThePdfIsRefused)
{
    const QString naoLog = saida.filePath(QStringLiteral("LOG_ERROS.XML"));
    QFile f(naoLog);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("isto não é um log");
    f.close();
    struct Caso {
        QStringList args;
        QString mensagem;
    };
    const Caso casos[] = {
        {{QStringLiteral("relatorio"), saida.filePath(QStringLiteral("nada"))}, QStringLiteral("inexistente")},
        {{QStringLiteral("relatorio"), saida.path()}, QStringLiteral("Não foi possível ler o LOG de erros")},
        {{QStringLiteral("relatorio")}, QStringLiteral("Informe a pasta")},
    };
    for (const Caso& c : casos) {
        const ResultadoZomir r = semTela(c.args);
        EXPECT_EQ(r.codigo, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.erros.contains(c.mensagem)) << r.erros.toStdString();
    }
    EXPECT_EQ(QDir(saida.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files), QStringList());
}

// A run into a folder of another entity's files says so before writing over them; the same
// entity and month again says nothing.
TEST_F(RelatorioCli, AFolderOfAnotherEntityIsToldBeforeItIsWrittenOver)
{
    const ResultadoZomir primeira = gerar(QStringLiteral("1"), QStringLiteral("03"), saida.path());
    ASSERT_EQ(primeira.codigo, 0) << primeira.erros.toStdString();
    EXPECT_FALSE(primeira.erros.contains(QStringLiteral("AVISO")));
    const ResultadoZomir outra = gerar(QStringLiteral("2"), QStringLiteral("03"), saida.path());
    ASSERT_EQ(outra.codigo, 0) << outra.erros.toStdString();
    EXPECT_TRUE(outra.erros.contains(
        QStringLiteral("AVISO: a pasta %1 tem os arquivos de outra geração (ENTIDADE: 001 - PREFEITURA MUNICIPAL DE "
                       "IGARAPÉ DAS GARÇAS     MÊS DE REFERÊNCIA: 03 - Março/2018)")
            .arg(saida.path())))
        << outra.erros.toStdString();
    const ResultadoZomir outroMes = gerar(QStringLiteral("2"), QStringLiteral("04"), saida.path());
    EXPECT_TRUE(outroMes.erros.contains(QStringLiteral("MÊS DE REFERÊNCIA: 03 - Março/2018)")))
        << outroMes.erros.toStdString();
    const ResultadoZomir mesma = gerar(QStringLiteral("2"), QStringLiteral("04"), saida.path());
    EXPECT_FALSE(mesma.erros.contains(QStringLiteral("AVISO"))) << mesma.erros.toStdString();
}

// Every entity at once: on a terminal a line tells the entities as they finish; through a pipe
// nothing extra is written.
TEST_F(RelatorioCli, EveryEntityShowsProgressOnATerminalOnly)
{
    const ResultadoZomir cano =
        gerar(QStringLiteral("todas"), QStringLiteral("03"), saida.filePath(QStringLiteral("a")));
    ASSERT_EQ(cano.codigo, 1);
    EXPECT_FALSE(cano.erros.contains(QStringLiteral("concluídas"))) << cano.erros.toStdString();
    EXPECT_FALSE(cano.erros.contains(QLatin1Char('\r')));
    EXPECT_FALSE(cano.saida.contains(QLatin1Char('\r')));

    // a terminal of its own (script(1) gives the program a pseudo-terminal)
    const QString comando = QStringLiteral("'%1' gerar --config '%2' --entidade todas --mes 03 --pasta '%3' "
                                           "--simultaneas 1")
                                .arg(executavel(), demo(), saida.filePath(QStringLiteral("b")));
    QProcess p;
    p.start(QStringLiteral("script"), {QStringLiteral("-qec"), comando, QStringLiteral("/dev/null")});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString tela = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(tela.contains(QStringLiteral("[0/3 entidades concluídas"))) << tela.toStdString();
    EXPECT_TRUE(tela.contains(QStringLiteral("[1/3 entidades concluídas")));
    EXPECT_TRUE(tela.contains(QStringLiteral("[3/3 entidades concluídas")));
    EXPECT_TRUE(tela.contains(QStringLiteral("última: 003 - FUNDO MUNICIPAL DE SAÚDE DE IGARAP (com erros no log)")))
        << tela.toStdString();
    EXPECT_TRUE(tela.contains(QStringLiteral("Resumo por entidade:")));
}

// A demo's load: on a terminal a line names the script being loaded (and its lots, at most ten
// times a second); through a pipe only the summary is written.
TEST(DemoProgresso, ScriptsAndLotsShowOnATerminalOnly)
{
    QTemporaryDir dir;
    const ResultadoZomir cano = executarZomir({QStringLiteral("demo"), dir.filePath(QStringLiteral("a"))});
    ASSERT_EQ(cano.codigo, 0) << cano.erros.toStdString();
    EXPECT_EQ(cano.erros, QString());
    EXPECT_FALSE(cano.saida.contains(QLatin1Char('\r')));

    const QString comando = QStringLiteral("'%1' demo '%2'").arg(executavel(), dir.filePath(QStringLiteral("b")));
    QProcess p;
    p.start(QStringLiteral("script"), {QStringLiteral("-qec"), comando, QStringLiteral("/dev/null")});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0);
    const QString tela = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(tela.contains(QRegularExpression(QStringLiteral("\\[ ?1/\\d+ scripts \\d+:\\d\\d\\] 00_"))))
        << tela.toStdString();
    // every script of the yearly database told, to the last
    EXPECT_TRUE(tela.contains(QRegularExpression(QStringLiteral("\\[ ?(\\d+)/\\1 scripts \\d+:\\d\\d\\] "))))
        << tela.toStdString();
    EXPECT_TRUE(tela.contains(QStringLiteral("Instalação de demonstração criada em")));
}
