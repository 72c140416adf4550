/*
 * Reduces a tax number to its identifier, checks that identifier against a field's width and its
 * allowed characters, phrases the log entry and its remedy for a fault, and writes the fixed-width
 * field. falhaDocumento and RetDocumento both read the document through documentoLimpo, so the
 * text that is checked is the text that is written. RetDocumento also strips control characters
 * before cleaning, while falhaDocumento does not.
 */
#include "generation/Documento.h"

#include "comum/Funcoes.h"

#include <algorithm>

QString documentoLimpo(const QString& documento)
{
    QString r;
    r.reserve(documento.size());
    for (const QChar c : documento) {
        const char16_t u = c.unicode();
        if (u == u' ' || u == u'.' || u == u'/' || u == u'-' || u == u'_')
            continue;
        // Only ASCII a to z are raised; accented letters pass unchanged and then fail
        // falhaDocumento. "12.345.678/0001-90" gives "12345678000190".
        r += (u >= u'a' && u <= u'z') ? QChar(char16_t(u - u'a' + u'A')) : c;
    }
    return r;
}

FalhaDocumento falhaDocumento(const QString& documento, int tamanho)
{
    const QString limpo = documentoLimpo(documento);
    // The characters are checked before the length, so a document with both faults reports
    // Caractere.
    for (const QChar c : limpo)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z')))
            return FalhaDocumento::Caractere;
    // A length equal to the field is no fault: 14 characters in a field of 14 give Nenhuma.
    return limpo.size() > tamanho ? FalhaDocumento::Tamanho : FalhaDocumento::Nenhuma;
}

QString descricaoFalhaDocumento(FalhaDocumento falha, const QString& documento, const QString& campo, int tamanho)
{
    const QString visivel = TextoVisivel(documento.trimmed());
    if (falha == FalhaDocumento::Tamanho)
        return QStringLiteral("CNPJ/CPF \"%1\" DO CAMPO %2 TEM %3 CARACTERES E O CAMPO, %4; O ARQUIVO TERIA OUTRO "
                              "DOCUMENTO.")
            .arg(visivel, campo, QString::number(documentoLimpo(documento).size()), QString::number(tamanho));
    // Each offending character is listed once, in the order it first appears.
    QString estranhos;
    for (const QChar c : documentoLimpo(documento))
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z')) && !estranhos.contains(c))
            estranhos += c;
    return QStringLiteral("CNPJ/CPF \"%1\" DO CAMPO %2 TEM CARACTERE QUE NÃO É DÍGITO NEM LETRA (%3); O ARQUIVO "
                          "TERIA OUTRO DOCUMENTO.")
        .arg(visivel, campo, TextoVisivel(estranhos));
}

QString resolverFalhaDocumento(const QString& documento, const QString& onde)
{
    return QStringLiteral("CORRIJA O CNPJ/CPF \"%1\" %2: SÓ DÍGITOS, LETRAS DE A A Z E OS SEPARADORES . / - _ "
                          "SÃO ACEITOS, E O NÚMERO TEM 14 POSIÇÕES (CNPJ) OU 11 (CPF).")
        .arg(TextoVisivel(documento.trimmed()), onde);
}

bool cnpjBemFormado(QStringView v)
{
    const auto digito = [](QChar c) { return c >= u'0' && c <= u'9'; };
    // The last two positions must be digits, so a 14-digit CNPJ passes. Lower-case letters fail,
    // because this check does not clean the text.
    if (v.size() != 14 || !digito(v[12]) || !digito(v[13]))
        return false;
    return std::all_of(v.begin(), v.begin() + 12, [&](QChar c) { return digito(c) || (c >= u'A' && c <= u'Z'); });
}

// The identifier is cut to the width before the zeros are added, so a longer one loses its
// rightmost characters; falhaDocumento reports that case as Tamanho.
QString RetDocumento(const QString& documento, int tamanho)
{
    // one column per character, as every other field
    return ZeroEsquerda(documentoLimpo(SemControles(documento)).left(tamanho), tamanho);
}
