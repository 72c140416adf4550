#include "comum/Arquivos.h"

#include "comum/Excecoes.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamReader>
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

// How much of an existing file is read to tell its kind.
constexpr qint64 kInicioLido = 64 * 1024;

// The field names of the data packet that `inicio` begins, or nothing when it does not begin
// one. An empty set: a packet without fields.
std::optional<QSet<QString>> camposDoPacote(const QByteArray& inicio)
{
    QXmlStreamReader r(inicio);
    if (!r.readNextStartElement() || r.name() != QLatin1String("DATAPACKET"))
        return std::nullopt;
    QSet<QString> campos;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement && r.name() == QLatin1String("FIELD"))
            campos.insert(r.attributes().value(QLatin1String("attrname")).toString().toUpper());
        else if ((t == QXmlStreamReader::EndElement && r.name() == QLatin1String("METADATA")) ||
                 (t == QXmlStreamReader::StartElement && r.name() == QLatin1String("ROWDATA")))
            return campos;
    }
    // the packet goes on beyond what was read, or ends without METADATA
    if (r.hasError() && r.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        return std::nullopt;
    return campos;
}

bool temTodos(const QSet<QString>& campos, std::initializer_list<const char*> nomes)
{
    for (const char* n : nomes)
        if (!campos.contains(QString::fromLatin1(n)))
            return false;
    return true;
}

// Whether a text has only lines of an INI file: blank, [section], key=value or a comment.
bool pareceIni(const QByteArray& inicio, bool completo)
{
    QList<QByteArray> linhas = inicio.split('\n');
    if (!completo && linhas.size() > 1)
        linhas.removeLast();   // cut where the reading stopped
    for (QByteArray l : linhas) {
        l = l.trimmed();
        if (l.startsWith("\xEF\xBB\xBF"))
            l = l.mid(3).trimmed();
        if (l.isEmpty() || l.startsWith(';') || l.startsWith('#') || (l.startsWith('[') && l.endsWith(']')))
            continue;
        // key=value, where the key is a name (not markup such as <FIELD attrname="...")
        const qsizetype igual = l.indexOf('=');
        const QByteArray chave = l.left(igual);
        if (igual > 0 && !chave.contains('<') && !chave.contains('>') && !chave.contains('"'))
            continue;
        return false;
    }
    return true;
}

// Whether the beginning of an existing file is of the kind, as the program writes it.
bool pareceDoTipo(const QByteArray& inicio, bool completo, TipoArquivo tipo)
{
    if (inicio.trimmed().isEmpty())
        return true;   // an empty file holds nothing to lose
    QByteArray texto = inicio;
    if (texto.startsWith("\xEF\xBB\xBF"))
        texto = texto.mid(3);
    switch (tipo) {
    case TipoArquivo::LogSQL: return texto.startsWith("--********** ");
    case TipoArquivo::RelatorioPDF: return texto.startsWith("%PDF-");
    // a remittance file keeps its kind's own name (dotacao.rem, ...): whatever lies under that
    // name in the output folder is an earlier remittance file, whatever its bytes
    case TipoArquivo::Remessa: return true;
    case TipoArquivo::Configuracao: return !texto.contains('\0') && pareceIni(texto, completo);
    case TipoArquivo::LogErros:
    case TipoArquivo::Relacionamento: {
        const auto campos = camposDoPacote(texto);
        if (!campos)
            return false;
        if (campos->isEmpty())   // a packet without fields nor rows holds no data
            return !texto.contains("<ROW ") && !texto.contains("<ROW/") && !texto.contains("<ROW>");
        return tipo == TipoArquivo::LogErros
                   ? temTodos(*campos, {"STATUS", "TIPOARQUIVO", "ARQUIVO", "REGISTRO", "DESCRICAO", "RESOLVER"})
                   : temTodos(*campos, {"CODIGO_TCE", "CODIGO_TAVO", "FICHA"});
    }
    }
    return false;
}

// The kind as the messages name it: what is written, and what an existing file is not.
struct NomesTipo {
    const char* definido;
    const char* indefinido;
};

NomesTipo nomes(TipoArquivo tipo)
{
    switch (tipo) {
    case TipoArquivo::LogErros: return {"o log de erros", "um log de erros"};
    case TipoArquivo::LogSQL: return {"o log de consultas", "um log de consultas"};
    case TipoArquivo::Relacionamento:
        return {"o arquivo de relacionamento de receitas", "um arquivo de relacionamento de receitas"};
    case TipoArquivo::Configuracao: return {"o arquivo de configurações", "um arquivo de configurações"};
    case TipoArquivo::RelatorioPDF: return {"o relatório em PDF", "um relatório em PDF"};
    case TipoArquivo::Remessa: return {"o arquivo de remessa", "um arquivo de remessa"};
    }
    return {"o arquivo", "um arquivo"};
}

}   // namespace

QString nomeTipoArquivo(TipoArquivo tipo)
{
    return QString::fromUtf8(nomes(tipo).definido);
}

std::optional<QString> gravacaoRecusada(const QString& caminho, TipoArquivo tipo)
{
    const QString nome = QDir::toNativeSeparators(caminho);
    const QString oQue = nomeTipoArquivo(tipo);
    const QFileInfo info(caminho);
    if (info.isSymLink())
        return QStringLiteral("%1 é um link simbólico; %2 não é gravado através de links. Informe outro arquivo.")
            .arg(nome, oQue);
    if (!info.exists())
        return std::nullopt;
    if (!info.isFile())
        return QStringLiteral("%1 não é um arquivo comum; %2 não pode ser gravado nele.").arg(nome, oQue);
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 já existe e não pode ser lido (%2); ele não será substituído.")
            .arg(nome, erroSistemaPt(f.errorString()));
    const QByteArray inicio = f.read(kInicioLido);
    if (!pareceDoTipo(inicio, f.atEnd(), tipo))
        return QStringLiteral("%1 já existe e não é %2 gravado por este programa; ele não será substituído. "
                              "Informe outro arquivo.")
            .arg(nome, QString::fromUtf8(nomes(tipo).indefinido));
    return std::nullopt;
}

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

bool gravarArquivoCompleto(const QString& caminho, TipoArquivo tipo, const QByteArray& conteudo, QString* motivo)
{
    if (auto recusa = gravacaoRecusada(caminho, tipo)) {
        if (motivo)
            *motivo = *recusa;
        return false;
    }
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
    // what lies at the destination now (it may have changed while the file was written)
    if (auto recusa = gravacaoRecusada(caminho, tipo)) {
        if (motivo)
            *motivo = *recusa;
        QFile::remove(f.fileName());
        return false;
    }
    if (!renomearSobre(f.fileName(), caminho, motivo)) {
        QFile::remove(f.fileName());
        return false;
    }
    return true;
}

void gravarArquivo(const QString& caminho, TipoArquivo tipo, const QByteArray& conteudo)
{
    if (auto recusa = gravacaoRecusada(caminho, tipo))
        throw ErroES(*recusa, caminho);
    QString motivo;
    if (!gravarArquivoCompleto(caminho, tipo, conteudo, &motivo))
        throw ErroES(
            QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(QDir::toNativeSeparators(caminho), motivo),
            caminho);
}
