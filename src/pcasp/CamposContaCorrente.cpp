/*
 * Maps a chart state and an account-detail type to SQL fragments over CONDIA_TCE: the select list,
 * the group-by list and the key column names. There are three kinds of table: AM carries one entry
 * for each type from 0 to 33; each state in kUFsComTabelaPropria gets an empty table, so no type
 * yields anything there; every other state shares one entry that serves all types. tabelaCamposUF
 * normalizes the state and picks the table, and camposContaCorrente resolves the type and the
 * option letter into a QVariant, which is invalid whenever the chosen table has no fragment. Each
 * table is a function-local static, built on first use and never changed afterwards.
 */
#include "pcasp/CamposContaCorrente.h"

namespace {

// Amazonas: the court's account-detail types 0 to 33 (type 0 has no group-by list).
const TabelaCamposUF& tabelaAM()
{
    // Where a select item carries an AS name, the group-by list repeats the expression without it;
    // entries whose grouping equals the select list use kIgualSelect instead of a second string.
    // Type 0 has a nullptr group-by, so option "G" is invalid for it.
    static const TabelaCamposUF t{
        QStringLiteral("AM"),
        {
            {0,
             " CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, COALESCE(CONDIA_TCE.ISF, "
             "CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF ",
             nullptr, "UG, BALCO, CODLO, ISF"},
            {1, " CONDIA_TCE.UG, CONDIA_TCE.FONCODIGO ", kIgualSelect, "UG, CODLO, FONCODIGO"},
            {2, "CONDIA_TCE.UG, CONDIA_TCE.FONCODIGO, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, CONDIA_TCE.CONTA ",
             kIgualSelect, "FONCODIGO, BANCO, AGENCIA, CONTA"},
            {3, " CONDIA_TCE.UG, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, CONDIA_TCE.CONTA ", kIgualSelect,
             "BANCO, AGENCIA, CONTA"},
            {4, " CONDIA_TCE.UG, CONDIA_TCE.CDCATEC ", kIgualSelect, "CODLO, CDCATEC"},
            {5, "CONDIA_TCE.UG, CONDIA_TCE.CODRE ", kIgualSelect, "CODRE"},
            {6,
             " CONDIA_TCE.UG, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, DESFOR.NOME AS DESFOR_NOME, "
             "CONDIA_TCE.CODIF ",
             " CONDIA_TCE.UG, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, DESFOR.NOME, CONDIA_TCE.CODIF ",
             "UG, BALCO, CODLO, FORN_TIPO, FORN_IDENT, CODIF"},
            {7,
             " CONDIA_TCE.UG, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, DESFOR.NOME AS DESFOR_NOME, "
             "CONDIA_TCE.LICIT, CONDIA_TCE.NUMLIC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC, CONDIA_TCE.CODIF ",
             " CONDIA_TCE.UG, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, DESFOR.NOME, CONDIA_TCE.LICIT, "
             "CONDIA_TCE.NUMLIC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC, CONDIA_TCE.CODIF ",
             "UG, BALCO, CODLO, FORN_TIPO, FORN_IDENT, CODIF, NUMLIC, LICIT"},
            {8,
             " CONDIA_TCE.UG, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, DESFOR.NOME AS DESFOR_NOME, "
             "CONDIA_TCE.DATA_XML ",
             " CONDIA_TCE.UG, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, DESFOR.NOME, CONDIA_TCE.DATA_XML ",
             "UG, BALCO, CODLO, FORN_TIPO, FORN_IDENT, CODIF, DATA_XML"},
            {9,
             " CONDIA_TCE.UG, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, DESFOR.NOME AS DESFOR_NOME, "
             "CONDIA_TCE.DATA_XML ",
             " CONDIA_TCE.UG, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, DESFOR.NOME, CONDIA_TCE.DATA_XML ",
             "UG, BALCO, CODLO, FORN_TIPO, FORN_IDENT, CODIF, DATA_XML"},
            {10, " CONDIA_TCE.UG, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, DESFOR.NOME AS DESFOR_NOME ",
             " CONDIA_TCE.UG, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, DESFOR.NOME ",
             "UG, BALCO, FORN_TIPO, FORN_IDENT, CODIF"},
            {11, " CONDIA_TCE.UG, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, DESFOR.NOME AS DESFOR_NOME ",
             " CONDIA_TCE.UG, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, DESFOR.NOME ",
             "UG, BALCO, FORN_TIPO, FORN_IDENT, CODIF"},
            {12,
             " CONDIA_TCE.UG, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, DESFOR.NOME AS DESFOR_NOME, "
             "CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC, CONDIA_TCE.CODIF, CONDIA_TCE.CODLO ",
             " CONDIA_TCE.UG, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, DESFOR.NOME, CONDIA_TCE.ANO_DOC, "
             "CONDIA_TCE.NDOC, CONDIA_TCE.CODIF, CONDIA_TCE.CODLO ",
             "UG, BALCO, FORN_TIPO, FORN_IDENT, CODLO, NDOC"},
            {13,
             " CONDIA_TCE.UG, CONDIA_TCE.CONTRATO, CONDIA_TCE.ANO_CONTRATO, CONDIA_TCE.CONTRATO_TIPO, "
             "CONDIA_TCE.CONTRATO_ADIT, CONDIA_TCE.CONTRATO_ADIT_ANO, COALESCE(CONDIA_TCE.FORN_IDENT, "
             "DF_CONTR.AUDESP_NUMERO) AS FORN_IDENT, COALESCE(CONDIA_TCE.FORN_TIPO, DF_CONTR.CODTIP) AS FORN_TIPO, "
             "COALESCE(DESFOR.NOME, DF_CONTR.NOME) AS DESFOR_NOME ",
             " CONDIA_TCE.UG, CONDIA_TCE.CONTRATO, CONDIA_TCE.ANO_CONTRATO, CONDIA_TCE.CONTRATO_TIPO, "
             "CONDIA_TCE.CONTRATO_ADIT, CONDIA_TCE.CONTRATO_ADIT_ANO, COALESCE(CONDIA_TCE.FORN_IDENT, "
             "DF_CONTR.AUDESP_NUMERO), COALESCE(CONDIA_TCE.FORN_TIPO, DF_CONTR.CODTIP), COALESCE(DESFOR.NOME, "
             "DF_CONTR.NOME) ",
             "UG, BALCO, CONTRATO, ANO_CONTRATO, CONTRATO_TIPO, CONTRATO_ADIT, CONTRATO_ADIT_ANO, CODIF"},
            {14,
             " CONDIA_TCE.UG, CONDIA_TCE.CONTRATO, CONDIA_TCE.ANO_CONTRATO, CONDIA_TCE.CONTRATO_TIPO, "
             "CONDIA_TCE.CONTRATO_ADIT, CONDIA_TCE.CONTRATO_ADIT_ANO ",
             kIgualSelect, "UG, BALCO, CONTRATO, ANO_CONTRATO, CONTRATO_TIPO, CONTRATO_ADIT, CONTRATO_ADIT_ANO"},
            {15, " CONDIA_TCE.UG, CONDIA_TCE.CODRE, RECTAB.NOMRE AS RECTAB_NOME ",
             " CONDIA_TCE.UG, CONDIA_TCE.CODRE, RECTAB.NOMRE ", "UG, BALCO, CODRE"},
            {16,
             " CONDIA_TCE.UG, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, DESFOR.NOME AS DESFOR_NOME, "
             "CONDIA_TCE.CODIF ",
             " CONDIA_TCE.UG, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, DESFOR.NOME, CONDIA_TCE.CODIF ",
             "UG, BALCO, FORN_TIPO, FORN_IDENT, CODIF"},
            {17, " CONDIA_TCE.UG, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.CODIF, CONDIA_TCE.FONCODIGO", kIgualSelect,
             "UG, BALCO, CODLO, FORN_TIPO, FORN_IDENT, CODIF, FONCODIGO"},
            {18, " CONDIA_TCE.UG, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.CODIF ", kIgualSelect,
             "UG, BALCO, FORN_TIPO, FORN_IDENT, CODIF"},
            {19,
             " CONDIA_TCE.UG, CONDIA_TCE.FONCODIGO, CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO,  "
             "SUBSTRING(CONDIA_TCE.CDCATEC FROM 3 FOR 1) AS CATEC_GRUPO, CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC, CASE "
             "WHEN FICHA_DES >= 8000 AND FICHA_DES < 9000 THEN '2' ELSE '1' END AS TIPO_RECURSO ",
             " CONDIA_TCE.UG, CONDIA_TCE.FONCODIGO, CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, "
             "SUBSTRING(CONDIA_TCE.CDCATEC FROM 3 FOR 1), CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC, CASE WHEN FICHA_DES >= "
             "8000 AND FICHA_DES < 9000 THEN '2' ELSE '1' END ",
             "UG, BALCO, CODLO, FONCODIGO, CDFUNCAO, CDSUBFUNCAO, CDCATEC, ANO_DOC, NDOC"},
            {20, " CONDIA_TCE.UG, CONDIA_TCE.ANO_CONV, CONDIA_TCE.NUMCONV, DESFOR.NOME AS DESFOR_NOME ",
             " CONDIA_TCE.UG, CONDIA_TCE.ANO_CONV, CONDIA_TCE.NUMCONV, DESFOR.NOME ",
             "UG, BALCO, ANO_CONV, NUMCONV, FORN_TIPO, FORN_IDENT"},
            {21, " CONDIA_TCE.UG, CONDIA_TCE.ANO_CONV, CONDIA_TCE.NUMCONV, DESFOR.NOME AS DESFOR_NOME ",
             " CONDIA_TCE.UG, CONDIA_TCE.ANO_CONV, CONDIA_TCE.NUMCONV, DESFOR.NOME ",
             "UG, BALCO, ANO_CONV, NUMCONV, FORN_TIPO, FORN_IDENT"},
            {22,
             " CONDIA_TCE.UG, CONDIA_TCE.ANO_CONV, CONDIA_TCE.NUMCONV, COALESCE(DESFOR.NOME, DF_CONC.NOME) AS "
             "DESFOR_NOME ",
             " CONDIA_TCE.UG, CONDIA_TCE.ANO_CONV, CONDIA_TCE.NUMCONV, COALESCE(DESFOR.NOME, DF_CONC.NOME) ",
             "UG, BALCO, ANO_CONV, NUMCONV, FORN_TIPO, FORN_IDENT"},
            {23, " CONDIA_TCE.UG, CONDIA_TCE.ANO_CONV, CONDIA_TCE.NUMCONV, DESFOR.NOME AS DESFOR_NOME ",
             " CONDIA_TCE.UG, CONDIA_TCE.ANO_CONV, CONDIA_TCE.NUMCONV, DESFOR.NOME ",
             "UG, BALCO, ANO_CONV, NUMCONV, FORN_TIPO, FORN_IDENT"},
            {24, " CONDIA_TCE.UG, CONDIA_TCE.ANO_CONV, CONDIA_TCE.NUMCONV, DESFOR.NOME AS DESFOR_NOME ",
             " CONDIA_TCE.UG, CONDIA_TCE.ANO_CONV, CONDIA_TCE.NUMCONV, DESFOR.NOME ",
             "UG, BALCO, ANO_CONV, NUMCONV, FORN_TIPO, FORN_IDENT"},
            {25, " CONDIA_TCE.UG, CONDIA_TCE.ANO_CONV, CONDIA_TCE.NUMCONV, DESFOR.NOME AS DESFOR_NOME ",
             " CONDIA_TCE.UG, CONDIA_TCE.ANO_CONV, CONDIA_TCE.NUMCONV, DESFOR.NOME ",
             "UG, BALCO, ANO_CONV, NUMCONV, FORN_TIPO, FORN_IDENT"},
            {26, " CONDIA_TCE.UG, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, DESFOR.NOME AS DESFOR_NOME ",
             " CONDIA_TCE.UG, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, DESFOR.NOME ",
             "UG, BALCO, FORN_TIPO, FORN_IDENT"},
            {27, " CONDIA_TCE.UG, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, DESFOR.NOME AS DESFOR_NOME ",
             " CONDIA_TCE.UG, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, DESFOR.NOME ",
             "UG, BALCO, FORN_TIPO, FORN_IDENT"},
            {28, " CONDIA_TCE.UG, DESFOR.NOME AS DESFOR_NOME, CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC ",
             " CONDIA_TCE.UG, DESFOR.NOME, CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC ",
             "UG, BALCO, FORN_TIPO, FORN_IDENT, CODLO, NDOC"},
            {29, " CONDIA_TCE.UG, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, DESFOR.NOME AS DESFOR_NOME ",
             " CONDIA_TCE.UG, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, DESFOR.NOME ",
             "UG, BALCO, FORN_TIPO, FORN_IDENT"},
            {30, " CONDIA_TCE.UG, CONDIA_TCE.CODRE, RECTAB.NOMRE AS RECTAB_NOME ",
             " CONDIA_TCE.UG, CONDIA_TCE.CODRE, RECTAB.NOMRE ", "UG, BALCO, CODRE"},
            {31, " CONDIA_TCE.UG, RECTAB.NOMRE AS RECTAB_NOME ", " CONDIA_TCE.UG, RECTAB.NOMRE ", "UG, BALCO, CODRE"},
            {32, " CONDIA_TCE.UG, RECTAB.NOMRE AS RECTAB_NOME ", " CONDIA_TCE.UG, RECTAB.NOMRE ", "UG, BALCO, CODRE"},
            {33, " CONDIA_TCE.UG, CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, CONDIA_TCE.CDACAO ", kIgualSelect,
             "UG, BALCO, CODLO, CDPROGRAMA, CDPROJATIV, CDACAO"},
        }};
    // Built on the first call, the table lives until exit, so the references handed out stay
    // valid.
    return t;
}

// States whose courts define field sets of their own, not carried by this program: no type
// has a set there.
const QStringList kUFsComTabelaPropria = {
    QStringLiteral("MG"), QStringLiteral("RO"), QStringLiteral("MT"), QStringLiteral("PA"),
    QStringLiteral("PB"), QStringLiteral("AC"), QStringLiteral("PI"), QStringLiteral("PE"),
    QStringLiteral("RR"), QStringLiteral("SP"), QStringLiteral("BA"), QStringLiteral("PR"),
};

// Keeps one empty table per state in kUFsComTabelaPropria, with no per-type entries and no common
// entry, so camposContaCorrente returns an invalid QVariant for every type and option there. The
// vector is filled once and never resized, which keeps the returned pointers stable.
const TabelaCamposUF* tabelaSemCampos(const QString& uf)
{
    static const std::vector<TabelaCamposUF> tabelas = [] {
        std::vector<TabelaCamposUF> t;
        for (const QString& u : kUFsComTabelaPropria)
            t.push_back(TabelaCamposUF{u, {}, nullptr});
        return t;
    }();
    // Exact, case-sensitive match; tabelaCamposUF has already trimmed and uppercased the state.
    for (const TabelaCamposUF& t : tabelas)
        if (t.uf == uf)
            return &t;
    // nullptr tells tabelaCamposUF to fall through to the common set.
    return nullptr;
}

// Every other state: one set whatever the type.
const TabelaCamposUF& tabelaComum()
{
    // The common entry's tipo of -1 is never compared, since this table has no per-type list. Its
    // group-by is one concatenated expression rather than a column list, and it has no key names,
    // so option "A" is invalid for these states.
    static const CamposContaCorrente todos{
        -1, "CONDIA_TCE.UG,CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF ",
        "CONDIA_TCE.UG||CONDIA_TCE.BALCO||COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)", nullptr};
    // An empty uf marks the common table.
    static const TabelaCamposUF t{QString(), {}, &todos};
    return t;
}

}   // namespace

const TabelaCamposUF& tabelaCamposUF(const QString& ufPlano)
{
    // Normalizing first lets " am " and "am" reach the AM table; an empty state name is in neither
    // list and gets the common set.
    const QString uf = ufPlano.trimmed().toUpper();
    if (uf == QLatin1String("AM"))
        return tabelaAM();
    if (const TabelaCamposUF* t = tabelaSemCampos(uf))
        return *t;
    // Any other state, including an unknown code, takes the common set.
    return tabelaComum();
}

QVariant camposContaCorrente(const QString& ufPlano, int tipo, const QString& opcao)
{
    const TabelaCamposUF& tabela = tabelaCamposUF(ufPlano);
    // The common entry is the default, and a per-type entry with the same tipo replaces it. AM's
    // table has no common entry, so a type such as 34 leaves c null.
    const CamposContaCorrente* c = tabela.todos;
    for (const CamposContaCorrente& t : tabela.tipos)
        if (t.tipo == tipo)
            c = &t;
    // With no entry for the type, every option is invalid.
    if (!c)
        return {};
    // Options are matched exactly, so "s" or "SG" fall through to an invalid result.
    if (opcao == QLatin1String("S"))
        return QString::fromUtf8(c->select);
    if (opcao == QLatin1String("G")) {
        if (!c->groupBy)
            return {};
        // The marker is compared by content, so a group-by equal to "=S" returns the select text.
        // For AM type 1, "G" gives " CONDIA_TCE.UG, CONDIA_TCE.FONCODIGO ", the same text as "S".
        return QString::fromUtf8(qstrcmp(c->groupBy, kIgualSelect) == 0 ? c->select : c->groupBy);
    }
    // Keys are split on a comma plus a space: for AM type 3, "A" gives ["BANCO", "AGENCIA",
    // "CONTA"].
    if (opcao == QLatin1String("A") && c->chaves)
        return QString::fromUtf8(c->chaves).split(QStringLiteral(", "));
    // Any other option letter, and "A" for an entry without keys, ends here with an invalid
    // QVariant.
    return {};
}
