/*
 * Sets up the embedded Firebird engine for this process and explains its refusals to open a file.
 * prepararMotorEmbutido chooses the lock folder once through escolherPastaTravas, and outside
 * Windows it may export that folder as FIREBIRD_LOCK; pastaTravasMotor reports the choice.
 * mensagemFalhaAbertura matches engine error texts and, when another process holds the file, asks
 * programaComArquivoAberto to look for it under /proc. assumirSinaisDeTermino registers a shutdown
 * callback that refuses signal-driven shutdowns and calls the program's handler instead.
 */
#include "database/MotorEmbutido.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <mutex>

#include <ibase.h>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Set only inside the call_once of prepararMotorEmbutido; on Windows it stays empty when
// FIREBIRD_LOCK is unset.
QString g_pastaTravas;

bool podeGravar(const QString& pasta)
{
#ifdef Q_OS_WIN
    return QFileInfo(pasta).isWritable();
#else
    // Creating files in a folder needs both write and search permission on it.
    return ::access(QFile::encodeName(pasta).constData(), W_OK | X_OK) == 0;
#endif
}

// A local database path: no "host:" in front (a Windows drive letter is not a host).
bool bancoLocal(const QString& banco)
{
    const int doisPontos = banco.indexOf(QLatin1Char(':'));
    // C:\base.fdb has its colon at index 1 and is local; server:/dados/base.fdb is not, and
    // neither is a bare "C:".
    return doisPontos < 0 || (doisPontos == 1 && banco.size() > 2);
}

QString descreverPrograma(const QString& nome)
{
    if (nome.compare(QLatin1String("ZOMIR2018"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("pelo programa ZOMIR2018 (área de trabalho)");
    if (nome == QLatin1String("zomir"))
        return QStringLiteral("pela linha de comando zomir");
    return QStringLiteral("pelo programa %1").arg(nome);
}

}   // namespace

QString escolherPastaTravas(const QString& definida, const QString& padrao, const QString& propria)
{
    if (!definida.isEmpty())
        return definida;
    const QFileInfo info(padrao);
    // A default folder that does not exist yet is usable when its parent can be written, since the
    // folder can then be created there.
    if (info.exists() ? podeGravar(padrao) : podeGravar(info.absolutePath()))
        return padrao;
    return propria;
}

void prepararMotorEmbutido()
{
    static std::once_flag umaVez;
    std::call_once(umaVez, [] {
#ifdef Q_OS_WIN
        g_pastaTravas = qEnvironmentVariable("FIREBIRD_LOCK");
#else
        const QString padrao = QStringLiteral("/tmp/firebird");
        g_pastaTravas = escolherPastaTravas(qEnvironmentVariable("FIREBIRD_LOCK"), padrao, QString());
        // An explicit FIREBIRD_LOCK or a usable /tmp/firebird is taken as it is, and the
        // environment is left unchanged.
        if (!g_pastaTravas.isEmpty())
            return;
        // the user's own runtime folder, or a folder of the user's in the temporary folder
        QString propria;
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (!runtime.isEmpty() && podeGravar(runtime)) {
            propria = runtime + QStringLiteral("/firebird");
            QDir().mkpath(propria);
        } else {
            // Without a usable XDG_RUNTIME_DIR the folder is named after the user id, such as
            // /tmp/firebird-1000. A failing mkdir, as when the folder exists, is ignored; the
            // check below decides.
            propria = QDir::tempPath() + QStringLiteral("/firebird-") + QString::number(::getuid());
            ::mkdir(QFile::encodeName(propria).constData(), 0700);
        }
        // only a folder of this user's own, closed to the others, is taken
        struct stat st {};
        // lstat does not follow links, so a symlink, a plain file or a folder owned by another
        // user is refused.
        if (::lstat(QFile::encodeName(propria).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) {
            g_pastaTravas = padrao;   // the engine's default stays; its refusal names the folder
            return;
        }
        ::chmod(QFile::encodeName(propria).constData(), 0700);
        g_pastaTravas = propria;
        qputenv("FIREBIRD_LOCK", QFile::encodeName(propria));
#endif
    });
}

QString pastaTravasMotor()
{
    // Makes sure the choice has been made before it is read.
    prepararMotorEmbutido();
    return g_pastaTravas;
}

QString programaComArquivoAberto(const QString& arquivo)
{
#ifdef Q_OS_LINUX
    // The canonical path is compared with the resolved targets of the /proc/<pid>/fd links; a file
    // that does not exist gives an empty path and ends the search.
    const QString alvo = QFileInfo(arquivo).canonicalFilePath();
    if (alvo.isEmpty())
        return {};
    const QString proprio = QString::number(::getpid());
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Skips this process and any /proc entry that is not a process id.
        if (pid == proprio || pid.toLongLong() <= 0)
            continue;
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
        // Descriptors of other users' processes cannot be listed without permission, so those
        // processes are not found.
        for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
            if (fd.symLinkTarget() != alvo)
                continue;
            // The name comes from the executable link; when that cannot be read, the short name in
            // comm is used. The first matching process is the one reported.
            QString nome = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid))).fileName();
            if (nome.isEmpty()) {
                QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
                if (comm.open(QIODevice::ReadOnly))
                    nome = QString::fromLocal8Bit(comm.readAll()).trimmed();
            }
            return QStringLiteral("%1, processo %2").arg(descreverPrograma(nome), pid);
        }
    }
#else
    Q_UNUSED(arquivo);
#endif
    return {};
}

QString mensagemFalhaAbertura(const QString& banco, const QString& erroMotor)
{
    // A remote path gives empty, because the checks below look at the local file.
    if (!bancoLocal(banco))
        return {};
    const QString nativo = QDir::toNativeSeparators(banco);
    // Either text means another engine instance holds the file.
    if (erroMotor.contains(QLatin1String("Database already opened with engine instance")) ||
        erroMotor.contains(QLatin1String("incompatible with current"))) {
        const QString quem = programaComArquivoAberto(banco);
        return QStringLiteral(
                   "O banco de dados %1 está aberto %2.\r"
                   "O motor embutido do Firebird não deixa dois programas usarem o mesmo banco ao mesmo "
                   "tempo: feche o outro programa (ou espere a geração dele terminar) e tente de novo.\r"
                   "Para usar os dois ao mesmo tempo, use um servidor Firebird (chave Servidor do TAVO.INI).")
            .arg(nativo, quem.isEmpty() ? QStringLiteral("por outro programa") : quem);
    }
    // Only when the database file itself is absent does the text about a moved installation apply.
    if (erroMotor.contains(QLatin1String("No such file or directory")) && !QFileInfo::exists(banco)) {
        return QStringLiteral(
                   "Banco de dados não encontrado: %1\r"
                   "Esse caminho vem das chaves Caminho_Base_Dados e Diretorio_Servidor do TAVO.INI. "
                   "Se a instalação foi movida ou copiada, corrija essas chaves no TAVO.INI para a nova pasta, "
                   "ou recrie a demonstração com: zomir demo PASTA")
            .arg(nativo);
    }
    if (erroMotor.contains(QLatin1String("Permission denied"))) {
        const QString pasta = QDir::toNativeSeparators(pastaTravasMotor());
        // The lock folder is added to the message only when the engine's error text contains its
        // path.
        return QStringLiteral("Permissão negada ao abrir o banco de dados %1.\r"
                              "O usuário precisa poder ler e gravar o arquivo do banco e a sua pasta%2.")
            .arg(nativo, erroMotor.contains(pastaTravasMotor())
                             ? QStringLiteral(", e a pasta de travas do Firebird %1").arg(pasta)
                             : QString());
    }
    return {};
}

namespace {
void (*g_aoSinal)() = nullptr;

int confirmarDesligamento(const int motivo, const int, void*)
{
    // Only a shutdown caused by a signal is refused; for it the program's handler runs first.
    if (motivo != fb_shutrsn_signal)
        return 0;   // agreed
    if (g_aoSinal)
        g_aoSinal();
    return 1;   // refused: the program ends itself, connections included
}
}   // namespace

void assumirSinaisDeTermino(void (*aoSinal)())
{
    // The handler pointer is replaced on every call, while the callback is registered only once.
    g_aoSinal = aoSinal;
    static std::once_flag uma;
    std::call_once(uma, [] {
        ISC_STATUS_ARRAY status;
        fb_shutdown_callback(status, confirmarDesligamento, fb_shut_confirmation, nullptr);
    });
}
