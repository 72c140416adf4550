/*
 * Keeps the validation log as a vector of entries in the order they were made, plus an index
 * vector giving the order the grid shows, a cursor into that order and the name of the active
 * sort. adicionar and removerDoArquivo keep the index vector in step by re-sorting through
 * aplicarOrdem whenever a column is active, and ORDENA_GRID switches the column or direction and
 * then re-sorts. salvarXML writes the entries as a data packet with the run's entity and month.
 * carregarXML parses such a packet strictly and replaces the log only once the whole file has
 * passed. documentoValido, alongside, checks CPF and CNPJ numbers by their check digits.
 */
#include "generation/LogErros.h"

#include "generation/Documento.h"

#include "comum/Arquivos.h"

#include "comum/Excecoes.h"

#include <QBuffer>
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QXmlStreamWriter>
#include <cerrno>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace {

// Field names shared by the field list, the sort comparators and the XML attribute names, so one
// spelling serves all three.
const QString kSTATUS = QStringLiteral("STATUS");
const QString kTIPOARQUIVO = QStringLiteral("TIPOARQUIVO");
const QString kARQUIVO = QStringLiteral("ARQUIVO");
const QString kREGISTRO = QStringLiteral("REGISTRO");
const QString kDESCRICAO = QStringLiteral("DESCRICAO");
const QString kRESOLVER = QStringLiteral("RESOLVER");
const QString kDATA = QStringLiteral("DATA");
const QString kHORA = QStringLiteral("HORA");

// Type names written as each field's fieldtype; carregarXML rejects a file whose declared type
// differs from these.
const QString kTipoTexto = QStringLiteral("string");
const QString kTipoInteiro = QStringLiteral("i4");
const QString kTipoData = QStringLiteral("date");
const QString kTipoHora = QStringLiteral("time");

// Dates travel as yyyymmdd; times as hh:mm:ss, with ".zzz" only when the time has milliseconds.
const QString kFormatoData = QStringLiteral("yyyyMMdd");
const QString kFormatoHora = QStringLiteral("HH:mm:ss");
const QString kFormatoHoraMs = QStringLiteral("HH:mm:ss.zzz");

// Width of a field by name, looked up in campos(). It is 0 for a field with no width (REGISTRO,
// DATA, HORA) or for an unknown name, and cortar reads 0 as no limit.
int largura(const QString& campo)
{
    for (const LogErros::Campo& c : LogErros::campos())
        if (c.nome == campo)
            return c.largura;
    return 0;
}

// The dataset's text fields hold at most their width.
EntradaLog ajustarLarguras(EntradaLog e)
{
    // Cuts in place only when a width is set; for example, a STATUS of 14 characters keeps its
    // first 11.
    auto cortar = [](QString& t, const QString& campo) {
        const int n = largura(campo);
        if (n > 0 && t.size() > n)
            t.truncate(n);
    };
    cortar(e.STATUS, kSTATUS);
    cortar(e.TIPOARQUIVO, kTIPOARQUIVO);
    cortar(e.ARQUIVO, kARQUIVO);
    cortar(e.DESCRICAO, kDESCRICAO);
    cortar(e.RESOLVER, kRESOLVER);
    return e;
}

// Built once on first use and shared by every text comparator. It is case-sensitive, and with
// numeric mode off digits compare one by one, so "ARQ10" sorts before "ARQ2".
const QCollator& colacao()
{
    static const QCollator c = [] {
        QCollator col(QLocale(QLocale::Portuguese, QLocale::Brazil));
        col.setCaseSensitivity(Qt::CaseSensitive);
        col.setNumericMode(false);
        return col;
    }();
    return c;
}

// Three-way result from operator< alone (-1, 1 or 0), matching the sign convention of
// QCollator::compare so both kinds of comparator can be mixed.
template <typename T>
int comparar(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Three-way comparison of two entries by one field; nullptr for an unknown field.
using Comparador = int (*)(const EntradaLog&, const EntradaLog&);

// Captureless lambdas convert to the plain function pointer Comparador. Callers test the result
// for nullptr to tell a known field, as ORDENA_GRID does before changing any state.
Comparador comparadorDe(const QString& campo)
{
    if (campo == kSTATUS)
        return [](const EntradaLog& a, const EntradaLog& b) { return colacao().compare(a.STATUS, b.STATUS); };
    if (campo == kTIPOARQUIVO)
        return [](const EntradaLog& a, const EntradaLog& b) { return colacao().compare(a.TIPOARQUIVO, b.TIPOARQUIVO); };
    if (campo == kARQUIVO)
        return [](const EntradaLog& a, const EntradaLog& b) { return colacao().compare(a.ARQUIVO, b.ARQUIVO); };
    if (campo == kREGISTRO)
        return [](const EntradaLog& a, const EntradaLog& b) { return comparar(a.REGISTRO, b.REGISTRO); };
    if (campo == kDESCRICAO)
        return [](const EntradaLog& a, const EntradaLog& b) { return colacao().compare(a.DESCRICAO, b.DESCRICAO); };
    if (campo == kRESOLVER)
        return [](const EntradaLog& a, const EntradaLog& b) { return colacao().compare(a.RESOLVER, b.RESOLVER); };
    // A null date or time sorts before every other value.
    if (campo == kDATA)
        return [](const EntradaLog& a, const EntradaLog& b) { return comparar(a.DATA, b.DATA); };
    if (campo == kHORA)
        return [](const EntradaLog& a, const EntradaLog& b) { return comparar(a.HORA, b.HORA); };
    return nullptr;
}

// For example, ("STATUS", true) gives "idxSTATUSDec".
QString nomeOrdem(const QString& campo, bool decrescente)
{
    return QStringLiteral("idx") + campo + (decrescente ? QStringLiteral("Dec") : QStringLiteral("Asc"));
}

// XML 1.0 cannot carry every character (control characters other than tab, line feed and
// carriage return, unpaired surrogates, U+FFFE/U+FFFF, not even as references): such a
// character is saved as U+FFFD, so that one stray byte from the database never makes the
// whole log unreadable.
QString textoXML(const QString& t)
{
    QString r;
    r.reserve(t.size());
    const int n = int(t.size());
    // Walks UTF-16 units. A well-formed surrogate pair is copied as two units and the index skips
    // past the low one, while a lone surrogate falls outside both valid ranges below and is
    // replaced.
    for (int i = 0; i < n; ++i) {
        const QChar c = t.at(i);
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < n && t.at(i + 1).isLowSurrogate()) {
            r += c;
            r += t.at(++i);
            continue;
        }
        // For example, U+0001 or U+FFFF becomes U+FFFD, while tab and U+00E7 pass unchanged.
        const bool valido =
            u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF) || (u >= 0xE000 && u <= 0xFFFD);
        r += valido ? c : QChar(QChar::ReplacementCharacter);
    }
    return r;
}

QString nativo(const QString& caminho)
{
    return QDir::toNativeSeparators(caminho);
}

// Save failures throw ErroES carrying the path; the reason comes from the caller, such as the
// message gravarArquivoCompleto reports.
[[noreturn]] void falhaGravar(const QString& caminho, const QString& motivo)
{
    throw ErroES(QStringLiteral("Não foi possível gravar o arquivo de log \"%1\": %2").arg(nativo(caminho), motivo),
                 caminho);
}

// Returns rather than throws, so erroFormato can build on it and the load walker's error callback
// can hand back an error object.
ErroES erroLer(const QString& caminho, const QString& motivo)
{
    return ErroES(QStringLiteral("Não foi possível ler o arquivo de log \"%1\": %2").arg(nativo(caminho), motivo),
                  caminho);
}

[[noreturn]] void falhaLer(const QString& caminho, const QString& motivo)
{
    throw erroLer(caminho, motivo);
}

// Wraps a format detail in the read message; for example, "campo REGISTRO repetido" goes inside
// the damaged-file sentence.
ErroES erroFormato(const QString& caminho, const QString& detalhe)
{
    return erroLer(caminho,
                   QStringLiteral("o arquivo está danificado ou não é um arquivo de log válido (%1).").arg(detalhe));
}

[[noreturn]] void falhaFormato(const QString& caminho, const QString& detalhe)
{
    throw erroFormato(caminho, detalhe);
}

}   // namespace

// The order here is the packet's field order, and the widths cap the text fields through
// ajustarLarguras (0 means none). carregarXML expects exactly these eight fields.
const std::vector<LogErros::Campo>& LogErros::campos()
{
    static const std::vector<Campo> lista = {
        {kSTATUS, kTipoTexto, 11},    {kTIPOARQUIVO, kTipoTexto, 50}, {kARQUIVO, kTipoTexto, 50},
        {kREGISTRO, kTipoInteiro, 0}, {kDESCRICAO, kTipoTexto, 5000}, {kRESOLVER, kTipoTexto, 5000},
        {kDATA, kTipoData, 0},        {kHORA, kTipoHora, 0},
    };
    return lista;
}

// Also clears the run's entity and month, so a save of a fresh log writes no PARAMS attributes
// until definirGeracao is called again.
void LogErros::definir()
{
    m_entradas.clear();
    m_ordem.clear();
    m_cursor = -1;
    m_ordemAtual.clear();
    m_ordens.clear();
    m_campoOrdem.clear();
    m_decrescente = false;
    m_entidadeGerada.clear();
    m_referenciaGerada.clear();
}

void LogErros::definirGeracao(const QString& entidade, const QString& referencia)
{
    m_entidadeGerada = entidade;
    m_referenciaGerada = referencia;
}

// With no active column the new index just goes last; otherwise the whole order is rebuilt and
// re-sorted. The stable sort places the new entry after every entry it ties with, since it has the
// highest index, and the cursor then follows it to wherever it landed.
void LogErros::adicionar(const EntradaLog& e)
{
    m_entradas.push_back(ajustarLarguras(e));
    const int novo = int(m_entradas.size()) - 1;
    if (m_campoOrdem.isEmpty())
        m_ordem.push_back(novo);
    else
        aplicarOrdem();
    m_cursor = posicaoNaOrdem(novo);
}

// The name is first cut to the ARQUIVO width, since stored entries were cut when added; a longer
// name passed here would otherwise match nothing.
int LogErros::removerDoArquivo(const QString& arquivo)
{
    EntradaLog modelo;
    modelo.ARQUIVO = arquivo;
    const QString nome = ajustarLarguras(modelo).ARQUIVO;
    int erros = 0;
    // Removing shifts the indices of later entries, so the order vector is rebuilt afterwards
    // rather than edited.
    std::erase_if(m_entradas, [&](const EntradaLog& e) {
        if (e.ARQUIVO != nome)
            return false;
        // Only ERRO is counted, compared after trimming; warnings are removed without being
        // counted.
        if (e.STATUS.trimmed() == QLatin1String("ERRO"))
            ++erros;
        return true;
    });
    aplicarOrdem();
    primeiro();
    return erros;
}

// Index i is a grid position, and m_ordem maps it to the entry in creation order.
const EntradaLog& LogErros::entrada(int i) const
{
    if (i < 0 || i >= count())
        throw std::out_of_range("LogErros::entrada: indice fora do intervalo");
    return m_entradas[size_t(m_ordem[size_t(i)])];
}

std::vector<EntradaLog> LogErros::entradas() const
{
    std::vector<EntradaLog> r;
    r.reserve(m_ordem.size());
    for (int i : m_ordem)
        r.push_back(m_entradas[size_t(i)]);
    return r;
}

// Clamps rather than rejects: with 3 entries, 7 gives 2 and -5 gives 0.
void LogErros::setCursor(int i)
{
    if (m_entradas.empty())
        m_cursor = -1;
    else
        m_cursor = std::clamp(i, 0, count() - 1);
}

void LogErros::ORDENA_GRID(const QString& campo)
{
    // Trimmed and upper-cased, so " status" selects STATUS; an unknown field returns before any
    // state changes.
    const QString nome = campo.trimmed().toUpper();
    if (!comparadorDe(nome))
        return;
    // For example, clicking STATUS, STATUS, then ARQUIVO gives idxSTATUSAsc, idxSTATUSDec, then
    // idxARQUIVOAsc, with ordens then holding the two ARQUIVO names.
    if (nome == m_campoOrdem) {
        m_decrescente = !m_decrescente;
    } else {
        // The orders of the previous column give way to the two of this one.
        m_campoOrdem = nome;
        m_ordens = QStringList{nomeOrdem(nome, false), nomeOrdem(nome, true)};
        m_decrescente = false;
    }
    m_ordemAtual = nomeOrdem(m_campoOrdem, m_decrescente);
    aplicarOrdem();
    primeiro();
}

// Rebuilds the identity order 0..n-1 first, so with no active column the grid shows creation
// order. Each sort starts from this order, which is what lets stable_sort keep ties in creation
// order.
void LogErros::aplicarOrdem()
{
    m_ordem.resize(m_entradas.size());
    std::iota(m_ordem.begin(), m_ordem.end(), 0);
    const Comparador cmp = comparadorDe(m_campoOrdem);
    if (!cmp)
        return;
    const bool desc = m_decrescente;
    // Stable: entries that compare equal keep the order in which they were made, both ways.
    std::stable_sort(m_ordem.begin(), m_ordem.end(), [&](int a, int b) {
        const int c = cmp(m_entradas[size_t(a)], m_entradas[size_t(b)]);
        // Descending flips the test rather than reversing the result, so tied entries are not
        // reversed.
        return desc ? c > 0 : c < 0;
    });
}

// Linear search; returns -1 when the index is not in the order.
int LogErros::posicaoNaOrdem(int indiceEntrada) const
{
    const auto it = std::find(m_ordem.begin(), m_ordem.end(), indiceEntrada);
    return it == m_ordem.end() ? -1 : int(it - m_ordem.begin());
}

// Builds the whole document in a memory buffer first, so nothing touches the disk until the packet
// is complete.
void LogErros::salvarXML(const QString& caminho) const
{
    QByteArray xml;
    QBuffer buffer(&xml);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter w(&buffer);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(1);
    // the run's entity and month, when known (an older file has neither)
    QList<std::pair<QString, QString>> parametros;
    // Empty values are left out rather than written as empty attributes; outraGeracaoNoLog treats
    // a log with neither as not knowing its run.
    if (!m_entidadeGerada.isEmpty())
        parametros.append({QStringLiteral("ENTIDADE"), textoXML(m_entidadeGerada)});
    if (!m_referenciaGerada.isEmpty())
        parametros.append({QStringLiteral("REFERENCIA"), textoXML(m_referenciaGerada)});
    iniciarPacoteDados(w, campos(), parametros);

    // Rows go in the order the entries were made, whatever order the grid shows.
    for (const EntradaLog& e : m_entradas) {
        w.writeEmptyElement(QStringLiteral("ROW"));
        w.writeAttribute(kSTATUS, textoXML(e.STATUS));
        w.writeAttribute(kTIPOARQUIVO, textoXML(e.TIPOARQUIVO));
        w.writeAttribute(kARQUIVO, textoXML(e.ARQUIVO));
        // REGISTRO is a number and needs no character filtering, while the text fields go through
        // textoXML.
        w.writeAttribute(kREGISTRO, QString::number(e.REGISTRO));
        w.writeAttribute(kDESCRICAO, textoXML(e.DESCRICAO));
        w.writeAttribute(kRESOLVER, textoXML(e.RESOLVER));
        // A null date or time is left out, as a null value of the data packet.
        if (e.DATA.isValid())
            w.writeAttribute(kDATA, e.DATA.toString(kFormatoData));
        if (e.HORA.isValid())
            w.writeAttribute(kHORA, e.HORA.toString(e.HORA.msec() ? kFormatoHoraMs : kFormatoHora));
    }
    encerrarPacoteDados(w);

    // Written whole under a temporary name and renamed over the old file only when complete
    // (a full disk leaves the previous file as it was); never through a link nor over a file
    // that is not a validation log.
    if (auto recusa = gravacaoRecusada(caminho, TipoArquivo::LogErros))
        throw ErroES(*recusa, caminho);
    // Reached only when gravacaoRecusada raised no objection; the reason gravarArquivoCompleto
    // reports becomes the message of the thrown error.
    QString motivo;
    if (!gravarArquivoCompleto(caminho, TipoArquivo::LogErros, xml, &motivo))
        falhaGravar(caminho, motivo);
}

// Parses into local variables and touches no member until the whole packet has passed, so any
// failure leaves the log in memory as it was.
void LogErros::carregarXML(const QString& caminho)
{
    QFile arquivo(caminho);
    // Checked separately from open, so a missing file gets its own message instead of the system's
    // error string.
    if (!arquivo.exists())
        falhaLer(caminho, QStringLiteral("o arquivo não foi encontrado."));
    if (!arquivo.open(QIODevice::ReadOnly))
        falhaLer(caminho, arquivo.errorString());

    QStringList camposLidos;
    std::vector<EntradaLog> novas;

    PercursoPacote percurso;
    percurso.estrito = true;
    percurso.erro = [&](const QString& detalhe) { return erroFormato(caminho, detalhe); };
    // Each declared field must be one of campos(), have the same type, and appear once. Together
    // with the count check after the walk, this means all eight fields were declared.
    percurso.campo = [&](const QXmlStreamReader& r) {
        const QXmlStreamAttributes a = r.attributes();
        const QString nome = a.value(QLatin1String("attrname")).toString();
        const QString tipo = a.value(QLatin1String("fieldtype")).toString();
        const auto& lista = campos();
        const auto it = std::find_if(lista.begin(), lista.end(), [&](const Campo& c) { return c.nome == nome; });
        if (it == lista.end())
            falhaFormato(caminho, QStringLiteral("campo desconhecido \"%1\"").arg(nome));
        if (it->tipo != tipo)
            falhaFormato(caminho, QStringLiteral("tipo \"%1\" inválido para o campo %2").arg(tipo, nome));
        if (camposLidos.contains(nome))
            falhaFormato(caminho, QStringLiteral("campo %1 repetido").arg(nome));
        camposLidos << nome;
    };
    percurso.linha = [&](const QXmlStreamReader& r) {
        // One-based number of this row, used only in error messages.
        const int linha = int(novas.size()) + 1;
        const QXmlStreamAttributes a = r.attributes();
        EntradaLog e;
        e.STATUS = a.value(kSTATUS).toString();
        e.TIPOARQUIVO = a.value(kTIPOARQUIVO).toString();
        e.ARQUIVO = a.value(kARQUIVO).toString();
        e.DESCRICAO = a.value(kDESCRICAO).toString();
        e.RESOLVER = a.value(kRESOLVER).toString();
        // Absent numeric, date or time attributes keep their defaults (REGISTRO 0, null DATA or
        // HORA), matching how salvarXML leaves out null values.
        if (a.hasAttribute(kREGISTRO)) {
            bool ok = false;
            e.REGISTRO = a.value(kREGISTRO).toInt(&ok);
            if (!ok)
                falhaFormato(caminho, QStringLiteral("valor inválido em REGISTRO no registro %1").arg(linha));
        }
        if (a.hasAttribute(kDATA)) {
            e.DATA = QDate::fromString(a.value(kDATA).toString(), kFormatoData);
            if (!e.DATA.isValid())
                falhaFormato(caminho, QStringLiteral("data inválida no registro %1").arg(linha));
        }
        if (a.hasAttribute(kHORA)) {
            const QString h = a.value(kHORA).toString();
            // "HH:mm:ss" is 8 characters, so any longer value is read with milliseconds.
            e.HORA = QTime::fromString(h, h.size() > 8 ? kFormatoHoraMs : kFormatoHora);
            if (!e.HORA.isValid())
                falhaFormato(caminho, QStringLiteral("hora inválida no registro %1").arg(linha));
        }
        // Widths are enforced on load as well, so a file cannot bring in longer texts than
        // adicionar allows.
        novas.push_back(ajustarLarguras(std::move(e)));
    };
    QString entidadeLida;
    QString referenciaLida;
    percurso.parametros = [&](const QXmlStreamReader& r) {
        entidadeLida = r.attributes().value(QLatin1String("ENTIDADE")).toString();
        referenciaLida = r.attributes().value(QLatin1String("REFERENCIA")).toString();
    };
    // strict: read to the end, so that anything malformed after the packet is caught as well
    QXmlStreamReader r(&arquivo);
    const PartesPacote partes = percorrerPacoteDados(r, percurso);
    // metadados and linhas report which parts the walk met. Since unknown and repeated fields were
    // already refused, a count equal to campos().size() means every field appeared once.
    if (!partes.metadados || camposLidos.size() != qsizetype(campos().size()))
        falhaFormato(caminho, QStringLiteral("lista de campos ausente ou incompleta"));
    if (!partes.linhas)
        falhaFormato(caminho, QStringLiteral("dados ausentes"));

    // Only a file read to the end replaces the log in memory.
    definir();
    definirGeracao(entidadeLida, referenciaLida);
    m_entradas = std::move(novas);
    // definir above also cleared any sort, so the loaded log shows in file order with the cursor
    // on its first entry.
    m_ordem.resize(m_entradas.size());
    std::iota(m_ordem.begin(), m_ordem.end(), 0);
    primeiro();
}

namespace {

// The value of one character of a CNPJ in its check digits: its code minus 48 (digits keep
// their value, A = 17 ... Z = 42).
int valorCnpj(QChar c)
{
    return int(c.unicode()) - int(u'0');
}

bool ehDigito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool ehLetra(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

// 11 minus the weighted sum mod 11; 0 when the remainder is 0 or 1.
int digitoCnpj(const QString& base, const int* pesos)
{
    int soma = 0;
    for (qsizetype i = 0; i < base.size(); ++i)
        soma += valorCnpj(base.at(i)) * pesos[i];
    // For example, a sum of 112 leaves 2 and gives 9, and a sum of 100 leaves 1 and gives 0.
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

// The first check digit is weighed over the 12 base characters, the second over those plus the
// first check digit. The check positions are compared through valorCnpj, so a letter there (value
// 17 or more) never matches.
bool cnpjValido(const QString& cnpj)
{
    if (!cnpjBemFormado(cnpj))
        return false;
    static const int pesos1[12] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int pesos2[13] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    const int dv1 = digitoCnpj(cnpj.left(12), pesos1);
    const int dv2 = digitoCnpj(cnpj.left(13), pesos2);
    return valorCnpj(cnpj.at(12)) == dv1 && valorCnpj(cnpj.at(13)) == dv2;
}

// Expects 11 characters, which documentoValido checks before calling; any non-digit returns false.
bool cpfValido(const QString& cpf)
{
    QList<int> d;
    for (const QChar c : cpf) {
        if (!ehDigito(c))
            return false;
        d.append(valorCnpj(c));
    }
    int s1 = 0;
    for (int i = 0; i < 9; ++i)
        s1 += d[i] * (i + 1);
    // Taking % 10 turns a remainder of 10 into 0. For 123456789, s1 is 285 with remainder 10, so
    // dv1 is 0; s2 is 240 with remainder 9, so dv2 is 9, and "12345678909" passes.
    const int dv1 = s1 % 11 % 10;
    int s2 = 0;
    for (int i = 1; i < 9; ++i)
        s2 += d[i] * i;
    s2 += dv1 * 9;
    const int dv2 = s2 % 11 % 10;
    return d[9] == dv1 && d[10] == dv2;
}

}   // namespace

// Kind "1" or "2" sets the expected length and the label written to erroCPFouCNPJ, even when the
// number turns out valid. Any other kind returns true without looking at doc.
bool documentoValido(const QString& doc, const QString& tipo, QString* erroCPFouCNPJ)
{
    int tamanho = 0;
    if (tipo == QLatin1String("1")) {
        tamanho = 14;
        if (erroCPFouCNPJ)
            *erroCPFouCNPJ = QStringLiteral("CNPJ");
    } else if (tipo == QLatin1String("2")) {
        tamanho = 11;
        if (erroCPFouCNPJ)
            *erroCPFouCNPJ = QStringLiteral("CPF");
    } else {
        return true;
    }

    // The usual separators are dropped and lower-case letters read as upper case; a CPF is
    // digits only, a CNPJ digits and letters A to Z; anything else spoils the number.
    const QString limpo = documentoLimpo(doc);
    if (limpo.isEmpty())
        return true;   // nothing typed but the mask
    // Characters are checked before length, so a letter in a CPF fails here whatever its length.
    for (const QChar c : limpo)
        if (!ehDigito(c) && !(tamanho == 14 && ehLetra(c)))
            return false;
    if (limpo.size() != tamanho)
        return false;
    // Numbers made of one repeated character are refused; "11111111111" would otherwise pass the
    // CPF check digits, both of which come out 1.
    if (std::all_of(limpo.begin(), limpo.end(), [&](QChar c) { return c == limpo.front(); }))
        return false;
    return tamanho == 11 ? cpfValido(limpo) : cnpjValido(limpo);
}
