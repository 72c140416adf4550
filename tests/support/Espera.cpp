/*
 * Polls conditions for tests on Linux: esperarAte loops on a callable with a sleep between calls.
 * The process checks read /proc for a process's open descriptors, its TCP sockets and its
 * scheduler state.
 */
#include "Espera.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>

bool esperarAte(const std::function<bool()>& condicao, int limiteMs, int intervaloMs)
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        if (condicao())
            return true;
        // The condition is tested before the deadline, so it gets a last check even when one call
        // outlasts limiteMs, and with limiteMs 0 it is checked exactly once.
        if (t.elapsed() >= limiteMs)
            return false;
        QThread::msleep(intervaloMs);
    }
}

namespace {

// The link targets of the open descriptors of a process.
QStringList descritores(qint64 pid)
{
    QStringList r;
    QDirIterator it(QStringLiteral("/proc/%1/fd").arg(pid), QDir::Files | QDir::System);
    while (it.hasNext())
        r << QFileInfo(it.next()).symLinkTarget();
    return r;
}

}   // namespace

bool processoTemAberto(qint64 pid, const QString& arquivo)
{
    // canonicalFilePath is empty for a file that does not exist, and false is returned then rather
    // than matching an empty target; resolving it lets relative or linked paths match the absolute
    // link targets read from /proc.
    const QString alvo = QFileInfo(arquivo).canonicalFilePath();
    return !alvo.isEmpty() && descritores(pid).contains(alvo);
}

bool processoConectandoA(qint64 pid, int porta)
{
    // sockets show as "socket:[inode]"; /proc/net/tcp gives the remote port of each inode
    QSet<QString> inodes;
    for (const QString& d : descritores(pid)) {
        const qsizetype i = d.indexOf(QLatin1String("socket:["));
        if (i >= 0)
            inodes.insert(d.mid(i + 8).chopped(1));
    }
    if (inodes.isEmpty())
        return false;
    for (const char* tabela : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile f(QString::fromLatin1(tabela));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        f.readLine();   // header
        while (!f.atEnd()) {
            const QStringList c = QString::fromLatin1(f.readLine()).simplified().split(QLatin1Char(' '));
            if (c.size() < 10)
                continue;
            // rem_address is "ADDR:PORT" in hexadecimal; inode is the tenth column
            bool ok = false;
            const int remota = c.at(2).section(QLatin1Char(':'), 1).toInt(&ok, 16);
            if (ok && remota == porta && inodes.contains(c.at(9)))
                return true;
        }
    }
    return false;
}

bool processoDormindo(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray s = f.readAll();
    // "pid (name) S ...": the state follows the last ')'
    const qsizetype i = s.lastIndexOf(')');
    return i >= 0 && i + 2 < s.size() && s.at(i + 2) == 'S';
}
