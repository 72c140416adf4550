/*
 * Chooses the folder where LOG_ERROS.XML is written, and remembers in the user's settings where
 * the last run's own log is. The program folder is chosen only when a write test there passes and
 * any existing LOG_ERROS.XML in it is writable; otherwise a per-user folder is created and used.
 */
#include "app/PastaLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

bool podeGravarNaPasta(const QString& pasta)
{
#ifdef Q_OS_WIN
    // ACLs decide on Windows: try to create a file
    QFile teste(QDir(pasta).filePath(QStringLiteral(".zomir-teste-gravacao")));
    if (!teste.open(QIODevice::WriteOnly))
        return false;
    teste.remove();
    return true;
#else
    // Outside Windows, access() checks both write and search permission, and a new file can be
    // created in a directory only with both.
    return ::access(QFile::encodeName(pasta).constData(), W_OK | X_OK) == 0;
#endif
}

}   // namespace

QString pastaLogErros(const QString& pastaPrograma, const QString& pastaUsuario)
{
    const QString arquivo = QDir(pastaPrograma).filePath(QStringLiteral("LOG_ERROS.XML"));
    // the log replaces its file: the folder must take a new file, and an old file be writable
    if (podeGravarNaPasta(pastaPrograma) && (!QFileInfo::exists(arquivo) || QFileInfo(arquivo).isWritable()))
        return QDir::cleanPath(pastaPrograma);
    const QString usuario =
        pastaUsuario.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) : pastaUsuario;
    QDir().mkpath(usuario);
    return QDir::cleanPath(usuario);
}

namespace {

QSettings configuracoes()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ZOMIR2018"),
                     QStringLiteral("ZOMIR2018"));
}

const QString kUltimoLog = QStringLiteral("Geracao/UltimoLog");

}   // namespace

void lembrarUltimoLog(const QString& arquivo)
{
    QSettings s = configuracoes();
    // The path is stored in absolute form so a later start with another working directory still
    // finds the file.
    s.setValue(kUltimoLog, QFileInfo(arquivo).absoluteFilePath());
}

QString ultimoLogLembrado()
{
    const QString arquivo = configuracoes().value(kUltimoLog).toString();
    // A remembered log that was moved or deleted reads as empty, so callers fall back to the copy
    // in the log folder.
    return !arquivo.isEmpty() && QFileInfo(arquivo).isFile() ? arquivo : QString();
}
