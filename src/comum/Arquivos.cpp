#include "comum/Arquivos.h"

#include <QByteArray>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// One table of the system's file errors: the error number, the C library's English text and
// the Portuguese the user reads.
struct ErroSistema {
    int codigo;
    const char* ingles;
    const char* portugues;
};

const ErroSistema kErrosSistema[] = {
    {ENOSPC, "No space left on device", "disco cheio"},
#ifdef EDQUOT
    {EDQUOT, "Disk quota exceeded", "disco cheio"},
#endif
    {EACCES, "Permission denied", "permissão negada"},
    {EPERM, "Operation not permitted", "permissão negada"},
    {EROFS, "Read-only file system", "disco somente para leitura"},
    {ENOENT, "No such file or directory", "pasta ou arquivo inexistente"},
    {EIO, "Input/output error", "erro de leitura ou gravação no disco"},
    {EISDIR, "Is a directory", "o caminho é uma pasta"},
    {ENOTDIR, "Not a directory", "o caminho não é uma pasta"},
    {EEXIST, "File exists", "o arquivo já existe"},
#ifdef ELOOP
    {ELOOP, "Too many levels of symbolic links", "o caminho é um link simbólico"},
#endif
    {ENAMETOOLONG, "File name too long", "nome de arquivo longo demais"},
    // before EMFILE: its English text begins with EMFILE's
    {ENFILE, "Too many open files in system", "arquivos abertos demais"},
    {EMFILE, "Too many open files", "arquivos abertos demais"},
    {EBUSY, "Device or resource busy", "dispositivo ou recurso ocupado"},
    {ETXTBSY, "Text file busy", "arquivo em uso"},
    {EFBIG, "File too large", "arquivo grande demais"},
    {0, "Unknown error", "erro desconhecido"},
};

}   // namespace

QString motivoErroES(int codigo)
{
    for (const ErroSistema& e : kErrosSistema)
        if (e.codigo == codigo)
            return QString::fromUtf8(e.portugues);
    return QString::fromLocal8Bit(std::strerror(codigo));
}

QString erroSistemaPt(const QString& texto)
{
    QString r = texto;
    for (const ErroSistema& e : kErrosSistema)
        r.replace(QLatin1String(e.ingles), QString::fromUtf8(e.portugues));
    return r;
}

bool renomearSobre(const QString& temporario, const QString& destino, QString* motivo)
{
    std::error_code erro;
    std::filesystem::rename(std::filesystem::path(temporario.toStdU16String()),
                            std::filesystem::path(destino.toStdU16String()), erro);
    if (!erro)
        return true;
    if (motivo)
        *motivo = erro.category() == std::generic_category() || erro.category() == std::system_category()
                      ? motivoErroES(erro.value())
                      : QString::fromStdString(erro.message());
    return false;
}

bool sincronizarDescritor(int descritor, QString* motivo)
{
#ifdef Q_OS_WIN
    const int r = _commit(descritor);
#else
    const int r = ::fsync(descritor);
#endif
    if (r == 0 || errno == EINVAL || errno == EROFS)   // a device that does not sync is not a failure
        return true;
    if (motivo)
        *motivo = motivoErroES(errno);
    return false;
}

bool gravarArquivoCompleto(const QString& caminho, const QByteArray& conteudo, QString* motivo)
{
    QFile f(caminho + QStringLiteral(".parcial"));
    const auto modo = QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;
    errno = 0;
    bool aberto = f.open(modo);
    if (!aberto && errno == EEXIST && QFile::remove(f.fileName())) {   // a leftover of an interrupted program
        errno = 0;
        aberto = f.open(modo);
    }
    auto falhar = [&](int codigo) {
        if (motivo)
            *motivo = motivoErroES(codigo);
        if (f.isOpen())
            f.close();
        if (aberto)
            QFile::remove(f.fileName());
        return false;
    };
    if (!aberto)
        return falhar(errno ? errno : EACCES);
    errno = 0;
    if (f.write(conteudo) != conteudo.size())
        return falhar(errno ? errno : ENOSPC);
    QString m;
    if (!sincronizarDescritor(f.handle(), &m)) {
        const int codigo = errno;
        return falhar(codigo ? codigo : EIO);
    }
    f.close();
    if (!renomearSobre(f.fileName(), caminho, motivo)) {
        QFile::remove(f.fileName());
        return false;
    }
    return true;
}
