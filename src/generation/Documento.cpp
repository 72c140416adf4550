#include "generation/Documento.h"

#include "comum/Funcoes.h"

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

QString RetDocumento(const QString& documento, int tamanho)
{
    // one column per character, as every other field
    return ZeroEsquerda(documentoLimpo(SemControles(documento)).left(tamanho), tamanho);
}
