/*
 * Writes remittance files as Windows-1252 text with CR LF line ends, and reads that encoding back.
 * criar opens a temporary file, escreverLinha encodes lines into m_buffer, and descarregar sends
 * the buffer to disk. fechar syncs the file and renames it onto the final name, while descartar
 * (also run by the destructor) empties and removes it. The static helpers convert text both ways
 * through one table and count lines as a text reader does.
 */
#include "generation/ArquivoRemessa.h"

#include "comum/Arquivos.h"
#include "comum/Excecoes.h"

#include <QDir>
#include <QFileInfo>
#include <array>
#include <cerrno>

namespace {

// Code points of the bytes 0x80 to 0x9F in Windows-1252; the five unassigned bytes map to
// the C1 control of the same number, as the system's own conversion does.
constexpr std::array<char16_t, 32> kAlto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char byteDe(char32_t u)
{
    // Below 0x80 and from 0xA0 to 0xFF the code point is the byte itself. Only 0x80–0x9F needs the
    // table search, and anything not found becomes '?'.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return char(u);
    for (int i = 0; i < 32; ++i)
        if (kAlto[i] == u)
            return char(0x80 + i);
    return '?';
}

constexpr qsizetype kBuffer = 1 << 16;

QString nativo(const QString& caminho)
{
    return QDir::toNativeSeparators(caminho);
}

[[noreturn]] void falhaGravar(const QString& caminho, const QString& motivo)
{
    throw ErroES(QStringLiteral("Erro ao gravar o arquivo %1: %2").arg(nativo(caminho), motivo), caminho);
}

}   // namespace

ArquivoRemessa::~ArquivoRemessa()
{
    descartar();
}

QString ArquivoRemessa::caminhoTemporario(const QString& caminho)
{
    return caminho + QStringLiteral(".parcial");
}

QByteArray ArquivoRemessa::paraWindows1252(const QString& texto)
{
    // Each QChar yields at most one byte, and a surrogate pair yields one. So the text's length is
    // enough room, and the array is cut to the bytes written.
    QByteArray r(texto.size(), Qt::Uninitialized);
    char* saida = r.data();
    const QChar* c = texto.constData();
    const QChar* fim = c + texto.size();
    qsizetype n = 0;
    for (; c < fim; ++c) {
        char32_t u = c->unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {   // the common case: one byte, same number
            saida[n++] = char(u);
            continue;
        }
        // A pair is joined so it becomes a single '?', not two. A lone surrogate reaches byteDe as
        // is and also becomes '?'.
        if (c->isHighSurrogate() && c + 1 < fim && (c + 1)->isLowSurrogate()) {
            u = QChar::surrogateToUcs4(*c, *(c + 1));
            ++c;
        }
        saida[n++] = byteDe(u);
    }
    r.truncate(n);
    return r;
}

QString ArquivoRemessa::deWindows1252(const QByteArray& bytes)
{
    QString r;
    r.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        r.append(u >= 0x80 && u < 0xA0 ? QChar(kAlto[u - 0x80]) : QChar(u));
    }
    return r;
}

void ArquivoRemessa::criar(const QString& caminho)
{
    if (m_arquivo.isOpen())
        descartar();
    m_caminho = caminho;
    m_buffer.clear();
    m_sobra.clear();
    // never through a link nor over a folder or a device
    if (auto recusa = gravacaoRecusada(caminho, TipoArquivo::Remessa))
        throw ErroES(*recusa, caminho);
    // A new file under the temporary name: never an existing file or what a link points to.
    // A leftover of an interrupted program is removed first.
    const QString temporario = caminhoTemporario(caminho);
    m_arquivo.setFileName(temporario);
    // NewOnly refuses an existing file. Unbuffered leaves m_buffer as the only buffer, so each
    // write goes straight to the descriptor.
    const auto modo = QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;
    errno = 0;
    bool aberto = m_arquivo.open(modo);
    // isSymLink catches a link whose target is missing, which exists alone does not report. The
    // open is retried once, only after the leftover was removed, and errno is reset so
    // motivoErroES reports the retry's cause.
    if (!aberto && (QFileInfo(temporario).isSymLink() || QFileInfo::exists(temporario)) && QFile::remove(temporario)) {
        errno = 0;
        aberto = m_arquivo.open(modo);
    }
    if (!aberto)
        throw ErroES(
            QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(nativo(caminho), motivoErroES(errno)),
            caminho);
}

void ArquivoRemessa::escreverLinha(const QString& linha)
{
    if (!m_arquivo.isOpen())
        throw ErroES(QStringLiteral("O arquivo %1 não está aberto para gravação.").arg(m_caminho), m_caminho);
    m_buffer += paraWindows1252(linha);
    m_buffer += "\r\n";
    if (m_buffer.size() >= kBuffer)
        descarregar();
}

void ArquivoRemessa::descarregar()
{
    if (m_buffer.isEmpty())
        return;
    errno = 0;
    const qint64 n = m_arquivo.write(m_buffer);
    if (n != m_buffer.size()) {
        const int erro = errno ? errno : ENOSPC;   // a short write is a full disk
        // Emptied before throwing, so no later flush resends the failed bytes.
        m_buffer.clear();
        falhaGravar(m_caminho, motivoErroES(erro));
    }
    m_buffer.clear();
}

void ArquivoRemessa::fechar()
{
    if (!m_arquivo.isOpen())
        return;
    try {
        descarregar();
        QString motivo;
        // Synced before the rename, so the final name never holds content not yet stored.
        if (!sincronizarDescritor(m_arquivo.handle(), &motivo))
            falhaGravar(m_caminho, motivo);
        m_arquivo.close();
        // Checked again because the final path may have changed while the file was being written.
        if (auto recusa = gravacaoRecusada(m_caminho, TipoArquivo::Remessa))
            falhaGravar(m_caminho, *recusa);
        if (!renomearSobre(m_arquivo.fileName(), m_caminho, &motivo))
            falhaGravar(m_caminho, motivo);
    } catch (...) {
        descartar();
        throw;
    }
}

bool ArquivoRemessa::descartar()
{
    m_buffer.clear();
    const QString nome = m_arquivo.fileName();
    // Decided before close. After a successful fechar the temporary name no longer exists, so the
    // renamed file is left untouched and true is returned.
    const bool temporario = m_arquivo.isOpen() || QFileInfo::exists(nome);
    // what was written goes first, so that a file that cannot be removed holds nothing
    if (m_arquivo.isOpen())
        m_arquivo.resize(0);
    m_arquivo.close();
    if (!temporario || nome.isEmpty() || QFile::remove(nome) || !QFileInfo::exists(nome))
        return true;
    // Removal failed, so the file is emptied through its path and kept in m_sobra, which only
    // criar clears.
    QFile::resize(nome, 0);
    m_sobra = nome;
    return false;
}

int ArquivoRemessa::contarLinhas(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    int linhas = 0;
    bool temConteudoNaLinha = false;   // characters after the last line end
    bool ultimoCR = false;
    bool primeiraVazia = true;   // is the first line empty (so far)?
    while (!f.atEnd()) {
        const QByteArray bloco = f.read(kBuffer);
        for (char c : bloco) {
            // ultimoCR survives across blocks, so a CR LF split between two reads counts once. For
            // "A\r\nB", the CR counts 1, the LF is skipped, and B adds 1 at the end, giving 2. For
            // "\r\n", the count is 1 with an empty first line, so 0 is returned.
            if (c == '\n' && ultimoCR) {
                ultimoCR = false;
                continue;
            }
            ultimoCR = c == '\r';
            if (c == '\r' || c == '\n') {
                ++linhas;
                temConteudoNaLinha = false;
            } else {
                if (linhas == 0)
                    primeiraVazia = false;
                temConteudoNaLinha = true;
            }
        }
    }
    if (temConteudoNaLinha)
        ++linhas;
    if (linhas == 1 && primeiraVazia)
        return 0;
    return linhas;
}
