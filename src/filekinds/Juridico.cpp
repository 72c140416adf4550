// Code tables and query expressions shared by the legal-acts kinds.

#include "filekinds/Juridico.h"

namespace {

// One WHEN is emitted per table entry, in table order, so the first entry that matches wins. With
// contem the condition is a LIKE pattern; otherwise it is pasted inside IN (...) and must already
// be a quoted, comma-separated list. Conditions and codes go into the SQL text as they stand.
QString caso(const QString& expr, const TabelaCodigos& tabela, const QString& padrao, bool contem)
{
    QString r = QStringLiteral("CASE ");
    for (const CodigoTabela& c : tabela)
        r += contem ? QStringLiteral("WHEN %1 LIKE '%2' THEN '%3' ").arg(expr, c.condicao, c.codigo)
                    : QStringLiteral("WHEN %1 IN (%2) THEN '%3' ").arg(expr, c.condicao, c.codigo);
    // An empty table still gives valid SQL, "CASE ELSE 'padrao' END"; an empty padrao gives ELSE
    // '', an empty string rather than NULL, which is how REGEXEC of the bidding query gets its
    // default.
    return r + QStringLiteral("ELSE '%1' END").arg(padrao);
}

}   // namespace

QString casoEm(const QString& expr, const TabelaCodigos& tabela, const QString& padrao)
{
    // casoEm("A.MODLIC", modalidades(), "00") gives "CASE WHEN A.MODLIC IN ('CCO2','CCO5') THEN
    // '01' WHEN ... ELSE '00' END".
    return caso(expr, tabela, padrao, false);
}

QString casoContem(const QString& expr, const TabelaCodigos& tabela, const QString& padrao)
{
    return caso(expr, tabela, padrao, true);
}

namespace codigosJuridico {

const TabelaCodigos& modalidades()
{
    static const TabelaCodigos t = {
        {QStringLiteral("'CCO2','CCO5'"), QStringLiteral("01")},   // invitation
        {QStringLiteral("'TOM3','TOM6'"), QStringLiteral("02")},   // price taking
        {QStringLiteral("'CON4','CON7'"), QStringLiteral("03")},   // competition
        {QStringLiteral("'CS01'"), QStringLiteral("04")},          // contest
        {QStringLiteral("'PP01'"), QStringLiteral("05")},          // in-person auction
        {QStringLiteral("'PE01'"), QStringLiteral("06")},          // electronic auction
        {QStringLiteral("'LEIL'"), QStringLiteral("07")},          // auction
    };
    return t;
}

// Tested with LIKE in this order, so a criterion text containing both "MENOR PRECO" and "TECNICA E
// PRECO" gets '1', because the first entry matches before the last is tried.
const TabelaCodigos& criteriosJulgamento()
{
    static const TabelaCodigos t = {
        {QStringLiteral("%MENOR PRECO%"), QStringLiteral("1")},
        {QStringLiteral("%MAIOR PRECO%"), QStringLiteral("4")},
        {QStringLiteral("%MELHOR TECNICA%"), QStringLiteral("2")},
        {QStringLiteral("%TECNICA E PRECO%"), QStringLiteral("3")},
    };
    return t;
}

const TabelaCodigos& regimesExecucao()
{
    static const TabelaCodigos t = {
        {QStringLiteral("%EMPREITADA POR PREÇO GLOBAL%"), QStringLiteral("1")},
        {QStringLiteral("%EMPREITADA POR PREÇO UNITÁRIO%"), QStringLiteral("2")},
        {QStringLiteral("%EMPREITADA INTEGRAL%"), QStringLiteral("3")},
        {QStringLiteral("%TAREFA%"), QStringLiteral("4")},
        {QStringLiteral("%EXECUÇÃO DIRETA%"), QStringLiteral("5")},
    };
    return t;
}

const TabelaCodigos& tiposContrato()
{
    static const TabelaCodigos t = {
        {QStringLiteral("'01'"), QStringLiteral("01")},        // works
        {QStringLiteral("'02','03'"), QStringLiteral("02")},   // services
        {QStringLiteral("'04'"), QStringLiteral("03")},        // purchases
        {QStringLiteral("'06'"), QStringLiteral("04")},        // rental
        {QStringLiteral("'08'"), QStringLiteral("05")},        // others
    };
    return t;
}

// Any other CODTIP, or NULL, takes the default the caller passes; tipoFornecedor passes '3'.
const TabelaCodigos& tiposFornecedor()
{
    static const TabelaCodigos t = {
        {QStringLiteral("'01'"), QStringLiteral("2")},
        {QStringLiteral("'02'"), QStringLiteral("1")},
    };
    return t;
}

const TabelaCodigos& resultadosItemLicitacao()
{
    static const TabelaCodigos t = {
        {QStringLiteral("'D'"), QStringLiteral("2")},
        {QStringLiteral("'F'"), QStringLiteral("3")},
    };
    return t;
}

// Unlike the bidding table, 'D' gives '4' here, and both 'F' and 'N' give '3'; any other ACEITO
// takes the default '1' that resultadoItem supplies.
const TabelaCodigos& resultadosItemDispensa()
{
    static const TabelaCodigos t = {
        {QStringLiteral("'D'"), QStringLiteral("4")},
        {QStringLiteral("'F','N'"), QStringLiteral("3")},
    };
    return t;
}

}   // namespace codigosJuridico

namespace sqlJuridico {

QString modalidadesDispensa()
{
    // Returned with its parentheses, so it can follow IN or NOT IN directly.
    return QStringLiteral("('DIS1','DIS8','INE9')");
}

QString condicaoDispensa(const QString& coluna, bool dispensa)
{
    // The trailing space lets callers append "AND ..." at once. A NULL column satisfies neither IN
    // nor NOT IN in SQL, so a process without MODLIC is left out by both forms.
    return coluna + (dispensa ? QStringLiteral(" IN ") : QStringLiteral(" NOT IN ")) + modalidadesDispensa() +
           QStringLiteral(" ");
}

QString processosDoMes(const VisaoExecucao& ex, const QString& a, bool dispensa)
{
    // The result has no leading AND, so callers place it straight after WHERE or after their own
    // trailing "AND ".
    return condicaoDispensa(a + QStringLiteral(".MODLIC"), dispensa) + QStringLiteral("AND ") +
           mesAno(a + QStringLiteral(".DATAE"), ex) + QStringLiteral("AND ") +
           filtroEmpresa(a + QStringLiteral(".EMPRESA"), ex);
}

// "First" in the queries below is the lowest key: the item number, the publication's or the
// allocation's id.
QString unidadeProcesso(const QString& a)
{
    // The unit of the lowest-numbered item; a missing UNIDADE becomes '00', but a NULL PODER or
    // ORGAO makes the whole concatenation NULL. A process with no item linked to a cost centre
    // gives NULL.
    return QStringLiteral("(SELECT FIRST 1 Z.PODER||Z.ORGAO||COALESCE(Z.UNIDADE,'00') FROM CENTROCUSTO Z "
                          "INNER JOIN CADPROLIC X ON X.CODCCUSTO = Z.CODCCUSTO WHERE X.NUMLIC = %1.NUMLIC "
                          "ORDER BY X.ITEM)")
        .arg(a);
}

QString seqItem(const QString& a)
{
    // Reads the purchasing parameter row with ID 1, where a NULL AGRUPACAO counts as '1'
    // (grouped). With no such row the subquery is NULL, the test is not true, and the plain ITEM
    // is used.
    return QStringLiteral("CASE WHEN (SELECT COALESCE(P.AGRUPACAO, '1') FROM PARAMCOPRAS P WHERE P.ID = 1) = '1' "
                          "THEN %1.ITEM_AG ELSE %1.ITEM END")
        .arg(a);
}

QString tipoFornecedor(const QString& d)
{
    return casoEm(d + QStringLiteral(".CODTIP"), codigosJuridico::tiposFornecedor(), QStringLiteral("3"));
}

QString documentoSemPontuacao(const QString& coluna)
{
    // "12.345.678/0001-90" becomes "12345678000190"; other characters, such as spaces, are kept.
    return QStringLiteral("REPLACE(REPLACE(REPLACE(%1, '.', ''), '-', ''), '/', '')").arg(coluna);
}

QString sessaoMaisRecente(const QString& a)
{
    // NULL when the process has no session at all; ultimaSessao's equality is then never true, so
    // an inner join drops the process and a left join leaves its bidder columns NULL.
    return QStringLiteral("(SELECT MAX(Q.SESSAO) FROM CADLIC_SESSAO Q WHERE Q.NUMLIC = %1.NUMLIC)").arg(a);
}

QString ultimaSessao(const QString& s, const QString& a)
{
    return QStringLiteral("%1.NUMLIC = %2.NUMLIC AND %1.SESSAO = %3").arg(s, a, sessaoMaisRecente(a));
}

QString tipoLicitacao(const QString& a)
{
    // 'L' only when the first item has a non-empty lot and the upper-cased criterion contains
    // GLOBAL; with no items, an empty lot or any other criterion the result is 'I'.
    return QStringLiteral("CASE WHEN COALESCE((SELECT FIRST 1 COALESCE(Z.LOTELIC,'') FROM CADPROLIC Z "
                          "WHERE Z.NUMLIC = %1.NUMLIC ORDER BY Z.ITEM),'') <> '' "
                          "AND UPPER(%1.DISCR7) LIKE '%GLOBAL%' THEN 'L' ELSE 'I' END")
        .arg(a);
}

QString primeiraPublicacao(const QString& a, const QString& coluna, const QString& condicao)
{
    // The extra condition is joined with AND only when non-empty. Among the matching publications
    // the one with the lowest Z.ID is used, and the subquery is NULL when none matches.
    return QStringLiteral("(SELECT FIRST 1 %1 FROM PUBLICLIC Z WHERE Z.NUMLIC = %2.NUMLIC%3 ORDER BY Z.ID)")
        .arg(coluna, a, condicao.isEmpty() ? QString() : QStringLiteral(" AND ") + condicao);
}

QString publicacaoDiarioOficial()
{
    // Written against the fixed alias Z, so it only fits as the condition of primeiraPublicacao.
    return QStringLiteral("UPPER(Z.TIPOPUBL) LIKE '%DIÁRIO OFICIAL%'");
}

QString resultadoItem(const QString& b, const QString& a, const TabelaCodigos& tabela, bool qualquerLinha)
{
    // Rows are ranked 0 for the item's own row, 1 for its lot's, 2 for any other, then by ST.ID.
    // Example: rows for lot 'A' (ID 10) and item 3 (ID 12) give item 3 the row with ID 12. Without
    // qualquerLinha rank 2 rows are filtered out; a found row with an unmapped ACEITO gives '1'.
    return QStringLiteral(
               "(SELECT FIRST 1 %1 FROM CADPRO_STATUS ST WHERE ST.NUMLIC = %2.NUMLIC AND ST.SESSAO = %3 "
               "%4ORDER BY CASE WHEN ST.ITEM = %5.ITEM THEN 0 WHEN ST.LOTELIC = %5.LOTELIC THEN 1 ELSE 2 END, "
               "ST.ID)")
        .arg(casoEm(QStringLiteral("ST.ACEITO"), tabela, QStringLiteral("1")), b, sessaoMaisRecente(b),
             qualquerLinha ? QString() : QStringLiteral("AND (ST.ITEM = %1.ITEM OR ST.LOTELIC = %1.LOTELIC) ").arg(a),
             a);
}

}   // namespace sqlJuridico

Verificacao verificacaoUnidadeMedida()
{
    // The row fails when UNID is empty, and the message points to the product from the row's
    // CADPRO column.
    return {colunaVazia(QStringLiteral("UNID")), msgJuridico::unidadeMedidaVazia,
            [](const Linha& l) { return msgJuridico::resolverProduto(l.texto(QStringLiteral("CADPRO"))); }};
}
