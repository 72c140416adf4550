// The desktop program ends cleanly on SIGTERM: a real process, a real signal.

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

TEST(ProgramaDesktop, SigtermEndsTheProgramCleanly)
{
    const QString bin = QStringLiteral(ZOMIR_BIN_DIR);
    QTemporaryDir dir;
    const QString demo = dir.filePath(QStringLiteral("demo"));
    ASSERT_EQ(QProcess::execute(bin + QStringLiteral("/zomir"), {QStringLiteral("demo"), demo}), 0);

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(bin + QStringLiteral("/ZOMIR2018"), {QStringLiteral("--config"), demo});
    ASSERT_TRUE(p.waitForStarted());
    QThread::msleep(2500);   // the main window and its start checks (a message box may be open)
    ASSERT_EQ(p.state(), QProcess::Running) << p.readAllStandardError().toStdString();
    QElapsedTimer relogio;
    relogio.start();
    ::kill(pid_t(p.processId()), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_LT(relogio.elapsed(), 5000);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}
