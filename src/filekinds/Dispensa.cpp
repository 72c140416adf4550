// Purchases of the month made without competitive bidding: waivers and non-requirements.

#include "filekinds/Dispensa.h"

#include "filekinds/Juridico.h"
#include "filekinds/Licitacao.h"

using enum TipoRet;
using namespace sqlJuridico;

// ---------------------------------------------------------------- LICITACAODISPENSA

QString sqlLICITACAODISPENSA(const VisaoExecucao& ex)
{
    // DIS8 (a non-requirement) has items, certificates and commitments but no line here
    return QStringLiteral("SELECT DISTINCT 'CADLIC' AS TB, A.EMPRESA, %1 AS UNIDADE, A.PROCLIC, "
                          "A.DATAE AS DTABERTURA, %2 AS DT_PUBL, %3 AS VEIC_PUBL, "
                          "CASE WHEN A.MODLIC = 'DIS1' THEN '2' ELSE '3' END AS MODALIDADE, "
                          "A.ESPECIETCE AS NATUREZA_OBJETO, A.DISCR AS OBJETO, A.VALOR, "
                          "A.JUSTIF_CONTRATACAO_TCEMG AS JUSTIFICATIVA, A.JUSTIFCONTRATACAOTCE AS RAZAO, "
                          "%4 AS TIPOLIC, "
                          "EXTRACT(YEAR FROM A.DATAE)||RIGHT('00'||EXTRACT(MONTH FROM A.DATAE),2) AS ANOMES "
                          "FROM CADPRO B "
                          "INNER JOIN CADLIC A ON A.NUMLIC = B.NUMLIC "
                          "INNER JOIN DESFOR D ON D.CODIF = B.CODIF "
                          "WHERE A.MODLIC IN ('DIS1', 'INE9') AND A.DTADJ IS NOT NULL AND ")
               .arg(unidadeProcesso(QStringLiteral("A")),
                    primeiraPublicacao(QStringLiteral("A"), QStringLiteral("CAST(Z.DTPUB AS DATE)")),
                    primeiraPublicacao(QStringLiteral("A"), QStringLiteral("Z.TIPOPUBL")),
                    tipoLicitacao(QStringLiteral("A"))) +
           mesAno(QStringLiteral("A.DATAE"), ex) + QStringLiteral("AND ") +
           filtroEmpresa(QStringLiteral("A.EMPRESA"), ex);
}

// MODALIDADE comes from the query: 'DIS1' gives 2 and the other selected modality, 'INE9', gives
// 3. ANOMES is the year followed by the two-digit month of A.DATAE, so a date in March ends in
// "03".
const Layout& layoutLICITACAODISPENSA()
{
    // clang-format off
    static const Layout l = {
        {N,   6, "UNIDADE",         campo::col("UNIDADE")},
        {S,  18, "PROCLIC",         campo::col("PROCLIC")},
        {D,   8, "DTABERTURA",      campo::col("DTABERTURA")},
        {N,   1, "MODALIDADE",      campo::col("MODALIDADE")},
        {S,   1, "NATUREZA_OBJETO", campo::calc([](const Linha& l) {
            // Only the first character of the column is sent; "12" gives "1".
            return l.texto(QStringLiteral("NATUREZA_OBJETO")).left(1);
        })},
        {C, 300, "OBJETO",          campo::texto("OBJETO")},
        {C, 250, "JUSTIFICATIVA",   campo::texto("JUSTIFICATIVA")},
        {C, 250, "RAZAO",           campo::texto("RAZAO")},
        {D,   8, "DT_PUBL",         campo::calc([](const Linha& l) {
            // The text of the cast date with surrounding spaces removed, passed to the date field.
            return l.texto(QStringLiteral("DT_PUBL")).trimmed();
        })},
        {C,  50, "VEIC_PUBL",       campo::col("VEIC_PUBL")},
        {V,  16, "VALOR",           campo::col("VALOR")},
        {S,   1, "TIPOLIC",         campo::col("TIPOLIC")},
        {N,   6, "ANOMES",          campo::col("ANOMES"), PapelCampo::Competencia},
    };
    // clang-format on
    return l;
}

// Three checks run before each row: publication date, justification and reason. The first points
// to the process's publications; the other two share the same where-to-fix text.
void regrasLICITACAODISPENSA(RegrasLinha& r)
{
    // The process number that the where-to-fix texts name.
    const auto proclic = [](const Linha& l) { return l.texto(QStringLiteral("PROCLIC")); };
    // The where-to-fix text shared by the justification and reason checks.
    const auto tribunal = [proclic](const Linha& l) { return msgDispensa::resolverTribunal(proclic(l)); };
    // These replace any checks already set on `r`.
    r.antes = {
        {colunaVazia(QStringLiteral("DT_PUBL")), msgJuridico::dataPublicacaoVazia,
         [proclic](const Linha& l) { return msgJuridico::resolverPublicacoes(proclic(l)); }},
        {colunaVazia(QStringLiteral("JUSTIFICATIVA")), msgDispensa::justificativaVazia, tribunal},
        {colunaVazia(QStringLiteral("RAZAO")), msgDispensa::razaoVazia, tribunal},
    };
}

// ---------------------------------------------------------------- ITEMLICITACAODISPENSA

QString sqlITEMLICITACAODISPENSA(const VisaoExecucao& ex)
{
    return QStringLiteral("SELECT %1 AS TIPO_FORNEC, D.NOME, D.INSMF AS DOC, B.EMPRESA, B.PROCLIC, B.NUMPRO, "
                          "A.QUAN1 AS QTDE, A.LOTELIC, B.COMP AS MODALIDADE, %2 AS SEQITEM, A.CADPRO, "
                          "C.UNID1 AS UNID, C.DISC1 AS PRODUTO, A.VAMED1 AS VALOR, "
                          "COALESCE(%3, %4) AS STATUSITEM "
                          "FROM CADPROLIC A "
                          "INNER JOIN CADLIC B ON B.NUMLIC = A.NUMLIC "
                          "INNER JOIN CADEST C ON C.CADPRO = A.CADPRO "
                          "LEFT JOIN PROLICS S ON %5 "
                          "LEFT JOIN DESFOR D ON D.CODIF = S.CODIF "
                          "WHERE ")
               .arg(tipoFornecedor(QStringLiteral("D")), seqItem(QStringLiteral("A")),
                    resultadoItem(QStringLiteral("B"), QStringLiteral("A"), codigosJuridico::resultadosItemDispensa(),
                                  false),
                    QStringLiteral("CASE WHEN B.COMP IN ('5','6') THEN '2' WHEN B.COMP = '4' THEN '3' "
                                   "WHEN B.COMP = '7' THEN '4' ELSE '1' END"),
                    ultimaSessao(QStringLiteral("S"), QStringLiteral("B"))) +
           condicaoDispensa(QStringLiteral("B.MODLIC"), true) + QStringLiteral("AND ") +
           mesAno(QStringLiteral("B.DATAE"), ex);
}

// STATUSITEM comes from the query: the item's result from resultadoItem when it gives one, else
// from B.COMP. '5' or '6' give 2, '4' gives 3, '7' gives 4, and any other value gives 1.
const Layout& layoutITEMLICITACAODISPENSA()
{
    // clang-format off
    static const Layout l = {
        {S,    18, "PROCLIC",     campo::col("PROCLIC")},
        {N,     1, "TIPO_FORNEC", campo::col("TIPO_FORNEC"), PapelCampo::TipoPessoa},
        {Doc,  14, "DOC",         campo::col("DOC"), PapelCampo::CpfOuCnpj},
        {C,    50, "NOME",        campo::col("NOME")},
        {C,   300, "PRODUTO",     campo::texto("PRODUTO")},
        {V,    16, "QTDE",        campo::col("QTDE")},
        {S,    10, "LOTELIC",     campo::col("LOTELIC")},
        {C,    30, "UNID",        campo::col("UNID")},
        {V,    16, "VALOR",       campo::col("VALOR")},
        {N,     2, "STATUSITEM",  campo::col("STATUSITEM")},
    };
    // clang-format on
    return l;
}

// DESFOR is left-joined in the item query, so an item without a supplier reaches these checks with
// an empty DOC.
void regrasITEMLICITACAODISPENSA(RegrasLinha& r)
{
    // The unit-of-measure check runs first, then the document check, which names the process.
    r.antes = {
        verificacaoUnidadeMedida(),
        {colunaVazia(QStringLiteral("DOC")), msgDispensa::documentoVazio,
         [](const Linha& l) { return msgDispensa::resolverDocumento(l.texto(QStringLiteral("PROCLIC"))); }},
    };
}

// ---------------------------------------------------------------- tables
// CERTIDAODISPENSA and DISPENSAEMPENHO are the certificates' and the commitments' queries of
// Licitacao with the waiver modalities.

const Kinds& kindsDispensa()
{
    // CERTIDAODISPENSA and DISPENSAEMPENHO reuse Licitacao's layouts and queries, passing true.
    // ITEMLICITACAODISPENSA sets no key.
    static const Kinds t = {
        {.nome = QStringLiteral("LICITACAODISPENSA"),
         .grupo = Grupo::Juridico,
         .ordem = 31,
         .lista = 11,
         .layout = layoutLICITACAODISPENSA,
         .consulta = sqlLICITACAODISPENSA,
         .regras = regrasLICITACAODISPENSA,
         .chave = {"UNIDADE", "PROCLIC"}},
        {.nome = QStringLiteral("ITEMLICITACAODISPENSA"),
         .grupo = Grupo::Juridico,
         .ordem = 32,
         .lista = 12,
         .layout = layoutITEMLICITACAODISPENSA,
         .consulta = sqlITEMLICITACAODISPENSA,
         .regras = regrasITEMLICITACAODISPENSA},
        {.nome = QStringLiteral("CERTIDAODISPENSA"),
         .grupo = Grupo::Juridico,
         .ordem = 34,
         .lista = 14,
         .layout = layoutCertidoes,
         .consulta = [](const VisaoExecucao& ex) { return sqlCertidoes(ex, true); },
         .chave = {"PROCLIC", "CNPJCREDOR", "TIPOCERT_TCE", "DOCNUMCRC"}},
        {.nome = QStringLiteral("DISPENSAEMPENHO"),
         .grupo = Grupo::Juridico,
         .ordem = 40,
         .lista = 8,
         .layout = layoutEmpenhosProcesso,
         .consulta = [](const VisaoExecucao& ex) { return sqlEmpenhosProcesso(ex, true); },
         .chave = {"PROCLIC", "UNIDADE", "EMPENHO", "ANO_EMPENHO"}},
    };
    // A reference to the static table, built on the first call.
    return t;
}
