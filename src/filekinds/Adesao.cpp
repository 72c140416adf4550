// Adhesions of the month to price-registration records, their items and commitments.

#include "filekinds/Adesao.h"

#include "filekinds/Juridico.h"

using enum TipoRet;
using namespace sqlJuridico;

namespace {

// The adhesion condition, after the month and year: the process has a participating entity
// (alias of CADLIC_CARONA_ENTIDADE) or joins another body's record (alias of CADLIC).
QString adesao(const QString& carona, const QString& cadlic)
{
    // Example: adesao("C", "A") gives "AND (C.NUMLIC IS NOT NULL OR A.CARONA = 'S') ", with a
    // leading AND and a trailing space so that it can follow the month filter directly. The alias
    // passed first belongs to a LEFT JOIN, so its NUMLIC test means an entity row exists for the
    // process.
    return QStringLiteral("AND (%1.NUMLIC IS NOT NULL OR %2.CARONA = 'S') ").arg(carona, cadlic);
}

}   // namespace

// ---------------------------------------------------------------- ADESAOATALICITACAO

QString sqlADESAOATALICITACAO(const VisaoExecucao& ex)
{
    // TIPOADESAO is '2' when CARONA is S, even if an entity row also exists; it is '1' when only
    // an entity row exists; otherwise it is NULL, which the adesao clause rules out. DISTINCT
    // folds the identical rows that several entity rows of one process produce. DTADESAO comes
    // from DTREAL and DTVALIDADE from DTENC, which is why the rules below name them realization
    // and closing dates. Both the publication number and the publication date come from the first
    // Diário Oficial publication of the process.
    return QStringLiteral("SELECT DISTINCT A.PROCLIC, A.EMPRESA, A.NUMPRO, ENT.CODLO_TCE AS UNIDADE, "
                          "CASE WHEN A.CARONA = 'S' THEN '2' WHEN C.NUMLIC IS NOT NULL THEN '1' END AS TIPOADESAO, "
                          "A.DTREAL AS DTADESAO, A.DTENC AS DTVALIDADE, %1 AS CNPJ_GERENCIADOR, "
                          "%2 AS NROPUBL, %3 AS DTPUB "
                          "FROM CADLIC A "
                          "LEFT JOIN TABEMPRESA ENT ON ENT.EMPRESA = A.EMPRESA "
                          "LEFT JOIN CADLIC_CARONA_ENTIDADE C ON C.NUMLIC = A.NUMLIC "
                          "WHERE ")
               .arg(documentoSemPontuacao(QStringLiteral("ENT.CGC")),
                    primeiraPublicacao(QStringLiteral("A"), QStringLiteral("Z.NROPUBL"), publicacaoDiarioOficial()),
                    primeiraPublicacao(QStringLiteral("A"), QStringLiteral("Z.DTPUB"), publicacaoDiarioOficial())) +
           filtroEmpresa(QStringLiteral("A.EMPRESA"), ex) + QStringLiteral("AND ") +
           mesAno(QStringLiteral("A.DATAE"), ex) + adesao(QStringLiteral("C"), QStringLiteral("A"));
}

// Built on the first call and returned by reference. The widths add up to 115 characters per line.
// PROCLIC fills two fields, and the last three fields do not come from the query: the constant 3,
// the state AM and the competence.
const Layout& layoutADESAOATALICITACAO()
{
    // clang-format off
    static const Layout l = {
        {N,    6, "UNIDADE",                 campo::col("UNIDADE")},
        {S,   18, "PROCLIC",                 campo::col("PROCLIC")},
        {S,   18, "NUMPRO",                  campo::col("NUMPRO")},
        {S,   18, "PROCLIC (4)",             campo::col("PROCLIC")},
        {D,    8, "DTPUB",                   campo::col("DTPUB")},
        {D,    8, "DTVALIDADE",              campo::col("DTVALIDADE")},
        {N,    6, "NROPUBL",                 campo::col("NROPUBL")},
        {D,    8, "DTADESAO",                campo::col("DTADESAO")},
        {N,    2, "TIPOADESAO",              campo::col("TIPOADESAO")},
        {Doc, 14, "CNPJ_GERENCIADOR",        campo::col("CNPJ_GERENCIADOR"), PapelCampo::Cnpj},
        {N,    1, "constante 3",             campo::fixo(QStringLiteral("3"))},
        {S,    2, "UF do órgão gerenciador", campo::fixo(QStringLiteral("AM"))},
        {N,    6, "competência",             campo::anoMes()},
    };
    // clang-format on
    return l;
}

void regrasADESAOATALICITACAO(RegrasLinha& r)
{
    // Both lambdas look the row up by its PROCLIC. Empty publication fields point the user to the
    // publications, and empty process dates point to the process register.
    const auto publicacoes = [](const Linha& l) {
        return msgJuridico::resolverPublicacoes(l.texto(QStringLiteral("PROCLIC")));
    };
    const auto cadastro = [](const Linha& l) {
        return msgJuridico::resolverLicitacao(l.texto(QStringLiteral("PROCLIC")));
    };
    // Each entry pairs an empty-column test with its message and its resolver: DTPUB and NROPUBL
    // go with the publications, and DTVALIDADE and DTADESAO go with the process register.
    r.antes = {
        {colunaVazia(QStringLiteral("DTPUB")), msgJuridico::dataPublicacaoVazia, publicacoes},
        {colunaVazia(QStringLiteral("DTVALIDADE")), msgAdesao::encerramentoVazio, cadastro},
        {colunaVazia(QStringLiteral("NROPUBL")), msgAdesao::numeroPublicacaoVazio, publicacoes},
        {colunaVazia(QStringLiteral("DTADESAO")), msgAdesao::realizacaoVazia, cadastro},
    };
}

// ---------------------------------------------------------------- ITEMADESAOATA

QString sqlITEMADESAOATA(const VisaoExecucao& ex)
{
    // Unlike the adhesion query, this one has no company filter. The inner joins keep only items
    // whose process and product both exist, and the unit and description come from the product
    // register CADEST.
    return QStringLiteral("SELECT ENT.CODLO_TCE AS UNIDADE, B.PROCLIC, B.NUMPRO, A.QUAN1 AS QTDE, A.LOTELIC, "
                          "%1 AS SEQITEM, A.CADPRO, B.EMPRESA, C.UNID1 AS UNID, C.DISC1 AS NOME, A.VAMED1 AS VALOR "
                          "FROM CADPROLIC A "
                          "INNER JOIN CADLIC B ON B.NUMLIC = A.NUMLIC "
                          "INNER JOIN CADEST C ON C.CADPRO = A.CADPRO "
                          "LEFT JOIN TABEMPRESA ENT ON ENT.EMPRESA = B.EMPRESA "
                          "LEFT JOIN CADLIC_CARONA_ENTIDADE D ON D.NUMLIC = B.NUMLIC "
                          "WHERE ")
               .arg(seqItem(QStringLiteral("A"))) +
           mesAno(QStringLiteral("B.DATAE"), ex) + adesao(QStringLiteral("D"), QStringLiteral("B"));
}

// The widths add up to 433 characters: NOME alone takes 300, and each line ends with 14 blank
// characters.
const Layout& layoutITEMADESAOATA()
{
    // clang-format off
    static const Layout l = {
        {N,   6, "UNIDADE", campo::col("UNIDADE")},
        {S,  18, "PROCLIC", campo::col("PROCLIC")},
        {S,  18, "NUMPRO",  campo::col("NUMPRO")},
        {V,  16, "QTDE",    campo::col("QTDE")},
        {N,   5, "SEQITEM", campo::col("SEQITEM")},
        {V,  16, "VALOR",   campo::col("VALOR")},
        {C,  30, "UNID",    campo::col("UNID")},
        {C, 300, "NOME",    campo::texto("NOME")},
        {S,  10, "LOTELIC", campo::col("LOTELIC")},
        {S,  14, "brancos", campo::branco()},
    };
    // clang-format on
    return l;
}

void regrasITEMADESAOATA(RegrasLinha& r)
{
    // These rows have a single check, the one on the unit of measure.
    r.antes = {verificacaoUnidadeMedida()};
}

// ---------------------------------------------------------------- ADESAOATAEMPENHO

QString sqlADESAOATAEMPENHO(const VisaoExecucao& ex)
{
    // EMPENHO takes NEMPG_XML and falls back to NEMPG when it is NULL. UNIDADE joins PODER, ORGAO
    // and UNIDADE of the commitment's fiscal record. The inner joins keep only processes that have
    // commitments. B.EMPRESA is selected, but no field of the layout below reads it.
    return QStringLiteral("SELECT B.PROCLIC, B.NUMPRO, COALESCE(D.NEMPG_XML, D.NEMPG) AS EMPENHO, "
                          "E.PODER||E.ORGAO||E.UNIDADE AS UNIDADE, EXTRACT(YEAR FROM D.DATAE) AS ANO_EMPENHO, "
                          "B.EMPRESA "
                          "FROM CADLIC B "
                          "INNER JOIN CADLICITACAO A ON A.NUMLIC = B.NUMLIC "
                          "INNER JOIN DESPES D ON D.NUMLIC = A.NLICITACAO "
                          "INNER JOIN DESDIS E ON E.FICHA = D.FICHA "
                          "LEFT JOIN CADLIC_CARONA_ENTIDADE C ON C.NUMLIC = B.NUMLIC "
                          "WHERE ") +
           mesAno(QStringLiteral("B.DATAE"), ex) + adesao(QStringLiteral("C"), QStringLiteral("B"));
}

// The widths add up to 56 characters; the table below gives this kind no row rules.
const Layout& layoutADESAOATAEMPENHO()
{
    // clang-format off
    static const Layout l = {
        {S, 18, "PROCLIC",     campo::col("PROCLIC")},
        {S, 18, "NUMPRO",      campo::col("NUMPRO")},
        {S, 10, "EMPENHO",     campo::col("EMPENHO")},
        {N,  4, "ANO_EMPENHO", campo::col("ANO_EMPENHO")},
        {N,  6, "UNIDADE",     campo::col("UNIDADE")},
    };
    // clang-format on
    return l;
}

// ---------------------------------------------------------------- tables

const Kinds& kindsAdesao()
{
    // Each chave lists field names of its own layout. A name missing from the layout makes the
    // folder comparison fall back to comparing whole lines. ADESAOATAEMPENHO leaves regras unset.
    static const Kinds t = {
        {.nome = QStringLiteral("ITEMADESAOATA"),
         .grupo = Grupo::Juridico,
         .ordem = 25,
         .lista = 2,
         .layout = layoutITEMADESAOATA,
         .consulta = sqlITEMADESAOATA,
         .regras = regrasITEMADESAOATA,
         .chave = {"UNIDADE", "PROCLIC", "LOTELIC", "SEQITEM"}},
        {.nome = QStringLiteral("ADESAOATALICITACAO"),
         .grupo = Grupo::Juridico,
         .ordem = 26,
         .lista = 4,
         .layout = layoutADESAOATALICITACAO,
         .consulta = sqlADESAOATALICITACAO,
         .regras = regrasADESAOATALICITACAO,
         .chave = {"UNIDADE", "PROCLIC"}},
        {.nome = QStringLiteral("ADESAOATAEMPENHO"),
         .grupo = Grupo::Juridico,
         .ordem = 38,
         .lista = 3,
         .layout = layoutADESAOATAEMPENHO,
         .consulta = sqlADESAOATAEMPENHO,
         .chave = {"PROCLIC", "UNIDADE", "EMPENHO", "ANO_EMPENHO"}},
    };
    // The table is built on the first call, and every later call returns the same object.
    return t;
}
