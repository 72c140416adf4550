/*
 * Holds a revenue list supplied by the caller in CdsReceitaTCE and narrows it with a
 * case-sensitive substring filter on RECEITA or NOME; a blank search text clears the filter.
 */
#include "reference/dados/DmPesqRec.h"

TdmPesqRec::TdmPesqRec(Conexao* conexao)
    : TdmBase(conexao), CdsReceitaTCE({QStringLiteral("RECEITA"), QStringLiteral("NOME"), QStringLiteral("NIVEL"),
                                       QStringLiteral("REC_SUPERIOR")})
{
}

void TdmPesqRec::preencher(const std::vector<QStringList>& linhas)
{
    CdsReceitaTCE.carregar(linhas);
}

void TdmPesqRec::filtrar(const QString& texto)
{
    if (texto.trimmed().isEmpty()) {
        CdsReceitaTCE.setFiltro({});
        return;
    }
    // The text is captured by value, so the filter stays valid after this call returns.
    CdsReceitaTCE.setFiltro([texto](const ConjuntoAlteravel& c, int i) {
        return c.valorInterno(i, QStringLiteral("RECEITA")).contains(texto, Qt::CaseSensitive) ||
               c.valorInterno(i, QStringLiteral("NOME")).contains(texto, Qt::CaseSensitive);
    });
}
