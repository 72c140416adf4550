/*
 * Checks the yearly database against a fixed list of two recommended indexes and words a notice
 * for each one it lacks. indicesAusentes reads the columns of every active index from the Firebird
 * system tables, then matches each recommended entry by table and leading columns. comandoCriacao
 * and avisoIndiceAusente only format text from an entry.
 */
#include "database/IndicesRecomendados.h"

#include "database/Dataset.h"

#include <QStringList>

const std::vector<IndiceRecomendado>& indicesRecomendados()
{
    // Built on the first call; the returned reference stays valid for the rest of the program.
    static const std::vector<IndiceRecomendado> t = {
        {QStringLiteral("IDX_CADCONV_NUMCONV_ANO"),
         QStringLiteral("CADCONV"),
         {QStringLiteral("NUMCONV"), QStringLiteral("ANO")},
         QStringLiteral("a consulta do movimento contábil detalhado (MOVCONDETALHE), que liga cada lançamento ao "
                        "seu convênio pelo número e pelo ano")},
        {QStringLiteral("IDX_CONDIA_TCE_IE_DATAE"),
         QStringLiteral("CONDIA_TCE"),
         {QStringLiteral("IE"), QStringLiteral("DATAE")},
         QStringLiteral("as consultas dos saldos inicial e final do mês (MOVCONINICIAL e MOVCONFINAL), que leem "
                        "só os lançamentos de abertura e de encerramento do mês")},
    };
    return t;
}

std::vector<IndiceRecomendado> indicesAusentes(Conexao& conexao)
{
    // the columns of every index of the tables named, in their order
    ClientDataSet ds(&conexao);
    // Inactive indexes are left out, so they count as absent. Ordering by field position keeps
    // each index's columns in key order, which the prefix test below relies on.
    ds.open(QStringLiteral("SELECT TRIM(I.RDB$RELATION_NAME) AS TABELA, TRIM(I.RDB$INDEX_NAME) AS INDICE, "
                           "TRIM(S.RDB$FIELD_NAME) AS COLUNA FROM RDB$INDICES I "
                           "INNER JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
                           "WHERE COALESCE(I.RDB$INDEX_INACTIVE, 0) = 0 "
                           "ORDER BY I.RDB$RELATION_NAME, I.RDB$INDEX_NAME, S.RDB$FIELD_POSITION"));
    // The key joins table and index with '|' so that the loop below can read the table back with
    // section().
    QHash<QString, QStringList> colunasDoIndice;   // "TABELA|INDICE" -> columns
    for (ds.first(); !ds.eof(); ds.next())
        colunasDoIndice[ds.texto(QStringLiteral("TABELA")).trimmed() + QLatin1Char('|') +
                        ds.texto(QStringLiteral("INDICE")).trimmed()]
            << ds.texto(QStringLiteral("COLUNA")).trimmed();

    std::vector<IndiceRecomendado> r;
    for (const IndiceRecomendado& i : indicesRecomendados()) {
        bool existe = false;
        // Any index of the table counts, whatever its name, when its first columns equal the
        // recommended ones. An index on (NUMCONV, ANO, X) satisfies IDX_CADCONV_NUMCONV_ANO; one
        // on (ANO, NUMCONV) does not. A shorter index yields fewer columns from mid(), so the
        // comparison fails.
        for (auto it = colunasDoIndice.cbegin(); it != colunasDoIndice.cend() && !existe; ++it)
            existe = it.key().section(QLatin1Char('|'), 0, 0) == i.tabela &&
                     it.value().mid(0, int(i.colunas.size())) == i.colunas;
        if (!existe)
            r.push_back(i);
    }
    return r;
}

QString comandoCriacao(const IndiceRecomendado& indice)
{
    return QStringLiteral("CREATE INDEX %1 ON %2 (%3);").arg(indice.nome, indice.tabela, indice.colunas.join(", "));
}

QString avisoIndiceAusente(const IndiceRecomendado& indice)
{
    // The CREATE statement already ends in ';' and COMMIT; follows it, so the notice holds a
    // complete script.
    return QStringLiteral("AVISO: falta no banco do exercício o índice %1 da tabela %2 (%3), que acelera %4. "
                          "A geração funciona sem ele, só mais devagar. Para criá-lo, com o sistema fechado em "
                          "todas as estações, o administrador do banco executa: %5 COMMIT;")
        .arg(indice.nome, indice.tabela, indice.colunas.join(QStringLiteral(", ")), indice.serve,
             comandoCriacao(indice));
}
