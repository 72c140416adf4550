// Budget execution files. Each kind: its query, its layout in the court's field order, its
// checks; the walking is the common pattern of Comum. Every name, link and lookup a line needs
// is joined into the kind's own query, so no statement runs per row.

#include "filekinds/Execucao.h"

#include "database/Dataset.h"

using enum TipoRet;

namespace {

// The supplier type: '2' company, '1' person, '3' anything else.
QString tipoFornecedor(const QString& alias)
{
    // Each %1 is replaced by the alias, since QString::arg fills every occurrence of the lowest
    // marker. For alias C, a CODTIP of '01' gives '2', '02' gives '1', and any other code, NULL
    // included, gives '3'.
    return QStringLiteral("CASE WHEN %1.CODTIP = '01' THEN '2' WHEN %1.CODTIP = '02' THEN '1' ELSE '3' END").arg(alias);
}

// The court's commitment type of a suite type: ordinary (and advance) 1, estimated 2, global 3.
QString tipoEmpenho(const QString& coluna, const QString& outro)
{
    // The column text fills every %1. The fallback goes into %2 as raw SQL, so callers pass a
    // quoted literal such as "'1'". With column A.TPEM and fallback '1', 'AD' yields '1', 'GL'
    // yields '3', and an unlisted code such as 'XX' yields the fallback '1'.
    return QStringLiteral("CASE WHEN %1 IN ('OR', 'AD') THEN '1' WHEN %1 = 'ES' THEN '2' "
                          "WHEN %1 = 'GL' THEN '3' ELSE %2 END")
        .arg(coluna, outro);
}

// The text of a check that names the row's commitment.
TextoLinha ondeEmpenho()
{
    // The lambda captures nothing, so each call hands back an independent callable that reads only
    // the row it is given. It is evaluated per row when a check fails, not when the rule is built.
    return [](const Linha& l) {
        // The row's EMPENHO text goes between the shared message head and a closing parenthesis.
        // An empty EMPENHO column still yields the head followed directly by ")".
        return msgExecucao::resolverEmpenho + l.texto(QStringLiteral("EMPENHO")) + QStringLiteral(")");
    };
}

}   // namespace

// ================================================================ commitments

// ---------------------------------------------------------------- EMPENHO

QString sqlEMPENHO(const VisaoExecucao& ex)
{
    // An annulment entry that reaches this file takes the type of the commitment it refers to.
    const QString tipoAnulado =
        QStringLiteral("(SELECT %1 FROM DESPES DES INNER JOIN DESDIS DESD ON DESD.FICHA = DES.FICHA "
                       "WHERE DES.PKEMP = A.PKEMPA AND DES.VADEM > 0 AND DESD.EXTRA = 'N')")
            .arg(tipoEmpenho(QStringLiteral("DES.TPEM"), QStringLiteral("'1'")));
    // Annulment entries ('AN', 'DA') take their type from a correlated subquery on the commitment
    // named by A.PKEMPA, restricted to positive, budgetary entries. Every other entry maps its own
    // A.TPEM. Both branches fall back to '1' for unlisted codes. The scalar subquery relies on
    // that filter matching at most one row.
    const QString tipo = QStringLiteral("CASE WHEN A.TPEM IN ('AN', 'DA') THEN %1 ELSE %2 END")
                             .arg(tipoAnulado, tipoEmpenho(QStringLiteral("A.TPEM"), QStringLiteral("'1'")));
    // The %1–%4 markers are filled in one multi-argument arg call, which does not rescan the
    // inserted text. The LIKE patterns '%DISPEN%' and '3211%' are also left alone, because only %
    // followed by a digit is a marker. DECORRENTE_CONTRATO: without a contract it is '2'. With a
    // contract but no agreement, E.EMPRESA is NULL, the inner comparison is unknown and the CASE
    // falls to '1'. Only a differing agreement company gives '3'.
    return QStringLiteral("SELECT B.EMPRESA, B.FUNCAO, B.SUBFUNCAO, B.PROGRAMA, B.PROJATIV, B.FONCODIGO, "
                          "EXTRACT(YEAR FROM A.DATAE) AS ANO_EMPENHO, %1 AS UNIDADE, %2 AS EMPENHO, "
                          "A.CATEGORIA, A.GRUPO, A.MODALIDADE, A.ELEMENTO, A.DESDOBRO, A.VADEM, "
                          "CAST(SUBSTRING(A.PRODU FROM 1 FOR 254) AS VARCHAR(254)) AS HISTO, "
                          "%3 AS TIPO_EMPENHO, A.DATAE, %4 AS TIPO_FORNEC, C.NOME, C.INSMF AS DOC, "
                          "PA.TIPO AS TIPO_PROJATIV, CA.NOME AS NOME_DESDOBRO, 'S' AS PRESTACAO, "
                          "CASE WHEN A.FOLHA_CTRL_ID IS NOT NULL THEN 'S' ELSE 'N' END AS EMPENHO_FOLHA, "
                          "CASE WHEN E.CONVENIO IS NOT NULL THEN '1' WHEN A.TRANSFENTIDADE IS NOT NULL THEN '2' "
                          "ELSE '3' END AS DECORRENTE_TRANSF_VOLUNT, "
                          "CASE WHEN ((A.LICIT LIKE '%DISPEN%') OR (A.LICIT LIKE '%INEXIGIBILIDADE%')) THEN '3' "
                          "WHEN A.NUMLIC IS NOT NULL THEN '2' ELSE '1' END AS DECORRENTE_LICITACAO, "
                          "CASE WHEN A.CONTRATO IS NOT NULL THEN "
                          "CASE WHEN B.EMPRESA <> E.EMPRESA THEN '3' ELSE '1' END "
                          "ELSE '2' END AS DECORRENTE_CONTRATO "
                          "FROM DESPES A "
                          "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                          "INNER JOIN DESFOR C ON C.CODIF = A.CODIF "
                          "LEFT JOIN CADCONV E ON E.CONVENIO = A.CONVENIO "
                          "LEFT JOIN TABPROJATIV PA ON PA.PROJATIV = B.PROJATIV "
                          "LEFT JOIN TABCATEC CA ON CA.CATEC = COALESCE(A.CATEC_ANT, A.CATEC) "
                          "WHERE B.EXTRA = 'N' AND COALESCE(A.REFORCO, 'N') = 'N' AND ")
               .arg(unidadePartes(QStringLiteral("B")), numeroEmpenho(QStringLiteral("A")), tipo,
                    tipoFornecedor(QStringLiteral("C"))) +
           mesAno(QStringLiteral("A.DATAE"), ex) + QStringLiteral("AND A.VADEM > 0 AND A.TPEM <> 'RD' AND ") +
           filtroEmpresa(QStringLiteral("B.EMPRESA"), ex);
}

// The static local is built on the first call and the same reference is returned afterwards. Entry
// order is output order, and each col() name must match an alias of sqlEMPENHO. The query's
// EMPRESA, FONCODIGO-check and TIPO columns are read here or by the rules; EMPRESA is not written
// by this layout.
const Layout& layoutEMPENHO()
{
    // clang-format off
    static const Layout l = {
        {N,     3, "SUBFUNCAO",                campo::col("SUBFUNCAO")},
        {N,     4, "ANO_EMPENHO",              campo::col("ANO_EMPENHO")},
        {N,     6, "UNIDADE",                  campo::col("UNIDADE")},
        {S,    10, "EMPENHO",                  campo::col("EMPENHO")},
        {N,     1, "CATEGORIA",                campo::col("CATEGORIA")},
        {N,     1, "GRUPO",                    campo::col("GRUPO")},
        {N,     2, "MODALIDADE",               campo::col("MODALIDADE")},
        {N,     2, "ELEMENTO",                 campo::col("ELEMENTO")},
        {N,    10, "FONCODIGO",                campo::col("FONCODIGO")},
        {N,     7, "PROJATIV",                 campo::col("PROJATIV")},
        {S,    10, "brancos (11)",             campo::branco()},
        {N,     4, "zeros",                    campo::branco()},
        {V,    16, "VADEM",                    campo::col("VADEM")},
        {C,   640, "HISTO",                    campo::col("HISTO")},
        {N,     1, "TIPO_EMPENHO",             campo::col("TIPO_EMPENHO")},
        {D,     8, "DATAE",                    campo::col("DATAE"), PapelCampo::DataDoMes},
        {S,    18, "brancos (17)",             campo::branco()},
        {S,    16, "brancos (18)",             campo::branco()},
        {S,     8, "brancos (19)",             campo::branco()},
        {N,     1, "TIPO_FORNEC",              campo::col("TIPO_FORNEC"), PapelCampo::TipoPessoa},
        {C,    50, "NOME",                     campo::col("NOME")},
        {Doc,  14, "DOC",                      campo::col("DOC"), PapelCampo::CpfOuCnpj},
        {S,    34, "brancos (23)",             campo::branco()},
        {S,    16, "brancos (24)",             campo::branco()},
        {S,    33, "brancos (25)",             campo::branco()},
        {N,     1, "TIPO_PROJATIV",            campo::col("TIPO_PROJATIV")},
        {N,     1, "PRESTACAO",                campo::col("PRESTACAO"), PapelCampo::SimNao},
        {S,    16, "brancos (28)",             campo::branco()},
        {N,     4, "PROGRAMA",                 campo::col("PROGRAMA")},
        {N,     2, "DESDOBRO",                 campo::col("DESDOBRO")},
        {N,     2, "FUNCAO",                   campo::col("FUNCAO")},
        {C,   150, "NOME_DESDOBRO",            campo::col("NOME_DESDOBRO")},
        {N,     1, "EMPENHO_FOLHA",            campo::col("EMPENHO_FOLHA"), PapelCampo::SimNao},
        {N,     1, "DECORRENTE_TRANSF_VOLUNT", campo::col("DECORRENTE_TRANSF_VOLUNT")},
        {N,     1, "DECORRENTE_LICITACAO",     campo::col("DECORRENTE_LICITACAO")},
        {N,     1, "DECORRENTE_CONTRATO",      campo::col("DECORRENTE_CONTRATO")},
    };
    // clang-format on
    return l;
}

// Assigning to r.antes replaces whatever that list held, leaving exactly one check. An empty
// FONCODIGO reports fonteVazia, with the location text built from the row's EMPENHO by
// ondeEmpenho.
void regrasEMPENHO(RegrasLinha& r)
{
    // The three parts are the test, the message and the per-row location text, in that order
    // inside the brace initializer.
    r.antes = {{colunaVazia(QStringLiteral("FONCODIGO")), msgExecucao::fonteVazia, ondeEmpenho()}};
}

// ---------------------------------------------------------------- ESTORNOEMPENHO

QString sqlESTORNOEMPENHO(const VisaoExecucao& ex)
{
    // Only negative annulment entries are read. The original commitment C is a LEFT JOIN, so an
    // annulment without one still appears: its number falls back through NEMPG_XML and NEMPG to
    // the annulment's own NEMPG. LIQUIDADA then comes out 'N', because C.PKEMP is NULL and EXISTS
    // finds nothing. VALOR is negated, so a VADEM of -150.00 is reported as 150.00.
    return QStringLiteral("SELECT B.EMPRESA, EXTRACT(YEAR FROM A.DATAE) AS ANO_EMPENHO, %1 AS UNIDADE, "
                          "COALESCE(C.NEMPG_XML, C.NEMPG, A.NEMPG) AS EMPENHO, A.PKEMP AS NUMESTORNO, "
                          "A.DATAE AS DT_ESTORNO, A.VADEM * -1 AS VALOR, "
                          "CAST(SUBSTRING(A.PRODU FROM 1 FOR 120) AS VARCHAR(120)) AS MOTIVO, "
                          "CASE WHEN EXISTS (SELECT 1 FROM VIEWLIQ V WHERE V.PKEMP = C.PKEMP AND V.VADEM > 0) "
                          "THEN 'S' ELSE 'N' END AS LIQUIDADA "
                          "FROM DESPES A "
                          "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                          "LEFT JOIN DESPES C ON C.PKEMP = A.PKEMPA "
                          "WHERE B.EXTRA = 'N' AND A.TPEM IN ('AN', 'DA') AND A.VADEM < 0 AND ")
               .arg(unidadePartes(QStringLiteral("B"))) +
           mesAno(QStringLiteral("A.DATAE"), ex) + QStringLiteral("AND ") +
           filtroEmpresa(QStringLiteral("B.EMPRESA"), ex);
}

// Rows open with the fixed "00000" of width 5. MOTIVO is truncated to 120 characters by the query,
// matching this field's width.
const Layout& layoutESTORNOEMPENHO()
{
    // clang-format off
    static const Layout l = {
        {Literal,   5, "constante 00000", campo::fixo(QStringLiteral("00000"))},
        {N,         4, "ANO_EMPENHO",     campo::col("ANO_EMPENHO")},
        {N,         6, "UNIDADE",         campo::col("UNIDADE")},
        {S,        10, "EMPENHO",         campo::col("EMPENHO")},
        {N,         6, "NUMESTORNO",      campo::col("NUMESTORNO")},
        {D,         8, "DT_ESTORNO",      campo::col("DT_ESTORNO")},
        {V,        16, "VALOR",           campo::col("VALOR")},
        // a line break of the description would split the record
        {S,       120, "MOTIVO",          campo::texto("MOTIVO")},
        {S,         1, "LIQUIDADA",       campo::col("LIQUIDADA")},
    };
    // clang-format on
    return l;
}

// ---------------------------------------------------------------- REFORCOEMPENHO

QString sqlREFORCOEMPENHO(const VisaoExecucao& ex)
{
    // Reinforcements are joined to their original through PKEMPA with an INNER JOIN, so a
    // reinforcement without an original is dropped. ANO_EMPENHO is the original's year, not the
    // reinforcement's. TABEMPRESA and DESFOR add no column; they only remove rows lacking a
    // company or supplier. Entries sharing all seven grouped values are summed: two of 100 and 50
    // give one row of 150.
    return QStringLiteral("SELECT B.EMPRESA, %1 AS NEMPG, %2 AS NEMPG_REFORCO, B.FONCODIGO, %3 AS UNIDADE, A.DATAE, "
                          "EXTRACT(YEAR FROM ORIG.DATAE) AS ANO_EMPENHO, SUM(A.VADEM) AS VADEM "
                          "FROM DESPES A "
                          "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                          "INNER JOIN TABEMPRESA ENT ON ENT.EMPRESA = B.EMPRESA "
                          "INNER JOIN DESFOR C ON C.CODIF = A.CODIF "
                          "INNER JOIN DESPES ORIG ON ORIG.PKEMP = A.PKEMPA "
                          "WHERE (A.VADEM > 0) AND (B.EXTRA = 'N') AND (A.REFORCO = 'S') AND ")
               .arg(numeroEmpenho(QStringLiteral("ORIG")), numeroEmpenho(QStringLiteral("A")),
                    unidadePartes(QStringLiteral("B"))) +
           mesAno(QStringLiteral("A.DATAE"), ex) + QStringLiteral("AND ") +
           filtroEmpresa(QStringLiteral("B.EMPRESA"), ex) + QStringLiteral("GROUP BY 1, 2, 3, 4, 5, 6, 7");
}

// The query's EMPRESA is not written. Both commitment numbers come from numeroEmpenho, applied to
// the original (NEMPG) and to the reinforcement (NEMPG_REFORCO).
const Layout& layoutREFORCOEMPENHO()
{
    // clang-format off
    static const Layout l = {
        {N,  6, "UNIDADE",       campo::col("UNIDADE")},
        {S, 10, "NEMPG",         campo::col("NEMPG")},
        {N,  4, "ANO_EMPENHO",   campo::col("ANO_EMPENHO")},
        {S, 10, "NEMPG_REFORCO", campo::col("NEMPG_REFORCO")},
        {D,  8, "DATAE",         campo::col("DATAE")},
        {N, 10, "FONCODIGO",     campo::col("FONCODIGO")},
        {V, 16, "VADEM",         campo::col("VADEM")},
    };
    // clang-format on
    return l;
}

// ---------------------------------------------------------------- EMPENHOUNIDADE

QString sqlEMPENHOUNIDADE(const VisaoExecucao& ex)
{
    // Education of a unit counts by subfunction 12.361 or 12.362 only where the unit does not
    // carry both.
    const QString temSub = QStringLiteral(
        "EXISTS (SELECT 1 FROM DESDIS Z WHERE Z.CODLO = B.CODLO AND Z.FUNCAO || '.' || Z.SUBFUNCAO = '%1')");
    // This is the SQL text of the function.subfunction pair, put in every %1 of the filter below.
    // FUNCAO '12' and SUBFUNCAO '361' compare as '12.361'. temSub applies the same pattern to any
    // allocation Z of the same unit.
    const QString fs = QStringLiteral("B.FUNCAO || '.' || B.SUBFUNCAO");
    // Example: a unit with allocations in both 12.361 and 12.362 is excluded by both branches. A
    // unit with only 12.361 passes the first branch. Functions 10 and 06 and subfunction 12.366
    // always pass. UNIDADE and UNIDADE_BENEFICIADA are the same CODLO. DISTINCT merges identical
    // rows, and ORDER BY 3 sorts by commitment number. The final literal follows %4 with no space,
    // so the company filter text must end in whitespace.
    return QStringLiteral("SELECT DISTINCT B.EMPRESA, B.CODLO AS UNIDADE, %1 AS EMPENHO, "
                          "EXTRACT(YEAR FROM A.DATAE) AS ANO_EMPENHO, B.CODLO AS UNIDADE_BENEFICIADA, A.VADEM AS VALOR "
                          "FROM DESPES A "
                          "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                          "WHERE B.EXTRA = 'N' AND COALESCE(A.REFORCO, 'N') = 'N' AND ")
               .arg(numeroEmpenho(QStringLiteral("A"))) +
           mesAno(QStringLiteral("A.DATAE"), ex) +
           QStringLiteral("AND A.VADEM > 0 AND A.TPEM <> 'RD' AND ("
                          "B.FUNCAO = '10' "
                          "OR (%1 = '12.361' AND NOT %2) "
                          "OR (%1 = '12.362' AND NOT %3) "
                          "OR %1 = '12.366' "
                          "OR B.FUNCAO = '06') AND %4"
                          "ORDER BY 3")
               .arg(fs, temSub.arg(QStringLiteral("12.362")), temSub.arg(QStringLiteral("12.361")),
                    filtroEmpresa(QStringLiteral("B.EMPRESA"), ex));
}

// The same unit code is written twice: as a 6-wide N field and as a 10-wide S field named
// UNIDADE_BENEFICIADA.
const Layout& layoutEMPENHOUNIDADE()
{
    // clang-format off
    static const Layout l = {
        {N,  6, "UNIDADE",             campo::col("UNIDADE")},
        {S, 10, "EMPENHO",             campo::col("EMPENHO")},
        {N,  4, "ANO_EMPENHO",         campo::col("ANO_EMPENHO")},
        {S, 10, "UNIDADE_BENEFICIADA", campo::col("UNIDADE_BENEFICIADA")},
        {V, 16, "VALOR",               campo::col("VALOR")},
    };
    // clang-format on
    return l;
}

// ================================================================ liquidations and invoices

namespace {

// Budgetary allocations, and the extra-budgetary ones of accounts 3211.
const QString kDotacaoLiquidacao = QStringLiteral("(C.EXTRA = 'N' OR (C.EXTRA = 'S' AND C.BALCO LIKE '3211%')) ");

// The invoices of the liquidations (L) of the month, with their commitment (E), allocation (C)
// and supplier (D); invoices numbered "000000000000" are never reported.
QString deNotas(const VisaoExecucao& ex)
{
    // Shared FROM and WHERE of the three invoice files. The month is taken from the liquidation
    // date L.DATAE, not the invoice date. TABEMPRESA only removes rows. Callers append conditions
    // starting with "AND", and their select lists rely on the aliases A, C, D, E and L. Without a
    // further sign filter, both positive and negative invoice entries pass.
    return QStringLiteral("FROM NOTA A "
                          "INNER JOIN VIEWLIQ L ON L.PKEMP = A.PKEMP AND L.NUMSUB = A.NUMSUB "
                          "INNER JOIN DESPES E ON E.PKEMP = L.PKEMP "
                          "INNER JOIN DESDIS C ON C.FICHA = E.FICHA "
                          "INNER JOIN TABEMPRESA ENT ON ENT.EMPRESA = C.EMPRESA "
                          "INNER JOIN DESFOR D ON D.CODIF = E.CODIF "
                          "WHERE ") +
           mesAno(QStringLiteral("L.DATAE"), ex) + QStringLiteral("AND ") + kDotacaoLiquidacao +
           QStringLiteral("AND (A.NOTA <> '000000000000') AND ") + filtroEmpresa(QStringLiteral("C.EMPRESA"), ex);
}

// The invoice type: goods (elements 30, 32, 52) 1, services 2.
const QString kTipoNota = QStringLiteral(
    "CASE WHEN COALESCE(NULLIF(SUBSTRING(E.CATEC_ANT FROM 8 FOR 2), ''), C.ELEMENTO) IN ('30', '32', '52') "
    "THEN '1' ELSE '2' END AS TIPO_NOTA");

}   // namespace

// ---------------------------------------------------------------- LIQUIDACAO

QString sqlLIQUIDACAO(const VisaoExecucao& ex)
{
    // Liquidations are taken from VIEWLIQ with positive values. The unit prefers the commitment's
    // CODLO_ANT over the allocation's CODLO. TIPO_LIQ is '2' only for extra-budgetary 3211
    // allocations whose RPROC is 'N'; budgetary ones give '1'. Entries sharing all seven grouped
    // values, such as two parts of one NUMSUB on one day, are summed.
    return QStringLiteral("SELECT C.EMPRESA, EXTRACT(YEAR FROM B.DATAE) AS ANO_EMPENHO, "
                          "COALESCE(B.CODLO_ANT, C.CODLO) AS UNIDADE, %1 AS NEMPG, A.NUMSUB, A.DATAE, "
                          "CASE WHEN (C.EXTRA = 'S' AND C.BALCO LIKE '3211%' AND C.RPROC = 'N') THEN '2' ELSE '1' END "
                          "AS TIPO_LIQ, SUM(A.VADEM) AS VALOR "
                          "FROM VIEWLIQ A "
                          "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
                          "INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
                          "WHERE ")
               .arg(numeroEmpenho(QStringLiteral("B"))) +
           mesAno(QStringLiteral("A.DATAE"), ex) + QStringLiteral("AND ") + kDotacaoLiquidacao +
           QStringLiteral("AND A.VADEM > 0 AND ") + filtroEmpresa(QStringLiteral("C.EMPRESA"), ex) +
           QStringLiteral("GROUP BY 1, 2, 3, 4, 5, 6, 7");
}

// Rows open with the fixed "00000", and NUMSUB comes last, after eight blanks. DATAE carries the
// DataDoMes role, like the commitment date of EMPENHO.
const Layout& layoutLIQUIDACAO()
{
    // clang-format off
    static const Layout l = {
        {Literal,  5, "constante 00000", campo::fixo(QStringLiteral("00000"))},
        {N,        4, "ANO_EMPENHO",     campo::col("ANO_EMPENHO")},
        {N,        6, "UNIDADE",         campo::col("UNIDADE")},
        {S,       10, "NEMPG",           campo::col("NEMPG")},
        {D,        8, "DATAE",           campo::col("DATAE"), PapelCampo::DataDoMes},
        {V,       16, "VALOR",           campo::col("VALOR")},
        {N,        1, "TIPO_LIQ",        campo::col("TIPO_LIQ")},
        {S,        8, "brancos",         campo::branco()},
        {N,        5, "NUMSUB",          campo::col("NUMSUB")},
    };
    // clang-format on
    return l;
}

// ---------------------------------------------------------------- ANULACAOLIQUIDACAO

QString sqlANULACAOLIQUIDACAO(const VisaoExecucao& ex)
{
    // Negative liquidation entries of budgetary allocations only; the 3211 exception of
    // kDotacaoLiquidacao is not applied here. LIQORIG is the NUMSUB of the same commitment's entry
    // whose NUMSUBA equals the annulment's NUMSUB. Without such an entry it is NULL, and each
    // match found forms its own group. The summed value is negated: -80 is written as 80.
    return QStringLiteral("SELECT C.EMPRESA, EXTRACT(YEAR FROM B.DATAE) AS ANO_EMPENHO, "
                          "COALESCE(B.CODLO_ANT, C.CODLO) AS UNIDADE, %1 AS NEMPG, D.NUMSUB AS LIQORIG, "
                          "A.NUMSUB AS NUMANULACAO, A.DATAE, (SUM(A.VADEM) * -1) AS VALOR "
                          "FROM VIEWLIQ A "
                          "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
                          "INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
                          "LEFT JOIN VIEWLIQ D ON D.PKEMP = A.PKEMP AND D.NUMSUBA = A.NUMSUB "
                          "WHERE ")
               .arg(numeroEmpenho(QStringLiteral("B"))) +
           mesAno(QStringLiteral("A.DATAE"), ex) + QStringLiteral("AND (C.EXTRA = 'N') AND A.VADEM < 0 AND ") +
           filtroEmpresa(QStringLiteral("C.EMPRESA"), ex) + QStringLiteral("GROUP BY 1, 2, 3, 4, 5, 6, 7");
}

// The annulment's own number (NUMANULACAO) comes last, after the value. Unlike LIQUIDACAO there is
// no leading constant.
const Layout& layoutANULACAOLIQUIDACAO()
{
    // clang-format off
    static const Layout l = {
        {N,  4, "ANO_EMPENHO", campo::col("ANO_EMPENHO")},
        {N,  6, "UNIDADE",     campo::col("UNIDADE")},
        {S, 10, "NEMPG",       campo::col("NEMPG")},
        {N,  5, "LIQORIG",     campo::col("LIQORIG")},
        {D,  8, "DATAE",       campo::col("DATAE")},
        {V, 16, "VALOR",       campo::col("VALOR")},
        {N,  5, "NUMANULACAO", campo::col("NUMANULACAO")},
    };
    // clang-format on
    return l;
}

// ---------------------------------------------------------------- NOTAFISCAL

QString sqlNOTAFISCAL(const VisaoExecucao& ex)
{
    // kTipoNota already carries its alias, so it is placed bare. The fifteen grouped positions run
    // from EMPRESA to CHAVE_ESTADUAL and leave out the three sums. An invoice spread over two
    // liquidations of 300 and 200 therefore yields one row of 500. Invoice entries that differ in
    // any text column stay apart.
    return QStringLiteral(
               "SELECT C.EMPRESA, A.NOTA, A.SERIE, A.DTLAN, COALESCE(E.CODLO_ANT, C.CODLO) AS UNIDADE, "
               "%1 AS TIPO_FORNEC, D.INSMF, D.NOME, D.INEST, D.INSCIM AS INSCR_MUNICIPAL, D.CEPCI AS CIDADE, D.UF, "
               "%2, A.CHAVE_NOTA AS CHAVE_MUNICIPAL, A.NFE_CHAVE_ACESSO AS CHAVE_ESTADUAL, "
               "SUM(A.VALOR) AS VALOR, SUM(A.VLR_DESCONTO) AS DESCONTO, SUM(A.VLR_BRUTO) AS BRUTO ")
               .arg(tipoFornecedor(QStringLiteral("D")), kTipoNota) +
           deNotas(ex) + QStringLiteral("AND A.VALOR > 0 GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15");
}

// Entry order is the output order. The query's EMPRESA is not written, and competência comes from
// campo::anoMes rather than from a query column.
const Layout& layoutNOTAFISCAL()
{
    // clang-format off
    static const Layout l = {
        {N,     6, "UNIDADE",         campo::col("UNIDADE")},
        {N,    20, "NOTA",            campo::col("NOTA")},
        {N,     8, "SERIE",           campo::col("SERIE")},
        {D,     8, "DTLAN",           campo::col("DTLAN")},
        {N,     1, "TIPO_FORNEC",     campo::col("TIPO_FORNEC"), PapelCampo::TipoPessoa},
        {Doc,  14, "INSMF",           campo::col("INSMF"), PapelCampo::CpfOuCnpj},
        {S,   120, "NOME",            campo::col("NOME")},
        {N,    30, "INEST",           campo::col("INEST")},
        {S,    30, "INSCR_MUNICIPAL", campo::col("INSCR_MUNICIPAL")},
        {S,    30, "CIDADE",          campo::col("CIDADE")},
        {S,     2, "UF",              campo::col("UF")},
        // the key type: electronic access key 1, municipal key 2, none 3 (blanks count as a key)
        {N,     3, "tipo da chave",   campo::calc([](const Linha& l) {
            // The electronic key is tested first, so a row carrying both keys is typed '1'.
            if (!l.texto(QStringLiteral("CHAVE_ESTADUAL")).isEmpty())
                return QStringLiteral("1");
            // Reached only when CHAVE_ESTADUAL is empty. A municipal key such as "123" then gives
            // '2'.
            if (!l.texto(QStringLiteral("CHAVE_MUNICIPAL")).isEmpty())
                return QStringLiteral("2");
            // Both keys are empty. The N field is 3 wide, so the single digit is padded by the N
            // formatting.
            return QStringLiteral("3");
        })},
        {S,    44, "CHAVE_ESTADUAL",  campo::col("CHAVE_ESTADUAL")},
        {S,    60, "CHAVE_MUNICIPAL", campo::col("CHAVE_MUNICIPAL")},
        {V,    16, "BRUTO",           campo::col("BRUTO")},
        {V,    16, "DESCONTO",        campo::col("DESCONTO")},
        {V,    16, "VALOR",           campo::col("VALOR")},
        {N,     3, "TIPO_NOTA",       campo::col("TIPO_NOTA")},
        {N,     6, "competência",     campo::anoMes()},
    };
    // clang-format on
    return l;
}

// ---------------------------------------------------------------- CANCELAMENTONOTAFISCAL

QString sqlCANCELAMENTONOTAFISCAL(const VisaoExecucao& ex)
{
    // Negative invoice entries only. DISTINCT replaces grouping, so two cancellation entries of
    // one invoice that differ in liquidation date or motive stay two rows. The cancellation date
    // and the motive, cut to 120 characters, come from the liquidation L, not from the invoice.
    return QStringLiteral(
               "SELECT DISTINCT C.EMPRESA, A.NOTA, A.SERIE, A.DTLAN, COALESCE(E.CODLO_ANT, C.CODLO) AS UNIDADE, "
               "%1 AS TIPO_FORNEC, D.INSMF, %2, L.DATAE AS DATA_CANCELAMENTO, "
               "CAST(SUBSTRING(L.PRODU FROM 1 FOR 120) AS VARCHAR(120)) AS MOTIVO ")
               .arg(tipoFornecedor(QStringLiteral("D")), kTipoNota) +
           deNotas(ex) + QStringLiteral("AND A.VALOR < 0");
}

// Compared with NOTAFISCAL, the supplier name, keys and values are dropped, and the cancellation
// date and motive are added before the competence.
const Layout& layoutCANCELAMENTONOTAFISCAL()
{
    // clang-format off
    static const Layout l = {
        {N,     6, "UNIDADE",           campo::col("UNIDADE")},
        {N,    20, "NOTA",              campo::col("NOTA")},
        {N,     8, "SERIE",             campo::col("SERIE")},
        {D,     8, "DTLAN",             campo::col("DTLAN")},
        {N,     1, "TIPO_FORNEC",       campo::col("TIPO_FORNEC"), PapelCampo::TipoPessoa},
        {Doc,  14, "INSMF",             campo::col("INSMF"), PapelCampo::CpfOuCnpj},
        {N,     3, "TIPO_NOTA",         campo::col("TIPO_NOTA")},
        {D,     8, "DATA_CANCELAMENTO", campo::col("DATA_CANCELAMENTO")},
        // a line break of the description would split the record
        {S,   120, "MOTIVO",            campo::texto("MOTIVO")},
        {N,     6, "competência",       campo::anoMes()},
    };
    // clang-format on
    return l;
}

// ---------------------------------------------------------------- LIQUIDACAONOTAFISCAL

QString sqlLIQUIDACAONOTAFISCAL(const VisaoExecucao& ex)
{
    // No sign filter is appended after deNotas, so each distinct invoice–installment pair appears
    // whether its entries are positive or negative. ANO_EMPENHO prefers E.ANO_RESTO over the
    // commitment date's year. The unit prefers E.CODLO_ANT, falling back to the allocation's
    // unidadePartes text.
    return QStringLiteral("SELECT DISTINCT C.EMPRESA, A.NOTA, A.SERIE, A.DTLAN, "
                          "COALESCE(E.CODLO_ANT, %1) AS UNIDADE, "
                          "COALESCE(E.ANO_RESTO, EXTRACT(YEAR FROM E.DATAE)) AS ANO_EMPENHO, %2 AS EMPENHO, L.NUMSUB, "
                          "%3 AS TIPO_FORNEC, D.INSMF, %4 ")
               .arg(unidadePartes(QStringLiteral("C")), numeroEmpenho(QStringLiteral("E")),
                    tipoFornecedor(QStringLiteral("D")), kTipoNota) +
           deNotas(ex);
}

// NOTA comes first here, and UNIDADE sits after the date. EMPENHO, ANO_EMPENHO and NUMSUB tie the
// invoice to a liquidation of a commitment.
const Layout& layoutLIQUIDACAONOTAFISCAL()
{
    // clang-format off
    static const Layout l = {
        {N,   20, "NOTA",        campo::col("NOTA")},
        {N,    8, "SERIE",       campo::col("SERIE")},
        {D,    8, "DTLAN",       campo::col("DTLAN")},
        {N,    6, "UNIDADE",     campo::col("UNIDADE")},
        {N,    4, "ANO_EMPENHO", campo::col("ANO_EMPENHO")},
        {S,   10, "EMPENHO",     campo::col("EMPENHO")},
        {N,    5, "NUMSUB",      campo::col("NUMSUB")},
        {N,    1, "TIPO_FORNEC", campo::col("TIPO_FORNEC"), PapelCampo::TipoPessoa},
        {Doc, 14, "INSMF",       campo::col("INSMF"), PapelCampo::CpfOuCnpj},
        {N,    3, "TIPO_NOTA",   campo::col("TIPO_NOTA")},
        {N,    6, "competência", campo::anoMes()},
    };
    // clang-format on
    return l;
}

// ================================================================ payments and withholdings

namespace {

// The payments of the month split by bank account (R), with their commitment (A), allocation
// (B), bank account (C) and installment (D).
const QString kDePagamentos = QStringLiteral("FROM RATEIO_PAGAMENTO R "
                                             "INNER JOIN DESPES A ON A.PKEMP = R.PKEMP "
                                             "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                                             "INNER JOIN DESCON C ON C.CONTA = R.CONTA "
                                             "INNER JOIN DESSUB D ON D.PKEMP = R.PKEMP AND D.NUMSUB = R.NUMSUB ");

}   // namespace

// ---------------------------------------------------------------- PAGAMENTOMENSAL

QString sqlPAGAMENTOMENSAL(const VisaoExecucao& ex)
{
    // One row per bank account of a payment: an order of 1000 split as 600 and 400 over two
    // accounts yields two rows. VAPAG is summed over every split entry sharing all ten grouped
    // columns. Only positive splits of budgetary commitments are read, and the month is taken from
    // R.DTLAN.
    return QStringLiteral("SELECT R.EMPRESA, EXTRACT(YEAR FROM A.DATAE) AS ANO_EMPENHO, "
                          "COALESCE(A.CODLO_ANT, B.CODLO) AS UNIDADE, R.ORDPG, D.NUMLIQ, %1 AS NEMPG, R.DTLAN, "
                          "C.BANCO, C.AGENCIA, C.CONTA, SUM(R.VALOR) AS VAPAG ")
               .arg(numeroEmpenho(QStringLiteral("A"))) +
           kDePagamentos + QStringLiteral("WHERE (B.EXTRA = 'N') AND R.VALOR > 0 AND ") +
           mesAno(QStringLiteral("R.DTLAN"), ex) + QStringLiteral("AND ") +
           filtroEmpresa(QStringLiteral("R.EMPRESA"), ex) + QStringLiteral("GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10");
}

// Only the first bank slot carries data. The second to fourth slots are fixed "0" banks and
// agencies with blank accounts. DTLAN is written three times, each with the DataDoMes role.
const Layout& layoutPAGAMENTOMENSAL()
{
    // clang-format off
    static const Layout l = {
        {N,  5, "constante 0",      campo::fixo(QStringLiteral("0"))},
        {N,  4, "ANO_EMPENHO",      campo::col("ANO_EMPENHO")},
        {N,  6, "UNIDADE",          campo::col("UNIDADE")},
        {S, 10, "NEMPG",            campo::col("NEMPG")},
        {V, 16, "VAPAG",            campo::col("VAPAG")},
        {D,  8, "DTLAN (6)",        campo::col("DTLAN"), PapelCampo::DataDoMes},
        {N,  4, "BANCO",            campo::col("BANCO")},
        {N,  6, "AGENCIA",          campo::col("AGENCIA")},
        {S, 10, "CONTA",            campo::col("CONTA")},
        {N,  4, "segundo banco",    campo::fixo(QStringLiteral("0"))},
        {N,  6, "segunda agência",  campo::fixo(QStringLiteral("0"))},
        {S, 10, "segunda conta",    campo::branco()},
        {N,  4, "terceiro banco",   campo::fixo(QStringLiteral("0"))},
        {N,  6, "terceira agência", campo::fixo(QStringLiteral("0"))},
        {S, 10, "terceira conta",   campo::branco()},
        {N,  4, "quarto banco",     campo::fixo(QStringLiteral("0"))},
        {N,  6, "quarta agência",   campo::fixo(QStringLiteral("0"))},
        {S, 10, "quarta conta",     campo::branco()},
        {D,  8, "DTLAN (19)",       campo::col("DTLAN"), PapelCampo::DataDoMes},
        {D,  8, "DTLAN (20)",       campo::col("DTLAN"), PapelCampo::DataDoMes},
        {N,  5, "ORDPG",            campo::col("ORDPG")},
        {N,  5, "NUMLIQ",           campo::col("NUMLIQ")},
    };
    // clang-format on
    return l;
}

// ---------------------------------------------------------------- ANULACAOPAGAMENTOMENSAL

QString sqlANULACAOPAGAMENTOMENSAL(const VisaoExecucao& ex)
{
    // The annulled installment's liquidation is not required: an annulment of a payment
    // without liquidation number is reported too, with liquidation 0.
    return QStringLiteral("SELECT R.EMPRESA, EXTRACT(YEAR FROM A.DATAE) AS ANO_EMPENHO, "
                          "COALESCE(A.CODLO_ANT, B.CODLO) AS UNIDADE, R.ORDPG AS OPESTORNO, "
                          "COALESCE(D.NUMLIQ, 0) AS LIQORIG, F.ORDPG AS OPORIG, %1 AS NEMPG, R.DTLAN, "
                          "(SUM(R.VALOR) * -1) AS VAPAG ")
               .arg(numeroEmpenho(QStringLiteral("A"))) +
           kDePagamentos +
           QStringLiteral("INNER JOIN SUBORD F ON F.PKEMP = A.PKEMP AND F.NUMSUB = D.NUMSUBA "
                          "WHERE (B.EXTRA = 'N') AND R.VALOR < 0 AND ") +
           mesAno(QStringLiteral("R.DTLAN"), ex) + QStringLiteral("AND ") +
           filtroEmpresa(QStringLiteral("R.EMPRESA"), ex) + QStringLiteral("GROUP BY 1, 2, 3, 4, 5, 6, 7, 8");
}

// Rows end with the fixed "NS" of width 2. The annulling order OPESTORNO follows the original
// order OPORIG.
const Layout& layoutANULACAOPAGAMENTOMENSAL()
{
    // clang-format off
    static const Layout l = {
        {N,  4, "ANO_EMPENHO",  campo::col("ANO_EMPENHO")},
        {N,  6, "UNIDADE",      campo::col("UNIDADE")},
        {S, 10, "NEMPG",        campo::col("NEMPG")},
        {N,  5, "LIQORIG",      campo::col("LIQORIG")},
        {N,  5, "OPORIG",       campo::col("OPORIG")},
        {N,  5, "OPESTORNO",    campo::col("OPESTORNO")},
        {V, 16, "VAPAG",        campo::col("VAPAG")},
        {D,  8, "DTLAN",        campo::col("DTLAN")},
        {S,  2, "constante NS", campo::fixo(QStringLiteral("NS"))},
    };
    // clang-format on
    return l;
}

// ---------------------------------------------------------------- RETENCAOEMPENHO

namespace {

// The withheld account: the court account of an extra-budgetary revenue allocation, else the
// asset account of the revenue entry the withholding generated.
const QString kContaRetida =
    QStringLiteral("CASE WHEN C.EXTRA = 'S' THEN C.BALCO_TCE ELSE REC.BALCO_PATRIM END AS BALCO_TCE");

// The columns after the withheld account, the same in every set.
const QString kColunasEmpenho =
    QStringLiteral("EXTRACT(YEAR FROM A.DATAE) AS ANO_EMPENHO, %1 AS UNIDADE, %2 AS EMPENHO, ")
        .arg(unidadePartes(QStringLiteral("B")), numeroEmpenho(QStringLiteral("A")));

// The revenue allocation credited and the revenue entry the withholding generated.
const QString kReceitaRetida = QStringLiteral(
    "INNER JOIN RECDIS C ON C.FICHA = DES.FICHA "
    "LEFT JOIN CONPLA_TCE CP ON CP.BALCO = C.BALCO_TCE "
    "LEFT JOIN RECEIT REC ON REC.PKEMP = DES.PKEMP AND REC.NUMSUB = DES.NUMSUB AND REC.FICHA = DES.FICHA ");

// The inner DISTINCT keeps one RATEIO_PAGAMENTO row per company, order, installment and date,
// skipping rows whose CHEQN contains DESCON. CONPLA_TCE is an INNER JOIN here, so an allocation
// without a court account drops out. "%2R.DTLAN" relies on kColunasEmpenho ending with ", ".
QString retencoes2014(const VisaoExecucao& ex)
{
    // One row per payment order and date of an installment, however many bank accounts the
    // payment was split over: each withholding is counted once.
    return QStringLiteral(
               "SELECT R.EMPRESA, R.ORDPG AS OPORIG, D.NUMLIQ AS LIQORIG, %1, %2R.DTLAN AS DT_PAG, "
               "SUM(DES.VALOR) AS VLR_RET "
               "FROM DESCSUB DES "
               "INNER JOIN (SELECT DISTINCT X.EMPRESA, X.ORDPG, X.PKEMP, X.NUMSUB, X.DTLAN "
               "FROM RATEIO_PAGAMENTO X WHERE X.CHEQN NOT LIKE '%DESCON%') R "
               "ON R.PKEMP = DES.PKEMP AND R.NUMSUB = DES.NUMSUB "
               "INNER JOIN DESPES A ON A.PKEMP = R.PKEMP "
               "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
               "INNER JOIN RECDIS C ON C.FICHA = DES.FICHA "
               "INNER JOIN DESSUB D ON D.PKEMP = DES.PKEMP AND D.NUMSUB = DES.NUMSUB "
               "INNER JOIN CONPLA_TCE CP ON CP.BALCO = C.BALCO_TCE "
               "LEFT JOIN RECEIT REC ON REC.PKEMP = DES.PKEMP AND REC.NUMSUB = DES.NUMSUB AND REC.FICHA = DES.FICHA "
               "WHERE B.EXTRA = 'N' AND ")
               .arg(kContaRetida, kColunasEmpenho) +
           mesAno(QStringLiteral("R.DTLAN"), ex) + QStringLiteral("AND ") +
           filtroEmpresa(QStringLiteral("R.EMPRESA"), ex) + QStringLiteral("GROUP BY 1, 2, 3, 4, 5, 6, 7, 8");
}

// Builds two grouped sets, payments and their annulments, then sums them again by the same eight
// keys. A withholding of 200 and an annulment of -50 with equal keys come out as one row of 150.
QString retencoes(const VisaoExecucao& ex)
{
    // Positive withholdings. The liquidation is reached through the installment's NUMLIQ, and the
    // order through SUBORD and ORDPAG. The month and company filters read the order's DTPAG and
    // EMPRESA. The GROUP BY keeps a trailing space because "UNION ALL " is appended right after
    // it.
    const QString pagamentos =
        QStringLiteral("SELECT R.EMPRESA, R.ORDPG AS OPORIG, P.NUMLIQ AS LIQORIG, %1, %2R.DTPAG AS DT_PAG, "
                       "SUM(DES.VALOR) AS VLR_RET "
                       "FROM DESCSUB DES "
                       "INNER JOIN DESSUB P ON P.PKEMP = DES.PKEMP AND P.NUMSUB = DES.NUMSUB "
                       "INNER JOIN VIEWLIQ V ON V.PKEMP = P.PKEMP AND V.NUMSUB = P.NUMLIQ "
                       "INNER JOIN DESPES A ON A.PKEMP = V.PKEMP "
                       "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                       "LEFT JOIN SUBORD G ON G.PKEMP = P.PKEMP AND G.NUMSUB = P.NUMSUB "
                       "LEFT JOIN ORDPAG R ON R.ORDPG = G.ORDPG ")
            .arg(kContaRetida, kColunasEmpenho) +
        kReceitaRetida + QStringLiteral("WHERE B.EXTRA = 'N' AND DES.VALOR > 0 AND ") +
        mesAno(QStringLiteral("R.DTPAG"), ex) + QStringLiteral("AND ") +
        filtroEmpresa(QStringLiteral("R.EMPRESA"), ex) + QStringLiteral("GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 ");
    // Negative withholdings on an annulling installment (PARC_AN). Liquidation, commitment and
    // order are taken from the installment it points to through NUMSUBA (PARC_ORIG), so these keys
    // match the original payment row. DT_PAG and the month filter use the annulling installment's
    // date, so the outer sum nets the two only when that date equals the payment's.
    const QString anulacoes =
        QStringLiteral("SELECT R.EMPRESA, R.ORDPG AS OPORIG, PARC_ORIG.NUMLIQ AS LIQORIG, %1, "
                       "%2PARC_AN.DTPAG AS DT_PAG, SUM(DES.VALOR) AS VLR_RET "
                       "FROM DESCSUB DES "
                       "INNER JOIN DESSUB PARC_AN ON PARC_AN.PKEMP = DES.PKEMP AND PARC_AN.NUMSUB = DES.NUMSUB "
                       "INNER JOIN DESSUB PARC_ORIG ON PARC_ORIG.PKEMP = PARC_AN.PKEMP "
                       "AND PARC_ORIG.NUMSUB = PARC_AN.NUMSUBA "
                       "INNER JOIN VIEWLIQ V ON V.PKEMP = PARC_ORIG.PKEMP AND V.NUMSUB = PARC_ORIG.NUMLIQ "
                       "INNER JOIN DESPES A ON A.PKEMP = V.PKEMP "
                       "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                       "LEFT JOIN SUBORD G ON G.PKEMP = PARC_ORIG.PKEMP AND G.NUMSUB = PARC_ORIG.NUMSUB "
                       "LEFT JOIN ORDPAG R ON R.ORDPG = G.ORDPG ")
            .arg(kContaRetida, kColunasEmpenho) +
        kReceitaRetida + QStringLiteral("WHERE B.EXTRA = 'N' AND DES.VALOR < 0 AND ") +
        mesAno(QStringLiteral("PARC_AN.DTPAG"), ex) + QStringLiteral("AND ") +
        filtroEmpresa(QStringLiteral("R.EMPRESA"), ex) + QStringLiteral("GROUP BY 1, 2, 3, 4, 5, 6, 7, 8");
    // withholdings and their annulments with equal keys are netted
    return QStringLiteral("SELECT T.EMPRESA, T.OPORIG, T.LIQORIG, T.BALCO_TCE, T.ANO_EMPENHO, T.UNIDADE, "
                          "T.EMPENHO, T.DT_PAG, SUM(T.VLR_RET) AS VLR_RET FROM (") +
           pagamentos + QStringLiteral("UNION ALL ") + anulacoes +
           QStringLiteral(") T GROUP BY 1, 2, 3, 4, 5, 6, 7, 8");
}

}   // namespace

// Chooses the query by the exercise year held in the view.
QString sqlRETENCAOEMPENHO(const VisaoExecucao& ex)
{
    // Text comparison with "2014": only that exact string takes the per-order version, and every
    // other year takes the netted one.
    return ex.anoExercicio == QLatin1String("2014") ? retencoes2014(ex) : retencoes(ex);
}

// Rows open with the fixed "00000". BALCO_TCE is the withheld account chosen by kContaRetida: the
// allocation's court account for extra-budgetary revenue, otherwise the revenue entry's asset
// account. OPORIG and LIQORIG close the record.
const Layout& layoutRETENCAOEMPENHO()
{
    // clang-format off
    static const Layout l = {
        {Literal,  5, "constante 00000", campo::fixo(QStringLiteral("00000"))},
        {N,        4, "ANO_EMPENHO",     campo::col("ANO_EMPENHO")},
        {N,        6, "UNIDADE",         campo::col("UNIDADE")},
        {S,       10, "EMPENHO",         campo::col("EMPENHO")},
        {N,        4, "Mexer",           campo::mexer()},
        {S,       34, "BALCO_TCE",       campo::col("BALCO_TCE")},
        {V,       16, "VLR_RET",         campo::col("VLR_RET")},
        {D,        8, "DT_PAG",          campo::col("DT_PAG")},
        {N,        5, "OPORIG",          campo::col("OPORIG")},
        {N,        5, "LIQORIG",         campo::col("LIQORIG")},
    };
    // clang-format on
    return l;
}

// ---------------------------------------------------------------- PAGAMENTORETENCAOEMPENHO

const Layout& layoutPAGAMENTORETENCAOEMPENHO()
{
    // A default-constructed static layout with no fields, returned by reference for every call.
    static const Layout l;
    return l;
}

// Vetoed by the court: its entry in the list of files is never ticked, so no file is made.
void PAGAMENTORETENCAOEMPENHO(GeracaoKind& ger, const Kind& k)
{
    // When the start fails, the function returns without calling Fechar_Arquivo.
    if (!iniciarArquivo(ger, k))
        return;
    // Reached only after a successful start. The file is closed at once, with no query run and no
    // record written.
    ger.Fechar_Arquivo();
}

// ---------------------------------------------------------------- tables

const Kinds& kindsExecucao()
{
    // Built once on the first call. Array position does not set the order: .ordem and .lista are
    // explicit, so EMPENHOUNIDADE is the fourth entry with ordem 21 and lista 14. Each .chave name
    // must be an alias of that kind's query. Kinds without .regras keep its default. The last kind
    // has no query and uses .gerar instead.
    static const Kinds t = {
        {.nome = QStringLiteral("EMPENHO"),
         .grupo = Grupo::Execucao,
         .ordem = 10,
         .lista = 1,
         .layout = layoutEMPENHO,
         .leitura = Leitura::Sequencial,
         .consulta = sqlEMPENHO,
         .regras = regrasEMPENHO,
         .chave = {"UNIDADE", "EMPENHO", "ANO_EMPENHO"}},
        {.nome = QStringLiteral("ESTORNOEMPENHO"),
         .grupo = Grupo::Execucao,
         .ordem = 11,
         .lista = 2,
         .layout = layoutESTORNOEMPENHO,
         .leitura = Leitura::Sequencial,
         .consulta = sqlESTORNOEMPENHO,
         .chave = {"UNIDADE", "EMPENHO", "ANO_EMPENHO", "NUMESTORNO"}},
        {.nome = QStringLiteral("REFORCOEMPENHO"),
         .grupo = Grupo::Execucao,
         .ordem = 12,
         .lista = 3,
         .layout = layoutREFORCOEMPENHO,
         .leitura = Leitura::Sequencial,
         .consulta = sqlREFORCOEMPENHO,
         .chave = {"UNIDADE", "NEMPG", "ANO_EMPENHO", "NEMPG_REFORCO"}},
        {.nome = QStringLiteral("EMPENHOUNIDADE"),
         .grupo = Grupo::Execucao,
         .ordem = 21,
         .lista = 14,
         .exercicios = {2019},
         .layout = layoutEMPENHOUNIDADE,
         .leitura = Leitura::Sequencial,
         .consulta = sqlEMPENHOUNIDADE,
         .chave = {"UNIDADE", "EMPENHO", "ANO_EMPENHO", "UNIDADE_BENEFICIADA"}},
        {.nome = QStringLiteral("LIQUIDACAO"),
         .grupo = Grupo::Execucao,
         .ordem = 13,
         .lista = 4,
         .layout = layoutLIQUIDACAO,
         .leitura = Leitura::Sequencial,
         .consulta = sqlLIQUIDACAO,
         .chave = {"UNIDADE", "NEMPG", "ANO_EMPENHO", "NUMSUB"}},
        {.nome = QStringLiteral("ANULACAOLIQUIDACAO"),
         .grupo = Grupo::Execucao,
         .ordem = 14,
         .lista = 5,
         .layout = layoutANULACAOLIQUIDACAO,
         .leitura = Leitura::Sequencial,
         .consulta = sqlANULACAOLIQUIDACAO,
         .chave = {"UNIDADE", "NEMPG", "ANO_EMPENHO", "LIQORIG", "NUMANULACAO"}},
        {.nome = QStringLiteral("NOTAFISCAL"),
         .grupo = Grupo::Execucao,
         .ordem = 15,
         .lista = 11,
         .layout = layoutNOTAFISCAL,
         .leitura = Leitura::Sequencial,
         .consulta = sqlNOTAFISCAL,
         .chave = {"UNIDADE", "INSMF", "NOTA", "SERIE"}},
        {.nome = QStringLiteral("CANCELAMENTONOTAFISCAL"),
         .grupo = Grupo::Execucao,
         .ordem = 16,
         .lista = 12,
         .layout = layoutCANCELAMENTONOTAFISCAL,
         .leitura = Leitura::Sequencial,
         .consulta = sqlCANCELAMENTONOTAFISCAL,
         .chave = {"UNIDADE", "INSMF", "NOTA", "SERIE"}},
        {.nome = QStringLiteral("LIQUIDACAONOTAFISCAL"),
         .grupo = Grupo::Execucao,
         .ordem = 17,
         .lista = 13,
         .layout = layoutLIQUIDACAONOTAFISCAL,
         .leitura = Leitura::Sequencial,
         .consulta = sqlLIQUIDACAONOTAFISCAL,
         .chave = {"UNIDADE", "INSMF", "NOTA", "SERIE", "EMPENHO", "ANO_EMPENHO", "NUMSUB"}},
        {.nome = QStringLiteral("PAGAMENTOMENSAL"),
         .grupo = Grupo::Execucao,
         .ordem = 18,
         .lista = 6,
         .layout = layoutPAGAMENTOMENSAL,
         .leitura = Leitura::Sequencial,
         .consulta = sqlPAGAMENTOMENSAL,
         .chave = {"UNIDADE", "NEMPG", "ANO_EMPENHO", "NUMLIQ", "ORDPG"}},
        {.nome = QStringLiteral("ANULACAOPAGAMENTOMENSAL"),
         .grupo = Grupo::Execucao,
         .ordem = 19,
         .lista = 7,
         .layout = layoutANULACAOPAGAMENTOMENSAL,
         .leitura = Leitura::Sequencial,
         .consulta = sqlANULACAOPAGAMENTOMENSAL,
         .chave = {"UNIDADE", "NEMPG", "ANO_EMPENHO", "LIQORIG", "OPORIG", "OPESTORNO"}},
        {.nome = QStringLiteral("RETENCAOEMPENHO"),
         .grupo = Grupo::Execucao,
         .ordem = 20,
         .lista = 8,
         .layout = layoutRETENCAOEMPENHO,
         .leitura = Leitura::Sequencial,
         .consulta = sqlRETENCAOEMPENHO,
         .chave = {"UNIDADE", "EMPENHO", "ANO_EMPENHO", "LIQORIG", "OPORIG", "BALCO_TCE"}},
        {.nome = QStringLiteral("PAGAMENTORETENCAOEMPENHO"),
         .grupo = Grupo::Execucao,
         .ordem = 22,
         .lista = 9,
         .exercicios = {2014, 2014},
         .vetado = true,
         .layout = layoutPAGAMENTORETENCAOEMPENHO,
         .gerar = PAGAMENTORETENCAOEMPENHO},
    };
    // The returned reference is to the static table, valid for the rest of the program.
    return t;
}
