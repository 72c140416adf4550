#include "generation/Layout.h"

QString montarLinha(const Layout& layout, const TdmGerar& dm)
{
    QString linha;
    for (const CampoLayout& c : layout) {
        const QString v = c.valor(dm);
        linha += c.tipo == QLatin1String("-") ? v : TdmGerar::Ret(c.tipo, v, c.tamanho);
    }
    return linha;
}

int larguraLayout(const Layout& layout)
{
    int total = 0;
    for (const CampoLayout& c : layout)
        total += c.tamanho;
    return total;
}
