#include "comum/Arquivos.h"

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

QString motivoErroES(int codigo)
{
    switch (codigo) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("disco cheio");
    case EACCES:
    case EPERM:
        return QStringLiteral("permissão negada");
    case EROFS:
        return QStringLiteral("disco somente para leitura");
    case ENOENT:
        return QStringLiteral("pasta ou arquivo inexistente");
    case EIO:
        return QStringLiteral("erro de leitura ou gravação no disco");
    case EISDIR:
        return QStringLiteral("o caminho é uma pasta");
    case EEXIST:
        return QStringLiteral("o arquivo já existe");
#ifdef ELOOP
    case ELOOP:
        return QStringLiteral("o caminho é um link simbólico");
#endif
    case ENAMETOOLONG:
        return QStringLiteral("nome de arquivo longo demais");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("arquivos abertos demais");
    case 0:
        return QStringLiteral("erro desconhecido");
    default:
        return QString::fromLocal8Bit(std::strerror(codigo));
    }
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
