// The desktop program for a newcomer: the log's folder for a user who cannot write to the
// program's folder, and Qt's own dialogs in Portuguese.

#include "SuporteGui.h"

#include "app/PastaLog.h"
#include "app/Traducoes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTranslator>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// pastaLogErros as a user without write access to `programa` sees it: in a child process
// that gives up root for "nobody", or, run as an ordinary user, over a read-only folder.
QString pastaComoUsuarioComum(const QString& programa, const QString& usuario)
{
    int canal[2];
    if (::pipe(canal) != 0)
        return QStringLiteral("<pipe>");
    const pid_t filho = ::fork();
    if (filho == 0) {
        ::close(canal[0]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        const QByteArray r = QFile::encodeName(pastaLogErros(programa, usuario));
        (void)!::write(canal[1], r.constData(), size_t(r.size()));
        ::_exit(0);
    }
    ::close(canal[1]);
    QByteArray r;
    char buf[512];
    for (ssize_t n; (n = ::read(canal[0], buf, sizeof buf)) > 0;)
        r.append(buf, int(n));
    ::close(canal[0]);
    int status = 0;
    ::waitpid(filho, &status, 0);
    return QFile::decodeName(r);
}

}   // namespace

TEST(PastaDoLog, ProgramFolderWhenWritableElseTheUserFolder)
{
    QTemporaryDir programa, usuarios;
    // writable: the program folder, as always
    EXPECT_EQ(pastaLogErros(programa.path(), usuarios.filePath(QStringLiteral("u"))), programa.path());

    // not writable by this user: the per-user folder, created
    QFile::setPermissions(programa.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                               QFileDevice::ExeOther | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    QFile::setPermissions(usuarios.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                               QFileDevice::ReadOther | QFileDevice::WriteOther |
                                               QFileDevice::ExeOther);
    const QString usuario = usuarios.filePath(QStringLiteral("u"));
    EXPECT_EQ(pastaComoUsuarioComum(programa.path(), usuario), usuario);
    EXPECT_TRUE(QFileInfo(usuario).isDir());
    QFile::setPermissions(programa.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(TraducoesQt, DialogsOfQtSpeakPortuguese)
{
    QCoreApplication* app = QCoreApplication::instance();
    ASSERT_TRUE(carregarTraducoesQt(*app)) << "qtbase_pt_BR.qm ausente (pacote qt6-translations-l10n)";
    EXPECT_EQ(QCoreApplication::translate("QPrintPreviewDialog", "Print"), QStringLiteral("Imprimir"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Abrir"));
    // the other window tests keep Qt's own texts
    for (QTranslator* t : app->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}
