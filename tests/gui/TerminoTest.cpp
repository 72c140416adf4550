// The desktop program ends in order on SIGTERM: a real process, a real signal. Idle, it leaves
// at once; in the middle of a run, the run is cancelled as Cancel does (the file being written
// is removed) and the program leaves with the signal's status, its connections closed.

#include "Espera.h"
#include "Modelos.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace {

const QString kBin = QStringLiteral(ZOMIR_BIN_DIR);

QProcessEnvironment ambiente()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

QStringList arquivos(const QString& pasta, const QString& filtro)
{
    QStringList r;
    QDirIterator it(pasta, {filtro}, QDir::Files);
    while (it.hasNext())
        r << it.next();
    return r;
}

// The demonstration installation that "zomir demo <pasta> [--porte <porte>]" makes, copied from
// the run's template; 0 when it is in place.
int instalarDemo(const QStringList& argumentos)
{
    OpcoesDemo o;
    o.pasta = argumentos.value(0);
    const int i = argumentos.indexOf(QStringLiteral("--porte"));
    if (i > 0)
        o.porte = argumentos.value(i + 1);
    try {
        copiarDemoModelo(o);
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
        return -1;
    }
    return 0;
}

void terminar(QProcess& p)
{
    QElapsedTimer relogio;
    relogio.start();
    ::kill(pid_t(p.processId()), SIGTERM);
    const bool terminou = p.waitForFinished(20000);
    if (!terminou) {
        p.kill();
        p.waitForFinished();
    }
    ASSERT_TRUE(terminou) << "the program did not end on SIGTERM";
    EXPECT_LT(relogio.elapsed(), 10000);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 128 + SIGTERM) << p.readAllStandardError().toStdString();
}

}   // namespace

TEST(ProgramaDesktop, SigtermEndsTheIdleProgramInOrder)
{
    QTemporaryDir dir;
    const QString demo = dir.filePath(QStringLiteral("demo"));
    ASSERT_EQ(instalarDemo({demo}), 0);

    QProcess p;
    p.setProcessEnvironment(ambiente());
    p.start(kBin + QStringLiteral("/ZOMIR2018"), {QStringLiteral("--config"), demo});
    ASSERT_TRUE(p.waitForStarted());
    // the main window up after its start checks: both databases open and the program idle in
    // its event loop for a few checks in a row
    const QString anual = QDir(demo).filePath(QStringLiteral("ARQ2018/TAVO2018.FDB"));
    const QString pcasp = QDir(demo).filePath(QStringLiteral("TABDEF/TCE_PCASP.FDB"));
    int ocioso = 0;
    esperarAte(
        [&] {
            const bool pronto = p.state() == QProcess::Running && processoTemAberto(p.processId(), anual) &&
                                processoTemAberto(p.processId(), pcasp) && processoDormindo(p.processId());
            ocioso = pronto ? ocioso + 1 : 0;
            return ocioso >= 5 || p.state() != QProcess::Running;
        },
        30000, 50);
    ASSERT_EQ(p.state(), QProcess::Running) << p.readAllStandardError().toStdString();
    terminar(p);

    // the installation is free afterwards: another program opens it at once
    QProcess cli;
    cli.start(kBin + QStringLiteral("/zomir"), {QStringLiteral("entidades"), QStringLiteral("--config"), demo});
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
}

TEST(ProgramaDesktop, SigtermInTheMiddleOfARunCancelsItAndEnds)
{
    QTemporaryDir dir;
    const QString demo = dir.filePath(QStringLiteral("demo"));
    ASSERT_EQ(instalarDemo({demo, QStringLiteral("--porte"), QStringLiteral("cidade")}), 0);
    const QString saida = dir.filePath(QStringLiteral("capturas"));
    const QString remessas = saida + QStringLiteral("/remessas");

    // the screenshot mode drives a whole run of January in the real program
    QProcess p;
    p.setProcessEnvironment(ambiente());
    p.start(kBin + QStringLiteral("/ZOMIR2018"),
            {QStringLiteral("--config"), demo, QStringLiteral("--capturas"), saida});
    ASSERT_TRUE(p.waitForStarted());
    QElapsedTimer espera;
    espera.start();
    while (arquivos(remessas, QStringLiteral("*.rem*")).size() < 3 && espera.elapsed() < 60000 &&
           p.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_EQ(p.state(), QProcess::Running) << "the run ended before the signal";
    terminar(p);

    const QString erros = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(erros.contains(QStringLiteral("Progresso Cancelado"))) << erros.toStdString();
    EXPECT_EQ(arquivos(remessas, QStringLiteral("*.parcial")), QStringList());
    // the run stopped: the screenshots after it were taken or not, but the run was not completed
    const QString mensagens = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_FALSE(mensagens.contains(QStringLiteral("Gerados com Sucesso"))) << mensagens.toStdString();
}

// Started without a display (and without --help), the desktop program says so in Portuguese,
// names the way to run it without one, and ends with status 2 instead of Qt's abort.
TEST(SemTela, TheDesktopProgramSaysThereIsNoDisplayAndEndsWithTwo)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(v));
    for (const QStringList& args : {QStringList{}, QStringList{QStringLiteral("-platform"), QStringLiteral("xcb")}}) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(kBin + QStringLiteral("/ZOMIR2018"), args);
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString erros = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 2) << erros.toStdString();
        EXPECT_TRUE(erros.startsWith(QStringLiteral("Não há tela disponível para as janelas do ZOMIR2018")))
            << erros.toStdString();
        EXPECT_TRUE(erros.contains(QStringLiteral("QT_QPA_PLATFORM=offscreen"))) << erros.toStdString();
    }
}

// The screenshot mode runs to its end by itself: the questions nobody is there to answer (among
// them what to do with changes not saved) get their safe answer, and the program ends.
TEST(ProgramaDesktop, TheScreenshotModeEndsByItself)
{
    QTemporaryDir dir;
    const QString demo = dir.filePath(QStringLiteral("demo"));
    ASSERT_EQ(instalarDemo({demo}), 0);
    QProcess p;
    p.setProcessEnvironment(ambiente());
    p.start(kBin + QStringLiteral("/ZOMIR2018"),
            {QStringLiteral("--config"), demo, QStringLiteral("--capturas"), dir.filePath(QStringLiteral("capturas"))});
    ASSERT_TRUE(p.waitForStarted());
    const bool terminou = p.waitForFinished(240000);
    if (!terminou)
        terminar(p);
    const QString saida = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(terminou) << saida.toStdString();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    // a clean demonstration has no log to capture (status 1): the program still ends by itself
    EXPECT_LE(p.exitCode(), 1) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("Capturas salvas em"))) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("alterações que não foram gravadas"))) << saida.toStdString();
}
