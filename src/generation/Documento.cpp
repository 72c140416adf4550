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
        r += (u >= u'a' && u <= u'z') ? QChar(char16_t(u - u'a' + u'A')) : c;
    }
    return r;
}

bool cnpjBemFormado(QStringView v)
{
    const auto digito = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (v.size() != 14 || !digito(v[12]) || !digito(v[13]))
        return false;
    return std::all_of(v.begin(), v.begin() + 12, [&](QChar c) { return digito(c) || (c >= u'A' && c <= u'Z'); });
}

QString RetDocumento(const QString& documento, int tamanho)
{
    // one column per character, as every other field
    return ZeroEsquerda(documentoLimpo(SemControles(documento)).left(tamanho), tamanho);
}
