/*
 * Lists the unbalanced months of a demonstration database by running one grouped query and turning
 * each result row into a line of text.
 */
#include "PartidasDemo.h"

#include "database/Dataset.h"

QStringList mesesDesequilibrados(Conexao& c)
{
    ClientDataSet ds(&c);
    // Groups by entity, month and file kind: IE 0 or 1 is opening, 32 and above is closing,
    // anything else is monthly. HAVING keeps only the groups whose debit and credit sums differ,
    // with null amounts counted as zero.
    ds.open(QStringLiteral(
        "SELECT A.UG, EXTRACT(MONTH FROM A.DATAE) AS MES, "
        "CASE WHEN A.IE IN (0,1) THEN 'inicial' WHEN A.IE >= 32 THEN 'final' ELSE 'mensal' END AS ARQUIVO, "
        "SUM(COALESCE(A.DEBIT,0)) - SUM(COALESCE(A.CREDI,0)) AS DIFERENCA "
        "FROM CONDIA_TCE A GROUP BY 1, 2, 3 HAVING SUM(COALESCE(A.DEBIT,0)) <> SUM(COALESCE(A.CREDI,0)) "
        "ORDER BY 1, 2, 3"));
    QStringList r;
    for (ds.first(); !ds.eof(); ds.next())
        r << QStringLiteral("entidade %1, mês %2, %3: débitos - créditos = %4")
                 .arg(ds.texto(QStringLiteral("UG")), ds.texto(QStringLiteral("MES")),
                      ds.texto(QStringLiteral("ARQUIVO")), ds.texto(QStringLiteral("DIFERENCA")));
    return r;
}
