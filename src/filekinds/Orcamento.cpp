// Planning and budget files. Each kind: its query, its layout in the court's field order,
// its checks; the walking is the common pattern of Comum.

#include "filekinds/Orcamento.h"

#include "database/Dataset.h"
#include "database/ReceitasReferencia.h"

using enum TipoRet;

namespace {

// The unit column of the budget queries: the expression unidadePartes builds over alias A, named
// UNIDADE so that the layouts read it with col("UNIDADE"). ACAOGOVERNO, PROGRAMATRABALHO and
// DOTACAO all insert it through their %1.
const QString kUnidadeOrc = unidadePartes(QStringLiteral("A")) + QStringLiteral(" AS UNIDADE");

// The court revenue code of a row: the first eight characters of the court code, or of the
// suite's code when the court code is empty, without dots.
QString codigoReceita(const QString& codTce, const QString& codre)
{
    // TRIM turns a blank court code into '', and NULLIF then turns it into NULL, so COALESCE falls
    // back to the suite's code. A NULL court code falls back the same way. For example, a blank
    // COD_TCE with CODRE '1.1.1.2.50.01.01' gives '1112500101' without dots, and then '11125001'.
    // The suite's code itself is not trimmed.
    return QStringLiteral("SUBSTRING(REPLACE(COALESCE(NULLIF(TRIM(%1), ''), %2), '.', '') FROM 1 FOR 8)")
        .arg(codTce, codre);
}

}   // namespace

// ---------------------------------------------------------------- ACAOGOVERNO

QString sqlACAOGOVERNO(const VisaoExecucao& ex)
{
    // One column list serves both halves of the UNION, so the two branches always match in number
    // and order of columns. DESCR and DESCR_DETAL are the first 100 and 240 characters of the same
    // name, cast to the layout's widths.
    const QString colunas = QStringLiteral("SELECT A.EMPRESA, %1, A.PROJATIV, "
                                           "CAST(SUBSTRING(B.NOME FROM 1 FOR 100) AS VARCHAR(100)) AS DESCR, "
                                           "CAST(SUBSTRING(B.NOME FROM 1 FOR 240) AS VARCHAR(240)) AS DESCR_DETAL, "
                                           "B.TIPO ")
                                .arg(kUnidadeOrc);
    // UNION, not UNION ALL, drops duplicate rows. An action found in both DESDIS and DESORC, or on
    // many allocations of the same unit, comes out once. The text from somenteJaneiro is followed
    // directly by UNION, so it has to end with a separator.
    return colunas +
           QStringLiteral("FROM DESDIS A "
                          "INNER JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV "
                          "WHERE A.EXTRA = 'N' AND ") +
           somenteJaneiro(ex) + QStringLiteral("UNION ") + colunas +
           QStringLiteral("FROM DESORC A "
                          "INNER JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV "
                          "WHERE ") +
           somenteJaneiro(ex);
}

// Built once, on first call, and kept for the life of the program. EMPRESA is selected but has no
// field here; Mexer is filled by campo::mexer, not by the query.
const Layout& layoutACAOGOVERNO()
{
    // clang-format off
    static const Layout l = {
        {N,         6, "UNIDADE",     campo::col("UNIDADE")},
        {N,         7, "PROJATIV",    campo::col("PROJATIV")},
        {S,       100, "DESCR",       campo::texto("DESCR")},
        {S,       240, "DESCR_DETAL", campo::texto("DESCR_DETAL")},
        {S,         1, "TIPO",        campo::col("TIPO")},
        {Literal,   4, "Mexer",       campo::mexer()},
    };
    // clang-format on
    return l;
}

// ---------------------------------------------------------------- PROGRAMATRABALHO

QString sqlPROGRAMATRABALHO(const VisaoExecucao& ex)
{
    // Same shape as ACAOGOVERNO with the branches swapped: DESORC first, then DESDIS. Here the
    // EXTRA filter comes after the somenteJaneiro text.
    const QString colunas = QStringLiteral("SELECT A.EMPRESA, %1, A.PROGRAMA, "
                                           "CAST(SUBSTRING(P.NOME FROM 1 FOR 100) AS VARCHAR(100)) AS NOME, "
                                           "CAST(SUBSTRING(P.OBJETIVO FROM 1 FOR 255) AS VARCHAR(255)) AS OBJETIVO ")
                                .arg(kUnidadeOrc);
    // UNION collapses a program repeated across allocations or across both tables into one row per
    // company, unit, program, name and objective.
    return colunas +
           QStringLiteral("FROM DESORC A "
                          "INNER JOIN TABPROGRAMA P ON P.PROGRAMA = A.PROGRAMA "
                          "WHERE ") +
           somenteJaneiro(ex) + QStringLiteral("UNION ") + colunas +
           QStringLiteral("FROM DESDIS A "
                          "INNER JOIN TABPROGRAMA P ON P.PROGRAMA = A.PROGRAMA "
                          "WHERE ") +
           somenteJaneiro(ex) + QStringLiteral(" AND A.EXTRA = 'N' ");
}

// The field order is the file's; EMPRESA, selected by the query, is not written.
const Layout& layoutPROGRAMATRABALHO()
{
    // clang-format off
    static const Layout l = {
        {N,         6, "UNIDADE",  campo::col("UNIDADE")},
        {N,         4, "PROGRAMA", campo::col("PROGRAMA")},
        {S,       100, "NOME",     campo::texto("NOME")},
        {S,       255, "OBJETIVO", campo::texto("OBJETIVO")},
        {Literal,   4, "Mexer",    campo::mexer()},
    };
    // clang-format on
    return l;
}

// ---------------------------------------------------------------- DOTACAO

QString sqlDOTACAO(const VisaoExecucao& ex)
{
    // The 2014 exercise reads DESORC with accounting code 232000000 and no extra filter. Every
    // other year reads DESDIS with 522110100.
    const bool ano2014 = ex.exercicio() == 2014;
    // %1 is the unit, %2 the accounting code written as a literal CONTABIL column, and %3 the
    // table chosen for the year.
    QString sql =
        QStringLiteral("SELECT A.EMPRESA, A.CATEGORIA, A.GRUPO, A.MODALIDADE, A.ELEMENTO, %1, A.FONCODIGO, A.PROJATIV, "
                       "A.SUBFUNCAO, A.FUNCAO, B.TIPO, A.PROGRAMA, '%2' AS CONTABIL, SUM(A.DOTAC) AS DOTACAO "
                       "FROM %3 A "
                       "INNER JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV "
                       "WHERE ")
            .arg(kUnidadeOrc, ano2014 ? QStringLiteral("232000000") : QStringLiteral("522110100"),
                 ano2014 ? QStringLiteral("DESORC") : QStringLiteral("DESDIS"));
    // The somenteJaneiro text is followed directly by "AND" or "GROUP BY", so it must end with a
    // separator.
    sql += somenteJaneiro(ex);
    // Only the DESDIS years drop extra allocations and those of value zero. 2014 rows of DESORC
    // are summed without these filters.
    if (!ano2014)
        sql += QStringLiteral("AND A.EXTRA = 'N' AND A.DOTAC <> 0 ");
    // Groups by the 13 selected columns before the summed DOTACAO, which is the 14th. For example,
    // two rows with the same classification and DOTAC 100 and 50 give one row of 150. A column
    // added to the SELECT must also be added here.
    sql += QStringLiteral("GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13");
    return sql;
}

// The field order differs from the SELECT's. The layout reads by column name, so that order does
// not matter.
const Layout& layoutDOTACAO()
{
    // clang-format off
    static const Layout l = {
        {N,        1, "CATEGORIA",  campo::col("CATEGORIA")},
        {N,        1, "GRUPO",      campo::col("GRUPO")},
        {N,        2, "MODALIDADE", campo::col("MODALIDADE")},
        {N,        2, "ELEMENTO",   campo::col("ELEMENTO")},
        {N,        6, "UNIDADE",    campo::col("UNIDADE")},
        {N,       10, "FONCODIGO",  campo::col("FONCODIGO")},
        {N,        7, "PROJATIV",   campo::col("PROJATIV")},
        {S,        3, "brancos",    campo::branco()},
        {N,        3, "SUBFUNCAO",  campo::col("SUBFUNCAO")},
        {V,       16, "DOTACAO",    campo::col("DOTACAO")},
        {N,        2, "FUNCAO",     campo::col("FUNCAO")},
        // the project type, "0" written as 9
        {N,        1, "TIPO",       campo::calc([](const Linha& l) {
            // Every '0' in the text is replaced, not just a leading one. "0" gives "9", and "1"
            // stays "1".
            return l.texto(QStringLiteral("TIPO")).replace(QLatin1Char('0'), QLatin1Char('9'));
        })},
        {N,        4, "PROGRAMA",   campo::col("PROGRAMA")},
        {S,       34, "CONTABIL",   campo::col("CONTABIL")},
        {Literal,  4, "Mexer",      campo::mexer()},
    };
    // clang-format on
    return l;
}

// Only one check: a row with an empty FONCODIGO is reported with fonteVazia, pointing to
// resolverFichas.
void regrasDOTACAO(RegrasLinha& r)
{
    r.antes = {{colunaVazia(QStringLiteral("FONCODIGO")), msgOrcamento::fonteVazia, msgOrcamento::resolverFichas}};
}

// ---------------------------------------------------------------- MOVDOTMENSAL

QString sqlMOVDOTMENSAL(const VisaoExecucao& ex)
{
    // The allocation is a budget one (DOTAC <> 0), or an ordinary credit on an allocation
    // without budget.
    const QString orcamentaria = QStringLiteral("(B.DOTAC <> 0 OR (B.DOTAC = 0 AND B.CREDITO = 'OR'))");
    // A special credit (CREDITO 'ES') on an allocation without budget, not reopened; a NULL
    // REABERTURA counts as 'N'.
    const QString especialN = QStringLiteral("B.DOTAC = 0 AND B.CREDITO = 'ES' AND COALESCE(B.REABERTURA, 'N') = 'N'");
    // The first WHEN that matches wins, so the extraordinary-credit cases are tested before the IE
    // cases. For example, DOTAC 0, CREDITO 'EX' and REABERTURA 'S' give '200025' whatever IE is.
    // IE 2 on a budget allocation gives '200032', and a row that matches no case gives '000000'.
    // CONTABIL puts DOTAC <> 0 first, so any credit type on a budget allocation gives '522120100'.
    // The month comes from the decree's C.DTLAN, while the year appended to DECRETO comes from
    // A.DTLAN. TIPO_ALTER and VALOR_REDU split the sign from the amount: a sum of -300 gives
    // TIPO_ALTER 2, VALOR -300 and VALOR_REDU 300. GROUP BY 1 to 19 covers every column before
    // TIPO_ALTER.
    return QStringLiteral("SELECT B.CATEGORIA, B.GRUPO, B.MODALIDADE, B.ELEMENTO, "
                          "%3 AS UNIDADE, B.FONCODIGO, B.PROJATIV, "
                          "A.DECRETO || EXTRACT(YEAR FROM A.DTLAN) AS DECRETO, "
                          "'9' AS TIPO_FUNDAMENTO, "
                          "CASE "
                          "WHEN B.DOTAC = 0 AND B.CREDITO = 'EX' AND B.REABERTURA = 'S' THEN '200025' "
                          "WHEN B.DOTAC = 0 AND B.CREDITO = 'EX' AND COALESCE(B.REABERTURA, 'N') <> 'S' THEN '200030' "
                          "WHEN A.IE = 2 AND %1 THEN '200032' "
                          "WHEN A.IE = 3 AND %1 THEN '200033' "
                          "WHEN A.IE = 1 AND %1 THEN '200035' "
                          "WHEN A.IE = 4 AND %1 THEN '200036' "
                          "WHEN A.IE = 3 AND %2 THEN '200037' "
                          "WHEN A.IE = 1 AND %2 THEN '200038' "
                          "WHEN A.IE = 4 AND %2 THEN '200039' "
                          "WHEN A.IE = 2 AND %2 THEN '200040' "
                          "WHEN B.DOTAC = 0 AND B.CREDITO = 'ES' AND B.REABERTURA = 'S' THEN '2000044' "
                          "ELSE '000000' END AS TIPOEVENTODOTACAO, "
                          "CASE "
                          "WHEN B.DOTAC <> 0 THEN '522120100' "
                          "WHEN B.CREDITO = 'EX' AND COALESCE(B.REABERTURA, 'N') = 'N' THEN '522120301' "
                          "WHEN B.CREDITO = 'EX' AND B.REABERTURA = 'S' THEN '522120302' "
                          "WHEN B.CREDITO = 'ES' AND COALESCE(B.REABERTURA, 'N') = 'N' THEN '522120201' "
                          "WHEN B.CREDITO = 'ES' AND B.REABERTURA = 'S' THEN '522120202' "
                          "ELSE '522120100' END AS CONTABIL, "
                          "C.DTLAN, B.FUNCAO, B.SUBFUNCAO, PA.TIPO AS TIPO_PROJATIV, B.PROGRAMA, B.EMPRESA, "
                          "'' AS TIPODOC, '' AS NUMDOC, "
                          "CASE WHEN SUM(A.VALOR) < 0 THEN 2 ELSE 1 END AS TIPO_ALTER, "
                          "SUM(A.VALOR) AS VALOR, ABS(SUM(A.VALOR)) AS VALOR_REDU "
                          "FROM DESALD A "
                          "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                          "INNER JOIN CADDECRETO C ON C.DECRETO = A.DECRETO "
                          "INNER JOIN TABPROJATIV PA ON PA.PROJATIV = B.PROJATIV "
                          "WHERE B.EXTRA = 'N' AND ")
               .arg(orcamentaria, especialN, unidadePartes(QStringLiteral("B"))) +
           mesAno(QStringLiteral("C.DTLAN"), ex) +
           QStringLiteral("GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19");
}

// Both VALOR and VALOR_REDU are written: the signed sum and its absolute value, with TIPO_ALTER
// carrying the sign.
const Layout& layoutMOVDOTMENSAL()
{
    // clang-format off
    static const Layout l = {
        {N,  1, "CATEGORIA",         campo::col("CATEGORIA")},
        {N,  1, "GRUPO",             campo::col("GRUPO")},
        {N,  2, "MODALIDADE",        campo::col("MODALIDADE")},
        {N,  2, "ELEMENTO",          campo::col("ELEMENTO")},
        {N,  6, "UNIDADE",           campo::col("UNIDADE")},
        {N, 10, "FONCODIGO",         campo::col("FONCODIGO")},
        {N,  7, "PROJATIV",          campo::col("PROJATIV")},
        {C, 16, "DECRETO",           campo::col("DECRETO")},
        {N,  1, "TIPO_FUNDAMENTO",   campo::col("TIPO_FUNDAMENTO")},
        {V, 16, "VALOR",             campo::col("VALOR")},
        {N,  6, "TipoEventoDotacao", campo::col("TIPOEVENTODOTACAO")},
        {S,  7, "brancos (12)",      campo::branco()},
        {D,  8, "DTLAN",             campo::col("DTLAN")},
        {N,  2, "FUNCAO",            campo::col("FUNCAO")},
        {N,  3, "SUBFUNCAO",         campo::col("SUBFUNCAO")},
        {S,  1, "brancos (16)",      campo::branco()},
        {N,  1, "TIPO_PROJATIV",     campo::col("TIPO_PROJATIV")},
        {N,  4, "PROGRAMA",          campo::col("PROGRAMA")},
        {N,  6, "EMPRESA",           campo::col("EMPRESA")},
        {S,  2, "TIPODOC",           campo::col("TIPODOC")},
        {N,  5, "NUMDOC",            campo::col("NUMDOC")},
        {S, 34, "CONTABIL",          campo::col("CONTABIL")},
        {N,  1, "TIPO_ALTER",        campo::col("TIPO_ALTER")},
        {V, 16, "VALOR_REDU",        campo::col("VALOR_REDU")},
    };
    // clang-format on
    return l;
}

// Three checks on the row's columns. DECRETO is empty when A.DECRETO is NULL, because
// concatenating NULL gives NULL.
void regrasMOVDOTMENSAL(RegrasLinha& r)
{
    r.antes = {
        {colunaVazia(QStringLiteral("FONCODIGO")), msgOrcamento::fonteVazia, msgOrcamento::resolverContas},
        {colunaVazia(QStringLiteral("DECRETO")), msgOrcamento::decretoVazio, msgOrcamento::resolverContas},
        {colunaVazia(QStringLiteral("TIPOEVENTODOTACAO")), msgOrcamento::eventoVazio, msgOrcamento::resolverEvento},
    };
}

// ---------------------------------------------------------------- revenue files

namespace {

// The preliminary step of the revenue files. Up to 2018: the court's reference revenue file
// must be present, and every revenue code of the check query (codes without court code) is
// an error; false when there was one (the file then stays empty). From 2019: reads the
// revenue correlation into `correlacao`.
bool prepararReceitas(GeracaoKind& ger, const QString& verificacao, CorrelacaoReceita& correlacao, bool& mapear)
{
    // Reset first, so the up-to-2018 path always leaves the caller without mapping.
    mapear = false;
    if (ger.visao().exercicio() <= 2018) {
        // The reference revenue file is looked for in the run's pastaTabDef folder.
        carregarReceitasReferencia(ger.visao().pastaTabDef);   // throws when missing or invalid
        // The check query runs on the run's own connection, in a dataset separate from the kind's
        // main query.
        ClientDataSet aux(ger.visao().conexao);
        aux.open(verificacao);
        int erros = 0;
        // Every row of the check query is one error, logged with its CODRE and row number. Nothing
        // stops at the first one, so all offending codes are reported.
        for (aux.first(); !aux.eof(); aux.next()) {
            ger.Log(msgOrcamento::receitaSemTCE + aux.texto(QStringLiteral("CODRE")) + QStringLiteral(")"),
                    msgOrcamento::resolverReceita, aux.recNo());
            ++erros;
        }
        // True only when the check query returned no row.
        return erros == 0;
    }
    // From 2019 the check query is not run at all; the correlation replaces it.
    correlacao = carregarCorrelacaoReceita(ger.visao());
    mapear = true;
    return true;
}

// The whole revenue pipeline of one kind. It starts the file, prepares, queries, writes the rows
// through the layout and closes. The layout is chosen only after preparation, because its CODIGO
// field needs the correlation.
void gerarReceita(GeracaoKind& ger, const Kind& k, const QString& verificacao, const QString& consulta,
                  Layout (*layout)(const CorrelacaoReceita*))
{
    // When the file cannot be started, nothing else runs, and Fechar_Arquivo is not called.
    if (!iniciarArquivo(ger, k))
        return;
    CorrelacaoReceita correlacao;
    bool mapear = false;
    // When preparation finds errors, the query and the writing are skipped. The file is still
    // closed, with no rows.
    if (prepararReceitas(ger, verificacao, correlacao, mapear)) {
        consultar(ger, k, consulta);
        // The layout's CODIGO field holds a pointer to this local correlation. It is used only
        // inside gravarLinhas below, before the correlation goes out of scope.
        const Layout l = layout(mapear ? &correlacao : nullptr);
        // RegrasLinha built from the layout alone: no row checks beyond those of the layout.
        gravarLinhas(ger, RegrasLinha(l));
    }
    // Reached on both outcomes of the preparation, so a started file is always closed.
    ger.Fechar_Arquivo();
}

ValorCampo codigoMapeado(const CorrelacaoReceita* correlacao)
{
    // Captures the pointer, not the correlation, so that object must outlive every call to this
    // field. Up to 2018 the pointer is nullptr.
    return [correlacao](const Linha& l) { return mapearCodigoReceita(l.texto(QStringLiteral("CODIGO")), correlacao); };
}

QString verificacaoPREVISAORECEITA(const VisaoExecucao& ex)
{
    // Finds forecast codes with a NULL or blank court code, leaving out codes starting with '95'.
    // The comparison of '01' with the run's month literal makes the query return rows only in a
    // January run.
    return QStringLiteral("SELECT DISTINCT C.COD_TCE, A.CODRE FROM RECORC A "
                          "INNER JOIN RECTAB C ON C.CODRE = A.CODRE "
                          "WHERE SUBSTRING(A.CODRE FROM 1 FOR 2) <> '95' "
                          "AND (C.COD_TCE IS NULL OR TRIM(C.COD_TCE) = '') "
                          "AND '01' = ") +
           ex.mesLiteral + QStringLiteral(" ORDER BY A.CODRE");
}

QString verificacaoRECEITALANCADA(const VisaoExecucao& ex)
{
    // The same check over the revenue recorded in the run's month. It also leaves out '95' codes
    // and extra allocations.
    return QStringLiteral("SELECT DISTINCT C.COD_TCE, B.CODRE FROM RECEIT A "
                          "INNER JOIN RECDIS B ON B.FICHA = A.FICHA "
                          "INNER JOIN RECTAB C ON C.CODRE = B.CODRE "
                          "WHERE SUBSTRING(B.CODRE FROM 1 FOR 2) <> '95' AND B.EXTRA = 'N' "
                          "AND (C.COD_TCE IS NULL OR TRIM(C.COD_TCE) = '') AND ") +
           mesAno(QStringLiteral("A.DTLAN"), ex) + QStringLiteral("ORDER BY B.CODRE");
}

}   // namespace

// ---------------------------------------------------------------- PREVISAORECEITA

QString sqlPREVISAORECEITA(const VisaoExecucao& ex)
{
    // Both branches group on the same code expression, built once.
    const QString codigo = codigoReceita(QStringLiteral("C.COD_TCE"), QStringLiteral("A.CODRE"));
    // The first branch sums the forecast per company, code and unit, with a NULL TOTOR counted as
    // 0. The second sums the deductions of the same forecasts under the code prefixed with '9':
    // 11125001 becomes 911125001. UNION ALL keeps both sets. The deduction branch has no '95'
    // condition.
    return QStringLiteral("SELECT A.EMPRESA, %1 AS CODIGO, E.CODLO_TCE AS UNIDADE, "
                          "SUM(COALESCE(A.TOTOR, 0)) AS VALOR "
                          "FROM RECORC A "
                          "INNER JOIN RECTAB C ON C.CODRE = A.CODRE "
                          "INNER JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA "
                          "WHERE ")
               .arg(codigo) +
           somenteJaneiro(ex) +
           QStringLiteral("AND SUBSTRING(A.CODRE FROM 1 FOR 2) <> '95' "
                          "GROUP BY 1, 2, 3 "
                          "UNION ALL "
                          "SELECT A.EMPRESA, '9' || %1 AS CODIGO, E.CODLO_TCE AS UNIDADE, "
                          "SUM(D.VALOR) AS VALOR "
                          "FROM RECORC A "
                          "INNER JOIN RECORC_DEDUCOES D ON D.FICHA = A.FICHA "
                          "INNER JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA "
                          "INNER JOIN RECTAB C ON C.CODRE = A.CODRE "
                          "WHERE ")
               .arg(codigo) +
           somenteJaneiro(ex) + QStringLiteral("GROUP BY 1, 2, 3");
}

// Returned by value because CODIGO depends on the correlation passed in. The kind table's layout
// entry calls it without argument.
Layout layoutPREVISAORECEITA(const CorrelacaoReceita* correlacao)
{
    // clang-format off
    return {
        {N,        6, "UNIDADE", campo::col("UNIDADE")},
        {S,       15, "CODIGO",  codigoMapeado(correlacao)},
        {V,       16, "VALOR",   campo::col("VALOR")},
        {Literal,  4, "Mexer",   campo::mexer()},
    };
    // clang-format on
}

void PREVISAORECEITA(GeracaoKind& ger, const Kind& k)
{
    // The check and the query are both built from the run's view before generation starts.
    gerarReceita(ger, k, verificacaoPREVISAORECEITA(ger.visao()), sqlPREVISAORECEITA(ger.visao()),
                 &layoutPREVISAORECEITA);
}

// ---------------------------------------------------------------- RECEITALANCADA

QString sqlRECEITALANCADA(const VisaoExecucao& ex)
{
    // In the first branch, TIPO follows the sign of each recorded row, and it is a grouping
    // column. A code with rows 500 and -200 therefore gives two lines: TIPO 1 with 500, and TIPO 2
    // with ABS(-200) = 200. The second branch takes the deducting allocation B through FICHADEDUZ
    // and its code with a '9' prefix, and reverses TIPO: a positive amount gives '2'. There the
    // sum is written without ABS. ELSE '1' covers a NULL VAREC.
    return QStringLiteral("SELECT B.EMPRESA, %1 AS CODIGO, D.CODLO_TCE AS UNIDADE, "
                          "CASE WHEN A.VAREC >= 0 THEN '1' WHEN A.VAREC < 0 THEN '2' ELSE '1' END AS TIPO, "
                          "ABS(SUM(A.VAREC)) AS VALOR "
                          "FROM RECEIT A "
                          "INNER JOIN RECDIS B ON B.FICHA = A.FICHA "
                          "INNER JOIN RECTAB C ON C.CODRE = B.CODRE "
                          "INNER JOIN TABEMPRESA D ON D.EMPRESA = B.EMPRESA "
                          "WHERE SUBSTRING(C.CODRE FROM 1 FOR 2) <> '95' AND B.EXTRA = 'N' AND ")
               .arg(codigoReceita(QStringLiteral("C.COD_TCE"), QStringLiteral("C.CODRE"))) +
           mesAno(QStringLiteral("A.DTLAN"), ex) +
           QStringLiteral("GROUP BY 1, 2, 3, 4 "
                          "UNION ALL "
                          "SELECT B.EMPRESA, '9' || %1 AS CODIGO, D.CODLO_TCE AS UNIDADE, "
                          "CASE WHEN A.VAREC >= 0 THEN '2' WHEN A.VAREC < 0 THEN '1' ELSE '1' END AS TIPO, "
                          "SUM(A.VAREC) AS VALOR "
                          "FROM RECEIT A "
                          "INNER JOIN RECDIS B ON B.FICHA = A.FICHADEDUZ "
                          "INNER JOIN RECDIS C ON C.FICHA = A.FICHA "
                          "INNER JOIN TABEMPRESA D ON D.EMPRESA = B.EMPRESA "
                          "INNER JOIN RECTAB E ON E.CODRE = B.CODRE "
                          "WHERE SUBSTRING(E.CODRE FROM 1 FOR 2) <> '95' AND B.EXTRA = 'N' AND ")
               .arg(codigoReceita(QStringLiteral("E.COD_TCE"), QStringLiteral("E.CODRE"))) +
           mesAno(QStringLiteral("A.DTLAN"), ex) + QStringLiteral("GROUP BY 1, 2, 3, 4");
}

// The month of competence comes from campo::anoMes, not from the query.
Layout layoutRECEITALANCADA(const CorrelacaoReceita* correlacao)
{
    // clang-format off
    return {
        {N,  6, "UNIDADE",     campo::col("UNIDADE")},
        {N,  5, "TIPO",        campo::col("TIPO")},
        {N, 15, "CODIGO",      codigoMapeado(correlacao)},
        {V, 16, "VALOR",       campo::col("VALOR")},
        {N,  6, "competência", campo::anoMes()},
    };
    // clang-format on
}

void RECEITALANCADA(GeracaoKind& ger, const Kind& k)
{
    // Same pipeline as PREVISAORECEITA, with the monthly check and query.
    gerarReceita(ger, k, verificacaoRECEITALANCADA(ger.visao()), sqlRECEITALANCADA(ger.visao()), &layoutRECEITALANCADA);
}

// ---------------------------------------------------------------- UNIDADE

QString sqlUNIDADE(const VisaoExecucao&)
{
    // True when any DESDIS row of the same CODLO has the function.subfunction given to %1. It is
    // filled with 12.362 for case 2 and 12.361 for cases 3 and 4.
    const QString temSub = QStringLiteral(
        "EXISTS (SELECT 1 FROM DESDIS X WHERE X.CODLO = A.CODLO AND X.FUNCAO || '.' || X.SUBFUNCAO = '%1')");
    // Function and subfunction joined as in '12.361', so one comparison tests both.
    const QString fs = QStringLiteral("B.FUNCAO || '.' || B.SUBFUNCAO");
    // The run's view is unused: no month or company filter applies. TAB classifies each non-extra
    // DESDIS row of a unit, and rows that fit no case get NULL. For example, a unit with rows
    // 12.361 and 12.362 gets 4 on the first and NULL on the second. The outer query then keeps,
    // per company, budget unit and unit, the lowest non-NULL type, so that unit reports 4. A unit
    // with only 12.361 reports 2, and one with functions 10 and 06 reports 1. IS NOT DISTINCT FROM
    // lets a NULL CODLO_TCE match itself. A unit whose rows are all NULL does not appear.
    return QStringLiteral("WITH TAB AS ("
                          "SELECT B.EMPRESA, C.CODLO_TCE AS UNIDADE_ORCAMENTARIA, A.CODLO AS UNIDADE, "
                          "CASE "
                          "WHEN B.FUNCAO = '10' THEN 1 "
                          "WHEN %1 = '12.361' AND NOT %2 THEN 2 "
                          "WHEN %1 = '12.362' AND NOT %3 THEN 3 "
                          "WHEN %1 = '12.361' AND %2 THEN 4 "
                          "WHEN %1 = '12.366' THEN 5 "
                          "WHEN B.FUNCAO = '06' THEN 6 "
                          "END AS TIPO_UNIDADE "
                          "FROM TABUNIDADE A "
                          "INNER JOIN DESDIS B ON B.CODLO = A.CODLO "
                          "INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA "
                          "WHERE B.EXTRA = 'N') "
                          "SELECT DISTINCT T.EMPRESA, T.UNIDADE_ORCAMENTARIA, T.UNIDADE, "
                          "(SELECT FIRST 1 X.TIPO_UNIDADE FROM TAB X "
                          "WHERE X.EMPRESA = T.EMPRESA "
                          "AND X.UNIDADE_ORCAMENTARIA IS NOT DISTINCT FROM T.UNIDADE_ORCAMENTARIA "
                          "AND X.UNIDADE = T.UNIDADE AND X.TIPO_UNIDADE IS NOT NULL "
                          "ORDER BY X.TIPO_UNIDADE) AS TIPO_UNIDADE "
                          "FROM TAB T WHERE T.TIPO_UNIDADE IS NOT NULL")
        .arg(fs, temSub.arg(QStringLiteral("12.362")), temSub.arg(QStringLiteral("12.361")));
}

// Only the first three fields come from the query; the rest are blanks and zeros of fixed width.
const Layout& layoutUNIDADE()
{
    // clang-format off
    static const Layout l = {
        {N,   6, "UNIDADE_ORCAMENTARIA", campo::col("UNIDADE_ORCAMENTARIA")},
        {S,  10, "UNIDADE",              campo::col("UNIDADE")},
        {N,   1, "TIPO_UNIDADE",         campo::col("TIPO_UNIDADE")},
        {S, 120, "brancos (4)",          campo::branco()},
        {S, 120, "brancos (5)",          campo::branco()},
        {S,  30, "brancos (6)",          campo::branco()},
        {S,  30, "brancos (7)",          campo::branco()},
        {S,  15, "brancos (8)",          campo::branco()},
        {S,  15, "brancos (9)",          campo::branco()},
        {N,  11, "zeros",                campo::branco()},
        {S,  60, "brancos (11)",         campo::branco()},
    };
    // clang-format on
    return l;
}

// ---------------------------------------------------------------- tables

const Kinds& kindsOrcamento()
{
    // Built once on first call. Kinds without .leitura keep the record's default. The two revenue
    // kinds have .gerar and no .consulta, so gerarReceita drives them. Their layout entries are
    // captureless lambdas turned into function pointers by unary plus. MOVDOTMENSAL has no key.
    // UNIDADE lists only the 2019 exercise.
    static const Kinds t = {
        {.nome = QStringLiteral("ACAOGOVERNO"),
         .grupo = Grupo::Orcamento,
         .ordem = 1,
         .lista = 1,
         .layout = layoutACAOGOVERNO,
         .consulta = sqlACAOGOVERNO,
         .chave = {"UNIDADE", "PROJATIV"}},
        {.nome = QStringLiteral("PROGRAMATRABALHO"),
         .grupo = Grupo::Orcamento,
         .ordem = 2,
         .lista = 2,
         .layout = layoutPROGRAMATRABALHO,
         .consulta = sqlPROGRAMATRABALHO,
         .chave = {"UNIDADE", "PROGRAMA"}},
        {.nome = QStringLiteral("DOTACAO"),
         .grupo = Grupo::Orcamento,
         .ordem = 3,
         .lista = 3,
         .layout = layoutDOTACAO,
         .consulta = sqlDOTACAO,
         .regras = regrasDOTACAO,
         .chave = {"UNIDADE", "FUNCAO", "SUBFUNCAO", "PROGRAMA", "PROJATIV", "CATEGORIA", "GRUPO", "MODALIDADE",
                   "ELEMENTO", "FONCODIGO"}},
        {.nome = QStringLiteral("MOVDOTMENSAL"),
         .grupo = Grupo::Orcamento,
         .ordem = 4,
         .lista = 4,
         .layout = layoutMOVDOTMENSAL,
         .leitura = Leitura::Sequencial,
         .consulta = sqlMOVDOTMENSAL,
         .regras = regrasMOVDOTMENSAL},
        {.nome = QStringLiteral("PREVISAORECEITA"),
         .grupo = Grupo::Orcamento,
         .ordem = 5,
         .lista = 5,
         .layout = +[] { return layoutPREVISAORECEITA(); },
         .gerar = PREVISAORECEITA,
         .chave = {"UNIDADE", "CODIGO"}},
        {.nome = QStringLiteral("RECEITALANCADA"),
         .grupo = Grupo::Execucao,
         .ordem = 23,
         .lista = 10,
         .layout = +[] { return layoutRECEITALANCADA(); },
         .gerar = RECEITALANCADA,
         .chave = {"UNIDADE", "TIPO", "CODIGO"}},
        {.nome = QStringLiteral("UNIDADE"),
         .grupo = Grupo::Obras,
         .ordem = 48,
         .lista = 4,
         .exercicios = {2019},
         .layout = layoutUNIDADE,
         .consulta = sqlUNIDADE,
         .chave = {"UNIDADE_ORCAMENTARIA"}},
    };
    // The table is a function-local static, so references to it and its entries stay valid until
    // the program exits.
    return t;
}
