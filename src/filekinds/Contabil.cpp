// Chart of accounts and balances of the month.

#include "filekinds/Contabil.h"

using enum TipoRet;

// ---------------------------------------------------------------- CONTAS

QString sqlNivelConta(const QString& a)
{
    // The level is the first of N1 to N8 that equals the account itself, as "01" to "08"; "0%2"
    // stays two digits because n never passes 8.
    QString nivel = QStringLiteral("CASE ");
    for (int n = 1; n <= 8; ++n)
        nivel += QStringLiteral("WHEN %1.N%2 = %1.BALCO THEN '0%2' ").arg(a).arg(n);
    // An account found in none of the eight columns is level "09".
    return nivel + QStringLiteral("ELSE '09' END");
}

// Going from N7 down to N1 makes the deepest ancestor win; a column equal to the account itself is
// skipped, and so is one that is not a BALCO of CONPLA_TCE.
QString sqlContaSuperior(const QString& a)
{
    // The first level column, from N7 down to N1, that is another account of the chart.
    QString superior = QStringLiteral("CASE ");
    // Each level gets its own subquery alias (S7 to S1) so the EXISTS tests stay apart.
    for (int n = 7; n >= 1; --n)
        superior += QStringLiteral("WHEN %1.N%2 <> %1.BALCO AND EXISTS (SELECT 1 FROM CONPLA_TCE S%2 "
                                   "WHERE S%2.BALCO = %1.N%2) THEN %1.N%2 ")
                        .arg(a)
                        .arg(n);
    // An account with no ancestor in the chart gets an empty superior.
    return superior + QStringLiteral("ELSE '' END");
}

// The run's values are not used: the chart is read whole.
QString sqlCONTAS(const VisaoExecucao&)
{
    // Both CASE texts are built on alias A, the chart row of the FROM below.
    const QString nivel = sqlNivelConta(QStringLiteral("A")) + QStringLiteral(" AS NIVEL");
    const QString superior = sqlContaSuperior(QStringLiteral("A")) + QStringLiteral(" AS BALCO_SUPERIOR");

    // The LEFT JOIN gives one row per account and bank account, with null bank fields when there
    // is none. TIPO_CONTA is '1' only for bookkept ('S') accounts whose first 7 digits are in the
    // list. D_C uses the stored value for type 'A' and otherwise the first digit (odd 1-7 'D',
    // even 2-8 'C', else 'M'). Bank '000' becomes zeros of widths 4 and 6. TIPO is selected for
    // the write filter only.
    return QStringLiteral(
               "SELECT DISTINCT A.BALCO, CAST(SUBSTRING(A.TITCO FROM 1 FOR 50) AS VARCHAR(50)) AS TITCO, "
               "A.ESCRITURACAO, %1, %2, "
               "CASE WHEN COALESCE(A.ESCRITURACAO, '') <> 'S' THEN '9' "
               "WHEN SUBSTRING(A.BALCO FROM 1 FOR 7) IN ('1111102', '1111106', '1111119', '1111130', '1111150') "
               "THEN '1' ELSE '9' END AS TIPO_CONTA, "
               "CASE WHEN A.TIPO = 'A' THEN A.D_C "
               "WHEN SUBSTRING(A.BALCO FROM 1 FOR 1) IN ('1', '3', '5', '7') THEN 'D' "
               "WHEN SUBSTRING(A.BALCO FROM 1 FOR 1) IN ('2', '4', '6', '8') THEN 'C' "
               "ELSE 'M' END AS D_C, "
               "CASE WHEN B.BANCO = '000' THEN '0000' ELSE B.BANCO END AS BANCO, "
               "CASE WHEN B.BANCO = '000' THEN '000000' ELSE B.AGENCIA END AS AGENCIA, "
               "B.CONTA, A.TIPO "
               "FROM CONPLA_TCE A "
               "LEFT JOIN DESCON B ON B.BALCO_TCE = A.BALCO "
               "ORDER BY A.BALCO, B.CONTA")
        .arg(nivel, superior);
}

bool contaEntraNoArquivo(const QString& balco, const QString& conta, const QString& tipo)
{
    // A row is left out only when all three hold: "111110100" with no bank account and type "A" is
    // skipped, while the same account with CONTA "12345" is written.
    return !(balco.startsWith(QLatin1String("11111")) && conta.trimmed().isEmpty() &&
             tipo.trimmed() == QLatin1String("A"));
}

// Sixteen fields whose widths add up to 175; TIPO from the query does not appear in the line.
const Layout& layoutCONTAS()
{
    // clang-format off
    static const Layout l = {
        {N,        4, "constante 0 (1)",  campo::fixo(QStringLiteral("0"))},
        {Literal,  4, "Mexer (2)",        campo::mexer()},
        {S,       34, "BALCO",            campo::col("BALCO")},
        {S,       50, "TITCO",            campo::texto("TITCO")},
        {N,        2, "NIVEL",            campo::col("NIVEL")},
        {S,        1, "ESCRITURACAO",     campo::col("ESCRITURACAO")},
        {S,        1, "D_C",              campo::calc([](const Linha& l) {
            // A stored 'X' is written as 'M', the mark the query gives accounts whose first digit
            // is not 1 to 8.
            return l.texto(QStringLiteral("D_C")).replace(QLatin1Char('X'), QLatin1Char('M'));
        })},
        {S,       34, "BALCO_SUPERIOR",   campo::col("BALCO_SUPERIOR")},
        {N,        8, "constante 0 (9)",  campo::fixo(QStringLiteral("0"))},
        {N,        9, "constante 0 (10)", campo::fixo(QStringLiteral("0"))},
        {N,        4, "BANCO",            campo::col("BANCO")},
        {N,        6, "AGENCIA",          campo::col("AGENCIA")},
        {C,       10, "CONTA",            campo::col("CONTA")},
        {N,        1, "TIPO_CONTA",       campo::col("TIPO_CONTA")},
        {N,        3, "constante 0 (15)", campo::fixo(QStringLiteral("0"))},
        {N,        4, "Mexer (16)",       campo::mexer()},
    };
    // clang-format on
    return l;
}

// Has its own generator, so its record carries neither `.consulta` nor `.regras`.
void CONTAS(GeracaoKind& ger, const Kind& k)
{
    // The rules wrap the layout so each row is read through it before the write check runs.
    RegrasLinha r(layoutCONTAS());
    // Decides per row whether a line is written, with the three values of contaEntraNoArquivo.
    r.escrever = [](const Linha& l) {
        return contaEntraNoArquivo(l.texto(QStringLiteral("BALCO")), l.texto(QStringLiteral("CONTA")),
                                   l.texto(QStringLiteral("TIPO")));
    };
    // The whole chart, whatever entity is chosen.
    gerarArquivo(ger, k, sqlCONTAS(ger.visao()), r, /*filtro=*/false);
}

// ---------------------------------------------------------------- MOVCON*

QString sqlMOVCON(const VisaoExecucao& ex, const QString& faixaIE, const QString& tipo)
{
    // The month's entries of the entity are summed by entity, unit, indicator and account first
    // (through the date index), and only these sums meet the chart and the entity: the same
    // groups, the same totals and, the grouping being the same, the same order. The entry types
    // are a range (0 to 1 for the opening, not a list of two), which an index beginning with the
    // entry type and the date, where there is one, serves beside the date's own.
    return QStringLiteral("SELECT A.UG AS EMPRESA, COALESCE(A.CODLO,ENT.CODLO_TCE) AS UNIDADE, "
                          "COALESCE(A.isf, B.identificador_sup_finan) AS ISF, "
                          "(SELECT MEXER FROM CADCLI) AS ANO_CONTA, A.BALCO, '%1' AS TIPO, "
                          "SUM(A.DEBIT) AS DEBITO, SUM(A.CREDI) AS CREDITO "
                          "FROM (SELECT A.UG, A.CODLO, A.ISF, A.BALCO, "
                          "SUM(COALESCE(A.DEBIT,0)) AS DEBIT, SUM(COALESCE(A.CREDI,0)) AS CREDI "
                          "FROM CONDIA_TCE A WHERE ")
               .arg(tipo) +
           periodoMes(QStringLiteral("A.DATAE"), ex) + QStringLiteral("AND ") + faixaIE + QStringLiteral(" AND ") +
           filtroEmpresa(QStringLiteral("A.UG"), ex) +
           QStringLiteral("GROUP BY A.UG, A.CODLO, A.ISF, A.BALCO) A "
                          "LEFT JOIN CONPLA_TCE B ON B.BALCO = A.BALCO "
                          "LEFT JOIN TABEMPRESA ENT ON ENT.EMPRESA = A.UG "
                          "GROUP BY 1, 2, 3, 4, 5 "
                          "HAVING (SUM(A.DEBIT) <> 0 OR SUM(A.CREDI) <> 0)");
}

// Shared by the three movement kinds, which differ only in their entry-type range and in the TIPO
// value their query writes; widths add up to 59.
const Layout& layoutMOVCON()
{
    // clang-format off
    static const Layout l = {
        {N,  6, "UNIDADE",     campo::col("UNIDADE")},
        {N,  4, "ANO_CONTA",   campo::col("ANO_CONTA")},
        {S,  9, "BALCO",       campo::col("BALCO")},
        {N,  1, "TIPO",        campo::col("TIPO")},
        {V, 16, "DEBITO",      campo::col("DEBITO")},
        {V, 16, "CREDITO",     campo::col("CREDITO")},
        {N,  6, "competência", campo::anoMes()},
        {S,  1, "ISF",         campo::col("ISF")},
    };
    // clang-format on
    return l;
}

// UNIDADE is COALESCE(A.CODLO, ENT.CODLO_TCE), so it comes out empty only when neither the entry
// nor the entity supplies a unit.
void regrasMOVCON(RegrasLinha& r)
{
    // Checked after the line is written: the line goes to the file either way.
    r.depois = {{colunaVazia(QStringLiteral("UNIDADE")), msgContabil::unidadeVazia, msgContabil::resolverUnidade}};
}

// ---------------------------------------------------------------- tables

const Kinds& kindsContabil()
{
    // CONTAS is keyed by the bank fields too, because one account can have several bank-account
    // rows; the movement kinds are keyed by unit, account and type.
    static const Kinds t = {
        {.nome = QStringLiteral("CONTAS"),
         .grupo = Grupo::Contabil,
         .ordem = 6,
         .lista = 1,
         .exercicios = {0, 2015},
         .layout = layoutCONTAS,
         .gerar = CONTAS,
         .chave = {"BALCO", "BANCO", "AGENCIA", "CONTA"}},
        {.nome = QStringLiteral("MOVCONINICIAL"),
         .grupo = Grupo::Contabil,
         .ordem = 7,
         .lista = 2,
         .layout = layoutMOVCON,
         .consulta =
             [](const VisaoExecucao& ex) {
                 // The opening takes entry types 0 and 1 as a range and writes TIPO "1".
                 return sqlMOVCON(ex, QStringLiteral("A.IE >= 0 AND A.IE <= 1"), QStringLiteral("1"));
             },
         .regras = regrasMOVCON,
         .chave = {"UNIDADE", "BALCO", "TIPO"}},
        {.nome = QStringLiteral("MOVCONMENSAL"),
         .grupo = Grupo::Contabil,
         .ordem = 8,
         .lista = 3,
         .layout = layoutMOVCON,
         .consulta =
             [](const VisaoExecucao& ex) {
                 // The monthly movement takes entry types 2 to 31 and writes TIPO "2"; the closing
                 // takes 32 and above with TIPO "3".
                 return sqlMOVCON(ex, QStringLiteral("(A.IE > 1 AND A.IE < 32)"), QStringLiteral("2"));
             },
         .regras = regrasMOVCON,
         .chave = {"UNIDADE", "BALCO", "TIPO"}},
        {.nome = QStringLiteral("MOVCONFINAL"),
         .grupo = Grupo::Contabil,
         .ordem = 9,
         .lista = 4,
         .layout = layoutMOVCON,
         .consulta =
             [](const VisaoExecucao& ex) { return sqlMOVCON(ex, QStringLiteral("A.IE >= 32"), QStringLiteral("3")); },
         .regras = regrasMOVCON,
         .chave = {"UNIDADE", "BALCO", "TIPO"}},
    };
    // The static table is built on the first call and the same one is returned afterwards.
    return t;
}
