// Competitive bidding processes of the month: processes, history, items, quotations,
// participants, certificates and commitments.

#include "filekinds/Licitacao.h"

#include "filekinds/Juridico.h"

using enum TipoRet;
using namespace sqlJuridico;

namespace {

// Column names here are plain ASCII literals, so the Latin-1 conversion keeps them unchanged.
QString texto(const Linha& l, const char* coluna)
{
    return l.texto(QString::fromLatin1(coluna));
}

}   // namespace

// ---------------------------------------------------------------- LICITACAO

QString sqlLICITACAO(const VisaoExecucao& ex)
{
    // Items are joined only to read TIPOEXECUCAO, and DISTINCT folds items that produce identical
    // rows; a process whose items have different execution types gives one row per type. NATUREZA:
    // REGISTROPRECO 'S' gives '2' whatever CHAMADAPUB is; otherwise CHAMADAPUB 'S' gives '3', and
    // NULL or any other value gives '1'. TIPOLICITA is blanked for 'CS01', and REGEXEC defaults to
    // an empty string.
    return QStringLiteral("SELECT DISTINCT %1 AS UNIDADE, A.PROCLIC, A.EMPRESA, A.VALOR, %2 AS TIPOLIC, "
                          "%3 AS MODALIDADE, "
                          "CASE WHEN A.MODLIC = 'CS01' THEN '' ELSE %4 END AS TIPOLICITA, "
                          "LPAD(A.ESPECIETCE, 2, '0') AS NATUREZA_OBJETO, "
                          // a flag left empty counts as not set
                          "CASE WHEN A.REGISTROPRECO = 'S' THEN '2' "
                          "WHEN COALESCE(A.CHAMADAPUB, 'N') <> 'S' THEN '1' "
                          "WHEN A.CHAMADAPUB = 'S' THEN '3' ELSE '1' END AS NATUREZA, "
                          "A.DISCR AS OBJETO, %5 AS REGEXEC "
                          "FROM CADLIC A "
                          "INNER JOIN CADPROLIC B ON B.NUMLIC = A.NUMLIC "
                          "WHERE ")
               .arg(
                   unidadeProcesso(QStringLiteral("A")), tipoLicitacao(QStringLiteral("A")),
                   casoEm(QStringLiteral("A.MODLIC"), codigosJuridico::modalidades(), QStringLiteral("00")),
                   casoContem(QStringLiteral("UPPER(A.DISCR7)"), codigosJuridico::criteriosJulgamento(),
                              QStringLiteral("8")),
                   casoContem(QStringLiteral("UPPER(B.TIPOEXECUCAO)"), codigosJuridico::regimesExecucao(), QString())) +
           processosDoMes(ex, QStringLiteral("A"));
}

namespace {

// A contest has neither judging type nor nature of object.
bool concurso(const Linha& l)
{
    // '04' is the code modalidades() gives to 'CS01', so this reads the mapped MODALIDADE column
    // rather than MODLIC.
    return texto(l, "MODALIDADE").trimmed() == QLatin1String("04");
}

QString naturezaObjeto(const Linha& l)
{
    // A contest gets an empty value; every other process keeps the padded two-digit
    // NATUREZA_OBJETO from the query.
    return concurso(l) ? QString() : texto(l, "NATUREZA_OBJETO");
}

}   // namespace

// Fields follow the court's order, which differs from the query's column order; competência takes
// no column and is filled by campo::anoMes.
const Layout& layoutLICITACAO()
{
    // clang-format off
    static const Layout l = {
        {N,   6, "UNIDADE",         campo::col("UNIDADE")},
        {S,  18, "PROCLIC",         campo::col("PROCLIC")},
        {N,   2, "MODALIDADE",      campo::col("MODALIDADE")},
        {N,   1, "TIPOLICITA",      campo::calc([](const Linha& l) {
            // The query already empties TIPOLICITA for 'CS01'; this repeats the blanking using the
            // mapped code '04'.
            return concurso(l) ? QString() : texto(l, "TIPOLICITA");
        })},
        {S,   2, "NATUREZA_OBJETO", campo::calc(naturezaObjeto)},
        {N,   1, "NATUREZA",        campo::col("NATUREZA")},
        {C, 300, "OBJETO",          campo::texto("OBJETO")},
        {S,   1, "REGEXEC",         campo::col("REGEXEC")},
        {V,  16, "VALOR",           campo::col("VALOR")},
        {S,   1, "TIPOLIC",         campo::col("TIPOLIC")},
        {N,   6, "competência",     campo::anoMes()},
    };
    // clang-format on
    return l;
}

void regrasLICITACAO(RegrasLinha& r)
{
    r.antes = {
        {[](const Linha& l) {
             // A nature of object '01' requires an execution regime. A contest never trips this
             // check, because naturezaObjeto is empty for it; the message names the process by
             // PROCLIC.
             return naturezaObjeto(l).trimmed() == QLatin1String("01") && texto(l, "REGEXEC").trimmed().isEmpty();
         },
         msgLicitacao::regimeVazio, [](const Linha& l) { return msgLicitacao::resolverRegime(texto(l, "PROCLIC")); }}};
}

// ---------------------------------------------------------------- LICITACAOHISTORICO

QString sqlLICITACAOHISTORICO(const VisaoExecucao& ex)
{
    // NRODIARIO comes from the first official-gazette publication, while NROEDITAL and DTEDITAL
    // come from the first notice (EDITAL = 'S'), so they may come from different publications.
    // With no join to items, DISTINCT leaves one row per process.
    return QStringLiteral("SELECT DISTINCT %1 AS UNIDADE, A.PROCLIC, A.EMPRESA, A.DTENV, %2 AS NRODIARIO, "
                          "%3 AS NROEDITAL, %4 AS DTEDITAL "
                          "FROM CADLIC A "
                          "WHERE ")
               .arg(unidadeProcesso(QStringLiteral("A")),
                    primeiraPublicacao(QStringLiteral("A"), QStringLiteral("Z.NROPUBL"), publicacaoDiarioOficial()),
                    primeiraPublicacao(QStringLiteral("A"), QStringLiteral("Z.NROPUBL"),
                                       QStringLiteral("Z.EDITAL = 'S'")),
                    primeiraPublicacao(QStringLiteral("A"), QStringLiteral("Z.DTPUB"),
                                       QStringLiteral("Z.EDITAL = 'S'"))) +
           processosDoMes(ex, QStringLiteral("A"));
}

const Layout& layoutLICITACAOHISTORICO()
{
    // clang-format off
    static const Layout l = {
        {N,  6, "UNIDADE",   campo::col("UNIDADE")},
        {S, 18, "PROCLIC",   campo::col("PROCLIC")},
        {N, 16, "NROEDITAL", campo::col("NROEDITAL")},
        {D,  8, "DTEDITAL",  campo::col("DTEDITAL")},
        {N,  6, "NRODIARIO", campo::col("NRODIARIO")},
        {D,  8, "DTENV",     campo::col("DTENV")},
    };
    // clang-format on
    return l;
}

void regrasLICITACAOHISTORICO(RegrasLinha& r)
{
    // Both checks send the user to the same place, the publications of the process named by
    // PROCLIC.
    const auto onde = [](const Linha& l) { return msgJuridico::resolverPublicacoes(texto(l, "PROCLIC")); };
    // A process with no gazette publication, or no notice, fails one of these checks, since the
    // subqueries then give NULL.
    r.antes = {
        {colunaVazia(QStringLiteral("NRODIARIO")), msgLicitacao::diarioVazio, onde},
        {colunaVazia(QStringLiteral("DTEDITAL")), msgLicitacao::editalVazio, onde},
    };
}

// ---------------------------------------------------------------- ITEMLICITACAO

namespace {

// The notice's number and date of the process of alias B, as columns.
QString colunasEdital()
{
    // Ends with ", " so it can stand directly before the next select column. It requires alias B
    // to be the CADLIC of the calling query.
    return primeiraPublicacao(QStringLiteral("B"), QStringLiteral("Z.NROPUBL"), QStringLiteral("Z.EDITAL = 'S'")) +
           QStringLiteral(" AS NROPUBLEDITAL, ") +
           primeiraPublicacao(QStringLiteral("B"), QStringLiteral("Z.DTPUB"), QStringLiteral("Z.EDITAL = 'S'")) +
           QStringLiteral(" AS DTPUBEDITAL, ");
}

}   // namespace

QString sqlITEMLICITACAO(const VisaoExecucao& ex)
{
    // DTPUB is the first publication that is not a notice. STATUSITEM is '5' for COMP 4 to 7, '7'
    // for COMP other than 3, and for COMP '3' the mapped result from the latest session, or ''
    // when no status row exists. The left join to S selects no column, so it keeps items whose
    // process has no latest-session bidder, and DISTINCT folds the repeated rows it creates.
    return QStringLiteral("SELECT DISTINCT B.EMPRESA, B.PROCLIC, B.NUMPRO, A.QUAN1 AS QTDE, A.LOTELIC, "
                          "B.COMP AS MODALIDADE, B.DTHOM, %1 AS DTPUB, %2"
                          "%3 AS SEQITEM, A.CADPRO, C.UNID1 AS UNID, C.DISC1 AS NOME, A.VAMED1 AS VALOR, "
                          "CASE WHEN B.COMP IN ('4','5','6','7') THEN '5' "
                          "WHEN B.COMP = '3' THEN COALESCE(%4, '') ELSE '7' END AS STATUSITEM "
                          "FROM CADPROLIC A "
                          "INNER JOIN CADLIC B ON B.NUMLIC = A.NUMLIC "
                          "INNER JOIN CADEST C ON C.CADPRO = A.CADPRO "
                          "LEFT JOIN PROLICS S ON %5 "
                          "WHERE ")
               .arg(primeiraPublicacao(QStringLiteral("B"), QStringLiteral("Z.DTPUB"),
                                       QStringLiteral("Z.EDITAL <> 'S'")),
                    colunasEdital(), seqItem(QStringLiteral("A")),
                    resultadoItem(QStringLiteral("B"), QStringLiteral("A"), codigosJuridico::resultadosItemLicitacao(),
                                  true),
                    ultimaSessao(QStringLiteral("S"), QStringLiteral("B"))) +
           processosDoMes(ex, QStringLiteral("B"));
}

namespace {

bool itemAdjudicado(const Linha& l)
{
    // '1' is the default resultadoItem gives to a found status row whose ACEITO is neither 'D' nor
    // 'F', which map to '2' and '3'.
    return texto(l, "STATUSITEM").trimmed() == QLatin1String("1");
}

}   // namespace

const Layout& layoutITEMLICITACAO()
{
    // clang-format off
    static const Layout l = {
        {S,  18, "PROCLIC",             campo::col("PROCLIC")},
        {C,  16, "NROPUBLEDITAL",       campo::col("NROPUBLEDITAL")},
        {D,   8, "DTPUBEDITAL",         campo::col("DTPUBEDITAL")},
        {N,   5, "SEQITEM",             campo::col("SEQITEM")},
        {C, 300, "NOME",                campo::texto("NOME")},
        {V,  16, "QTDE",                campo::col("QTDE")},
        {D,   8, "data da homologação", campo::calc([](const Linha& l) {
            // Only adjudicated items carry the homologation date; every other status gets an empty
            // value.
            return itemAdjudicado(l) ? texto(l, "DTHOM") : QString();
        })},
        {D,   8, "data da publicação",  campo::calc([](const Linha& l) {
            return itemAdjudicado(l) ? texto(l, "DTPUB") : QString();
        })},
        {C,  30, "UNID",                campo::col("UNID")},
        {N,   2, "STATUSITEM",          campo::col("STATUSITEM")},
        {S,  10, "LOTELIC",             campo::col("LOTELIC")},
    };
    // clang-format on
    return l;
}

void regrasITEMLICITACAO(RegrasLinha& r)
{
    const auto vazia = [](const char* coluna) {
        // The column name is converted once and copied into the returned check, so each check
        // keeps its own name after vazia returns.
        return [c = QString::fromLatin1(coluna)](const Linha& l) {
            // The check fails only for an adjudicated item with a blank column; any other status
            // passes, whatever the dates hold.
            return itemAdjudicado(l) && l.texto(c).trimmed().isEmpty();
        };
    };
    // Applied in this order: unit of measure first, then homologation date, then publication date,
    // each with its own message.
    r.antes = {
        verificacaoUnidadeMedida(),
        {vazia("DTHOM"), msgLicitacao::homologacaoVazia,
         [](const Linha& l) { return msgJuridico::resolverLicitacao(texto(l, "PROCLIC")); }},
        {vazia("DTPUB"), msgJuridico::dataPublicacaoVazia,
         [](const Linha& l) { return msgJuridico::resolverPublicacoes(texto(l, "PROCLIC")); }},
    };
}

// ---------------------------------------------------------------- COTACAO

QString sqlCOTACAO(const VisaoExecucao& ex)
{
    // The notice columns from colunasEdital come first, ending in ", " before the constant 'E'.
    // Processes with COMP '5' or '6' are excluded. The supplier H must both be the quoting
    // supplier of the estimate and a bidder of the latest session, so only bidders' quotes are
    // sent. SITUPART is 'V' when the quoting supplier is the one recorded as winner on the quote.
    return QStringLiteral("SELECT DISTINCT %1'E' AS TIPOVALOR, B.PROCLIC, H.INSMF AS DOC, A.LOTELIC, B.EMPRESA, "
                          "%2 AS TIPO_FORNEC, %3 AS SEQITEM, G.VLRUNI AS VALORCOTADO, E.QTD AS QTDE, "
                          "CASE WHEN G.CODIF = G.GANHOU THEN 'V' ELSE 'P' END AS SITUPART "
                          "FROM CADPROLIC A "
                          "INNER JOIN CADLIC B ON B.NUMLIC = A.NUMLIC "
                          "INNER JOIN CADEST C ON C.CADPRO = A.CADPRO "
                          "INNER JOIN PROLICS S ON %4 "
                          "INNER JOIN ICADORC E ON E.ID_CADORC = A.ID_CADORC AND E.ITEM = A.ITEMORC "
                          "AND E.CADPRO = A.CADPRO "
                          "INNER JOIN FCADORC F ON F.ID_CADORC = E.ID_CADORC "
                          "INNER JOIN VCADORC G ON G.ID_CADORC = E.ID_CADORC AND G.ITEM = E.ITEMORC "
                          "INNER JOIN DESFOR H ON H.CODIF = G.CODIF AND H.CODIF = S.CODIF "
                          "WHERE B.COMP NOT IN ('5', '6') AND ")
               .arg(colunasEdital(), tipoFornecedor(QStringLiteral("H")), seqItem(QStringLiteral("A")),
                    ultimaSessao(QStringLiteral("S"), QStringLiteral("B"))) +
           processosDoMes(ex, QStringLiteral("B"));
}

const Layout& layoutCOTACAO()
{
    // clang-format off
    static const Layout l = {
        {S,    1, "TIPOVALOR",     campo::col("TIPOVALOR")},
        {S,   18, "PROCLIC",       campo::col("PROCLIC")},
        {C,   16, "NROPUBLEDITAL", campo::col("NROPUBLEDITAL")},
        {D,    8, "DTPUBEDITAL",   campo::col("DTPUBEDITAL")},
        {N,    1, "TIPO_FORNEC",   campo::col("TIPO_FORNEC"), PapelCampo::TipoPessoa},
        {Doc, 14, "DOC",           campo::col("DOC"), PapelCampo::CpfOuCnpj},
        {N,    5, "SEQITEM",       campo::col("SEQITEM")},
        {V,   16, "VALORCOTADO",   campo::col("VALORCOTADO")},
        {S,    1, "SITUPART",      campo::col("SITUPART")},
        {V,   16, "QTDE",          campo::col("QTDE")},
        {S,   10, "LOTELIC",       campo::col("LOTELIC")},
    };
    // clang-format on
    return l;
}

// ---------------------------------------------------------------- PARTICIPANTELICITACAO

QString sqlPARTICIPANTELICITACAO(const VisaoExecucao& ex)
{
    // Every bidder of the latest session is sent as participant '1', with the tax number stripped
    // of punctuation; CONVIDADO is 'S' when LICIT contains "CONVITE". Processes with COMP '5' or
    // '6' are excluded.
    return QStringLiteral("SELECT DISTINCT A.EMPRESA, A.PROCLIC, C.NOME, '1' AS PARTICIPANTE, %1 AS CNPJCREDOR, "
                          "%2 AS TIPO_FORNEC, CASE WHEN A.LICIT LIKE '%CONVITE%' THEN 'S' ELSE 'N' END AS CONVIDADO "
                          "FROM CADLIC A "
                          "INNER JOIN PROLICS E ON %3 "
                          "INNER JOIN DESFOR C ON C.CODIF = E.CODIF "
                          "WHERE A.COMP NOT IN ('5', '6') AND ")
               .arg(documentoSemPontuacao(QStringLiteral("C.INSMF")), tipoFornecedor(QStringLiteral("C")),
                    ultimaSessao(QStringLiteral("E"), QStringLiteral("A"))) +
           processosDoMes(ex, QStringLiteral("A"));
}

// The 14-wide "zeros" field reads no column.
const Layout& layoutPARTICIPANTELICITACAO()
{
    // clang-format off
    static const Layout l = {
        {S,   18, "PROCLIC",      campo::col("PROCLIC")},
        {Doc, 14, "CNPJCREDOR",   campo::col("CNPJCREDOR"), PapelCampo::CpfOuCnpj},
        {N,    1, "TIPO_FORNEC",  campo::col("TIPO_FORNEC"), PapelCampo::TipoPessoa},
        {C,   50, "NOME",         campo::col("NOME")},
        {N,    1, "PARTICIPANTE", campo::col("PARTICIPANTE")},
        {N,   14, "zeros",        campo::branco()},
        {C,    1, "CONVIDADO",    campo::col("CONVIDADO")},
    };
    // clang-format on
    return l;
}

// ---------------------------------------------------------------- certificates

QString sqlCertidoes(const VisaoExecucao& ex, bool dispensa)
{
    // Serves both bidding and waivers: dispensa sets TIPO_PROC to '2' and selects the waiver
    // modalities in processosDoMes. S is joined on the process and its latest session only, so the
    // process must have a bidder in that session; the repeats it causes are folded by DISTINCT.
    // Processes with COMP '5' or '6' are excluded.
    return QStringLiteral("SELECT DISTINCT A.EMPRESA, A.PROCLIC, E.TIPOCERT_TCE, E.DOCNUMCRC, E.DATAEMICRC, "
                          "E.DATAFIM, '%1' AS TIPO_PROC, %2 AS CNPJCREDOR, %3 AS TIPO_FORNEC "
                          "FROM DESFORCRC_LIC CRC "
                          "INNER JOIN CADLIC A ON A.NUMLIC = CRC.NUMLIC "
                          "INNER JOIN PROLICS S ON %4 "
                          "INNER JOIN DESFOR D ON D.CODIF = CRC.CODIF "
                          "INNER JOIN DESFORCRC E ON E.CODCRC = CRC.CODCRC "
                          "WHERE A.COMP NOT IN ('5', '6') AND ")
               .arg(dispensa ? QStringLiteral("2") : QStringLiteral("1"),
                    documentoSemPontuacao(QStringLiteral("D.INSMF")), tipoFornecedor(QStringLiteral("D")),
                    ultimaSessao(QStringLiteral("S"), QStringLiteral("A"))) +
           processosDoMes(ex, QStringLiteral("A"), dispensa);
}

const Layout& layoutCertidoes()
{
    // clang-format off
    static const Layout l = {
        {S,   18, "PROCLIC",      campo::col("PROCLIC")},
        {N,    1, "TIPO_PROC",    campo::col("TIPO_PROC")},
        {Doc, 14, "CNPJCREDOR",   campo::col("CNPJCREDOR"), PapelCampo::CpfOuCnpj},
        {N,    2, "TIPOCERT_TCE", campo::col("TIPOCERT_TCE")},
        {N,    1, "TIPO_FORNEC",  campo::col("TIPO_FORNEC"), PapelCampo::TipoPessoa},
        {C,   60, "DOCNUMCRC",    campo::col("DOCNUMCRC")},
        {D,    8, "DATAEMICRC",   campo::col("DATAEMICRC")},
        {D,    8, "DATAFIM",      campo::col("DATAFIM")},
    };
    // clang-format on
    return l;
}

// ---------------------------------------------------------------- commitments

QString sqlEmpenhosProcesso(const VisaoExecucao& ex, bool dispensa)
{
    // The commitment number is the court form when present, as in the execution files. Commitments
    // reach the process through CADLICITACAO, with DESPES.NUMLIC matched to NLICITACAO. Rows are
    // filtered by modality and by the process's month; the commitment's own date only supplies
    // ANO_EMPENHO. Without DISTINCT, repeated joins give repeated rows.
    return QStringLiteral("SELECT B.PROCLIC, COALESCE(D.NEMPG_XML, D.NEMPG) AS EMPENHO, "
                          "E.PODER||E.ORGAO||E.UNIDADE AS UNIDADE, EXTRACT(YEAR FROM D.DATAE) AS ANO_EMPENHO, "
                          "B.EMPRESA, '%1' AS TIPO_PROC "
                          "FROM CADLIC B "
                          "INNER JOIN CADLICITACAO A ON A.NUMLIC = B.NUMLIC "
                          "INNER JOIN DESPES D ON D.NUMLIC = A.NLICITACAO "
                          "INNER JOIN DESDIS E ON E.FICHA = D.FICHA "
                          "WHERE ")
               .arg(dispensa ? QStringLiteral("2") : QStringLiteral("1")) +
           condicaoDispensa(QStringLiteral("B.MODLIC"), dispensa) + QStringLiteral("AND ") +
           mesAno(QStringLiteral("B.DATAE"), ex);
}

const Layout& layoutEmpenhosProcesso()
{
    // clang-format off
    static const Layout l = {
        {S, 18, "PROCLIC",     campo::col("PROCLIC")},
        {S, 10, "EMPENHO",     campo::col("EMPENHO")},
        {N,  4, "ANO_EMPENHO", campo::col("ANO_EMPENHO")},
        {N,  6, "UNIDADE",     campo::col("UNIDADE")},
        {N,  1, "TIPO_PROC",   campo::col("TIPO_PROC")},
    };
    // clang-format on
    return l;
}

// ---------------------------------------------------------------- tables

const Kinds& kindsLicitacao()
{
    // ordem is the run position; tabelaExecucao sorts by it, so the order of entries here does not
    // matter (PARTICIPANTELICITACAO at 35 comes before CERTIDAOLICITACAO at 33). Certificates and
    // commitments pass false to their shared builders, which selects competitive processes and
    // TIPO_PROC '1'.
    static const Kinds t = {
        {.nome = QStringLiteral("LICITACAO"),
         .grupo = Grupo::Juridico,
         .ordem = 27,
         .lista = 5,
         .layout = layoutLICITACAO,
         .consulta = sqlLICITACAO,
         .regras = regrasLICITACAO,
         .chave = {"UNIDADE", "PROCLIC"}},
        {.nome = QStringLiteral("ITEMLICITACAO"),
         .grupo = Grupo::Juridico,
         .ordem = 28,
         .lista = 9,
         .layout = layoutITEMLICITACAO,
         .consulta = sqlITEMLICITACAO,
         .regras = regrasITEMLICITACAO,
         .chave = {"PROCLIC", "LOTELIC", "SEQITEM"}},
        {.nome = QStringLiteral("LICITACAOHISTORICO"),
         .grupo = Grupo::Juridico,
         .ordem = 29,
         .lista = 6,
         .layout = layoutLICITACAOHISTORICO,
         .consulta = sqlLICITACAOHISTORICO,
         .regras = regrasLICITACAOHISTORICO,
         .chave = {"UNIDADE", "PROCLIC", "NROEDITAL"}},
        {.nome = QStringLiteral("COTACAO"),
         .grupo = Grupo::Juridico,
         .ordem = 30,
         .lista = 10,
         .layout = layoutCOTACAO,
         .consulta = sqlCOTACAO,
         .chave = {"PROCLIC", "DOC", "LOTELIC", "SEQITEM", "TIPOVALOR"}},
        {.nome = QStringLiteral("PARTICIPANTELICITACAO"),
         .grupo = Grupo::Juridico,
         .ordem = 35,
         .lista = 15,
         .layout = layoutPARTICIPANTELICITACAO,
         .consulta = sqlPARTICIPANTELICITACAO,
         .chave = {"PROCLIC", "CNPJCREDOR"}},
        {.nome = QStringLiteral("CERTIDAOLICITACAO"),
         .grupo = Grupo::Juridico,
         .ordem = 33,
         .lista = 13,
         .layout = layoutCertidoes,
         .consulta = [](const VisaoExecucao& ex) { return sqlCertidoes(ex, false); },
         .chave = {"PROCLIC", "CNPJCREDOR", "TIPOCERT_TCE", "DOCNUMCRC"}},
        {.nome = QStringLiteral("LICITACAOEMPENHO"),
         .grupo = Grupo::Juridico,
         .ordem = 39,
         .lista = 7,
         .layout = layoutEmpenhosProcesso,
         .consulta = [](const VisaoExecucao& ex) { return sqlEmpenhosProcesso(ex, false); },
         .chave = {"PROCLIC", "UNIDADE", "EMPENHO", "ANO_EMPENHO"}},
    };
    return t;
}
