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

QString motivoErroES(int codigo)
{
    switch (codigo) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("disco cheio");
    case EACCES:
    case EPERM: return QStringLiteral("permissão negada");
    case EROFS: return QStringLiteral("disco somente para leitura");
    case ENOENT: return QStringLiteral("pasta ou arquivo inexistente");
    case EIO: return QStringLiteral("erro de leitura ou gravação no disco");
    case EISDIR: return QStringLiteral("o caminho é uma pasta");
    case EEXIST: return QStringLiteral("o arquivo já existe");
#ifdef ELOOP
    case ELOOP: return QStringLiteral("o caminho é um link simbólico");
#endif
    case ENAMETOOLONG: return QStringLiteral("nome de arquivo longo demais");
    case EMFILE:
    case ENFILE: return QStringLiteral("arquivos abertos demais");
    case 0: return QStringLiteral("erro desconhecido");
    default: return QString::fromLocal8Bit(std::strerror(codigo));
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
