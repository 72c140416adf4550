// The desktop program ends in order on SIGTERM: a real process, a real signal. Idle, it leaves
// at once; in the middle of a run, the run is cancelled as Cancel does (the file being written
// is removed) and the program leaves with the signal's status, its connections closed.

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

// Creates a demonstration installation quietly; its exit status.
int criarDemo(const QStringList& argumentos)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(kBin + QStringLiteral("/zomir"), QStringList{QStringLiteral("demo")} + argumentos);
    if (!p.waitForFinished(120000))
        return -1;
    return p.exitCode();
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
    ASSERT_EQ(criarDemo({demo}), 0);

    QProcess p;
    p.setProcessEnvironment(ambiente());
    p.start(kBin + QStringLiteral("/ZOMIR2018"), {QStringLiteral("--config"), demo});
    ASSERT_TRUE(p.waitForStarted());
    QThread::msleep(2500);   // the main window and its start checks, connections open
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
    ASSERT_EQ(criarDemo({demo, QStringLiteral("--porte"), QStringLiteral("cidade")}), 0);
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
