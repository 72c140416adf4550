// Voluntary transfers granted by the entity. Only agreements of type '2' take part: the
// entity is the grantor and the agreement's supplier (CODIF) the recipient. An agreement
// signed in the month is reported with transfer type '3'; an amendment dated in the month
// with the type of the amendment rule, its term number, and the agreement as the superior
// one. None of the four kinds logs anything.

#include "filekinds/Transferencias.h"

#include "comum/Funcoes.h"
#include "generation/Documento.h"

using enum TipoRet;

namespace {

// The quotes are part of the constant, so .arg drops it into each WHERE as a string literal,
// A.TIPO = '2'. All four queries filter the agreement's TIPO with it.
const QString kTipoConvenio = QStringLiteral("'2'");

// The recipient's tax number without its punctuation, from the recipient's DESFOR alias.
QString cnpjConvenente(const QString& alias)
{
    // The three nested REPLACEs strip dots, dashes and slashes, so "12.345.678/0001-90" becomes
    // "12345678000190", which fits the 14-wide Doc field. The alias lets each query name whichever
    // DESFOR join holds the recipient (FAV, C or B). The column is always called CNPJ_CONVENENTE,
    // the name the layouts read.
    return QStringLiteral("REPLACE(REPLACE(REPLACE(%1.INSMF,'.',''),'-',''),'/','') AS CNPJ_CONVENENTE").arg(alias);
}

}   // namespace

// Returns an SQL CASE that reads A.DATAENCERRAMENTO and A.VALOR, so the caller's query must alias
// CADCONVADITAMENTO as A. Both union halves that use it do.
QString tipoTransfAditamento()
{
    // An open amendment (no closing date) with a non-zero value gives '9', and a closed one with
    // value zero gives '10'. Every other combination gives '11': open with zero, closed with
    // non-zero, or a null value.
    return QStringLiteral("CASE WHEN (A.DATAENCERRAMENTO IS NULL) AND A.VALOR <> 0 THEN '9' "
                          "WHEN (A.DATAENCERRAMENTO IS NOT NULL) AND A.VALOR = 0 THEN '10' "
                          "ELSE '11' END");
}

// ---------------------------------------------------------------- TRANSFERENCIAVOLUNTARIA

QString sqlTRANSFERENCIAVOLUNTARIA(const VisaoExecucao& ex)
{
    // The grantor (CONC) is a left join: its columns feed no field, and an agreement whose
    // grantor is not registered must still be reported (its recipient, certificates and
    // commitments are).
    return QStringLiteral(
               "SELECT DISTINCT '3' AS TIPO_TRANSF, A.EMPRESA, A.NUMCONV AS CONVENIO, "
               "CAST('' AS VARCHAR(20)) AS CONVENIO_SUPERIOR, A.ANO, ENT.CODLO_TCE AS UNIDADE, "
               "CAST(A.DATA AS DATE) AS DATA, CAST(A.DTVENC AS DATE) AS DTVENC, CAST(A.DTPUB AS DATE) AS DTPUB, "
               "A.ESPECIF, B.BANCO, B.AGENCIA, B.CONTA, %1, "
               "ENT.NOME_AUTORID AS RESP_CONCEDENTE, ENT.CPF_AUTORID AS CPF_RESP_CONCEDENTE, A.VALOR, "
               "'4' AS TIPO_CONTRAPARTIDA, A.VALORCONTRAPARTIDA "
               "FROM CADCONV A "
               "INNER JOIN TABEMPRESA ENT ON ENT.EMPRESA = A.EMPRESA "
               "INNER JOIN DESFOR FAV ON FAV.CODIF = A.CODIF "
               "LEFT JOIN DESFOR CONC ON CONC.CODIF = A.CODIF_CONC "
               "LEFT JOIN DESCON B ON B.CONTA = A.CONTA "
               "WHERE A.TIPO = %2 AND ")
               .arg(cnpjConvenente(QStringLiteral("FAV")), kTipoConvenio) +
           mesAno(QStringLiteral("A.DATA"), ex) + QStringLiteral("AND ") +
           filtroEmpresa(QStringLiteral("A.EMPRESA"), ex) +
           QStringLiteral("UNION ALL "
                          "SELECT DISTINCT %1 AS TIPO_TRANSF, D.EMPRESA, A.TERMO AS CONVENIO, "
                          "D.NUMCONV AS CONVENIO_SUPERIOR, D.ANO, ENT.CODLO_TCE AS UNIDADE, "
                          "CAST(A.DTLAN AS DATE) AS DATA, CAST(A.DATAENCERRAMENTO AS DATE) AS DTVENC, "
                          "CAST(A.DTPUBL AS DATE) AS DTPUB, "
                          "SUBSTRING(A.DESCRICAO FROM 1 FOR 300) AS ESPECIF, B.BANCO, B.AGENCIA, B.CONTA, %2, "
                          "ENT.NOME_AUTORID AS RESP_CONCEDENTE, ENT.CPF_AUTORID AS CPF_RESP_CONCEDENTE, A.VALOR, "
                          "'4' AS TIPO_CONTRAPARTIDA, CAST(0 AS NUMERIC(18,2)) AS VALORCONTRAPARTIDA "
                          "FROM CADCONVADITAMENTO A "
                          "INNER JOIN CADCONV D ON D.CONVENIO = A.CONVENIO "
                          "INNER JOIN TABEMPRESA ENT ON ENT.EMPRESA = D.EMPRESA "
                          "INNER JOIN DESFOR C ON C.CODIF = D.CODIF "
                          "LEFT JOIN DESFOR CONC ON CONC.CODIF = D.CODIF_CONC "
                          "LEFT JOIN DESCON B ON B.CONTA = D.CONTA "
                          "WHERE D.TIPO = %3 AND ")
               .arg(tipoTransfAditamento(), cnpjConvenente(QStringLiteral("C")), kTipoConvenio) +
           mesAno(QStringLiteral("A.DTLAN"), ex) + QStringLiteral("AND ") +
           filtroEmpresa(QStringLiteral("D.EMPRESA"), ex);
}

// Built once on first call. Entries are written in this order, each at its width, to make the
// fixed-width line. DATA and VALORCONTRAPARTIDA each feed two positions, blank fields hold
// positions the query does not fill, and the closing six digits come from campo::anoMes rather
// than from a column.
const Layout& layoutTRANSFERENCIAVOLUNTARIA()
{
    // clang-format off
    static const Layout l = {
        {N,     6, "UNIDADE",                 campo::col("UNIDADE")},
        {Doc,  14, "CNPJ_CONVENENTE",         campo::col("CNPJ_CONVENENTE"), PapelCampo::CpfOuCnpj},
        {S,    20, "CONVENIO",                campo::texto("CONVENIO")},
        {N,     3, "TIPO_TRANSF",             campo::col("TIPO_TRANSF")},
        {S,    20, "CONVENIO_SUPERIOR",       campo::texto("CONVENIO_SUPERIOR")},
        {N,     4, "ANO",                     campo::col("ANO")},
        {D,     8, "DATA",                    campo::col("DATA")},
        {D,     8, "DATA (8)",                campo::col("DATA")},
        {D,     8, "DTVENC",                  campo::col("DTVENC")},
        {D,     8, "DTPUB",                   campo::col("DTPUB")},
        {N,     3, "constante 0",             campo::fixo(QStringLiteral("0"))},
        {C,   300, "ESPECIF",                 campo::calc([](const Linha& l) {
            // Amendments already cut their description to 300 characters in SQL, matching this
            // field's width. Agreements pass CADCONV.ESPECIF as stored. Both are trimmed before
            // TiraEnter.
            return TiraEnter(l.texto(QStringLiteral("ESPECIF")).trimmed());
        })},
        {N,     4, "BANCO",                   campo::col("BANCO")},
        {N,     6, "AGENCIA",                 campo::col("AGENCIA")},
        {C,    10, "CONTA",                   campo::col("CONTA")},
        {V,    18, "VALOR",                   campo::col("VALOR")},
        {N,     1, "TIPO_CONTRAPARTIDA",      campo::col("TIPO_CONTRAPARTIDA")},
        {C,   300, "brancos (18)",            campo::branco()},
        // the amount's own text, as the dataset renders it: blanks when there is none
        {C,    18, "VALORCONTRAPARTIDA",      campo::col("VALORCONTRAPARTIDA")},
        {C,    18, "VALORCONTRAPARTIDA (20)", campo::col("VALORCONTRAPARTIDA")},
        {C,    50, "brancos (21)",            campo::branco()},
        {C,    60, "brancos (22)",            campo::branco()},
        {C,    11, "brancos (23)",            campo::branco()},
        {C,    50, "brancos (24)",            campo::branco()},
        {C,    50, "brancos (25)",            campo::branco()},
        {C,    60, "brancos (26)",            campo::branco()},
        {C,    11, "brancos (27)",            campo::branco()},
        {C,    50, "brancos (28)",            campo::branco()},
        {C,    50, "RESP_CONCEDENTE",         campo::col("RESP_CONCEDENTE")},
        // the suite may keep the number with its punctuation: the identifier is written without it
        {C,    11, "CPF_RESP_CONCEDENTE",     campo::calc([](const Linha& l) {
            // Both union halves take this value from TABEMPRESA.CPF_AUTORID, so every agreement of
            // one entity carries the same responsible CPF.
            return documentoLimpo(l.texto(QStringLiteral("CPF_RESP_CONCEDENTE")));
        }), PapelCampo::Cpf},
        {C,    50, "brancos (31)",            campo::branco()},
        {C,    11, "brancos (32)",            campo::branco()},
        {N,     6, "competência",             campo::anoMes()},
    };
    // clang-format on
    return l;
}

// The grantor's CPF is written in a text field: it is checked as every tax number field is.
void regrasTRANSFERENCIAVOLUNTARIA(RegrasLinha& r)
{
    // Each of the rule's three lambdas captures this reader, so the column name is written once.
    const auto cpf = [](const Linha& l) { return l.texto(QStringLiteral("CPF_RESP_CONCEDENTE")); };
    // One rule, given as three callables: whether the row fails the 11-digit CPF test, the text
    // describing the failure, and where the user fixes it. falhaDocumento is evaluated again
    // inside the description, so the text matches the failure the test found.
    r.antes = {
        {[cpf](const Linha& l) { return falhaDocumento(cpf(l), 11) != FalhaDocumento::Nenhuma; },
         [cpf](const Linha& l) {
             return descricaoFalhaDocumento(falhaDocumento(cpf(l), 11), cpf(l), QStringLiteral("CPF_RESP_CONCEDENTE"),
                                            11);
         },
         [cpf](const Linha& l) {
             // The fix points at the entity record because the CPF comes from TABEMPRESA, not from
             // the agreement or the recipient.
             return resolverFalhaDocumento(cpf(l), QStringLiteral("NO CADASTRO DA ENTIDADE (TABEMPRESA)"));
         }},
    };
}

// ---------------------------------------------------------------- CONVENENTETV

QString sqlCONVENENTETV(const VisaoExecucao& ex)
{
    // Recipients of the agreements signed in the month or amended in it.
    return QStringLiteral("SELECT DISTINCT A.EMPRESA, B.NOME, C.CODATIV AS CNAE, CAST(NULL AS DATE) AS DTINICIO, "
                          "CASE WHEN A.LEGISLACAOTIPO IN ('1','4') THEN '1' "
                          "WHEN A.LEGISLACAOTIPO IN ('2','5') THEN '2' "
                          "WHEN A.LEGISLACAOTIPO IN ('3','6') THEN '3' ELSE '5' END AS ESFERA, %1 "
                          "FROM CADCONV A "
                          "INNER JOIN DESFOR B ON B.CODIF = A.CODIF "
                          "INNER JOIN TABEMPRESA ENT ON ENT.EMPRESA = A.EMPRESA "
                          "LEFT JOIN DESFOR_ATIVIDADES C ON C.CODIF = B.CODIF "
                          "LEFT JOIN DESFOR_ATIV D ON D.CODATIV = C.CODATIV AND D.TABELA_CNAE = 'S' "
                          "WHERE A.TIPO = %2 AND (")
               .arg(cnpjConvenente(QStringLiteral("B")), kTipoConvenio) +
           mesAno(QStringLiteral("A.DATA"), ex) +
           QStringLiteral("OR EXISTS (SELECT 1 FROM CADCONVADITAMENTO Z WHERE Z.CONVENIO = A.CONVENIO AND ") +
           mesAno(QStringLiteral("Z.DTLAN"), ex) + QStringLiteral(")) AND ") +
           filtroEmpresa(QStringLiteral("A.EMPRESA"), ex);
}

// One row per recipient of an agreement signed or amended in the month. ESPECIF is not here.
// ESFERA is one digit: the query folds LEGISLACAOTIPO 1 or 4 into 1, 2 or 5 into 2, 3 or 6 into 3,
// and anything else, null included, into 5. DTINICIO is always a null date from the query, and
// NOME fills two positions.
const Layout& layoutCONVENENTETV()
{
    // clang-format off
    static const Layout l = {
        {Doc, 14, "CNPJ_CONVENENTE", campo::col("CNPJ_CONVENENTE"), PapelCampo::CpfOuCnpj},
        {S,   50, "NOME",            campo::texto("NOME")},
        {S,   50, "NOME (3)",        campo::texto("NOME")},
        {D,    8, "DTINICIO",        campo::col("DTINICIO")},
        {N,    7, "CNAE",            campo::col("CNAE")},
        {N,    1, "ESFERA",          campo::col("ESFERA")},
    };
    // clang-format on
    return l;
}

// ---------------------------------------------------------------- CERTIDAOTV

QString sqlCERTIDAOTV(const VisaoExecucao& ex)
{
    // The column list shared by both union halves, so their columns line up. Its trailing space
    // matters, because both templates write "%1FROM" with no gap. DESFORCRC is left-joined: an
    // agreement without a certificate still yields a row with null certificate columns, and a
    // recipient with several certificates yields one row each.
    const QString certidao = QStringLiteral("%1, D.TIPOCERT_TCE, D.DOCNUMCRC, D.DATAEMICRC, D.DATAFIM ")
                                 .arg(cnpjConvenente(QStringLiteral("C")));
    // The first half reports agreements signed in the month with type '3'. The second reports
    // amendments dated in the month, with the term number as CONVENIO and the type from
    // tipoTransfAditamento. That works here because the amendment table is aliased A.
    return QStringLiteral("SELECT DISTINCT '3' AS TIPO_TRANSF, A.EMPRESA, A.NUMCONV AS CONVENIO, A.ANO, %1"
                          "FROM CADCONV A "
                          "INNER JOIN TABEMPRESA ENT ON ENT.EMPRESA = A.EMPRESA "
                          "INNER JOIN DESFOR C ON C.CODIF = A.CODIF "
                          "LEFT JOIN DESFORCRC D ON D.CODIF = C.CODIF "
                          "WHERE A.TIPO = %2 AND ")
               .arg(certidao, kTipoConvenio) +
           mesAno(QStringLiteral("A.DATA"), ex) + QStringLiteral("AND ") +
           filtroEmpresa(QStringLiteral("A.EMPRESA"), ex) +
           QStringLiteral("UNION ALL "
                          "SELECT DISTINCT %1 AS TIPO_TRANSF, B.EMPRESA, A.TERMO AS CONVENIO, B.ANO, %2"
                          "FROM CADCONVADITAMENTO A "
                          "INNER JOIN CADCONV B ON B.CONVENIO = A.CONVENIO "
                          "INNER JOIN TABEMPRESA ENT ON ENT.EMPRESA = B.EMPRESA "
                          "INNER JOIN DESFOR C ON C.CODIF = B.CODIF "
                          "LEFT JOIN DESFORCRC D ON D.CODIF = C.CODIF "
                          "WHERE B.TIPO = %3 AND ")
               .arg(tipoTransfAditamento(), certidao, kTipoConvenio) +
           mesAno(QStringLiteral("A.DTLAN"), ex) + QStringLiteral("AND ") +
           filtroEmpresa(QStringLiteral("B.EMPRESA"), ex);
}

// The key includes the certificate type and number, so the several certificates of one recipient
// and agreement stay separate rows.
const Layout& layoutCERTIDAOTV()
{
    // clang-format off
    static const Layout l = {
        {Doc, 14, "CNPJ_CONVENENTE", campo::col("CNPJ_CONVENENTE"), PapelCampo::CpfOuCnpj},
        {N,    3, "TIPO_TRANSF",     campo::col("TIPO_TRANSF")},
        {S,   20, "CONVENIO",        campo::texto("CONVENIO")},
        {N,    4, "ANO",             campo::col("ANO")},
        {N,    3, "TIPOCERT_TCE",    campo::col("TIPOCERT_TCE")},
        {S,   30, "DOCNUMCRC",       campo::texto("DOCNUMCRC")},
        {D,    8, "DATAEMICRC",      campo::col("DATAEMICRC")},
        {D,    8, "DATAFIM",         campo::col("DATAFIM")},
    };
    // clang-format on
    return l;
}

// ---------------------------------------------------------------- TRANSFERENCIAVOLUNTARIAEMPENHO

QString sqlTRANSFERENCIAVOLUNTARIAEMPENHO(const VisaoExecucao& ex)
{
    // Every entry of the month charged to an agreement: annulments and reinforcements too.
    return QStringLiteral("SELECT C.EMPRESA, B.NUMCONV AS CONVENIO, EXTRACT(YEAR FROM A.DATAE) AS ANOEMPENHO, "
                          "%2 AS NEMPG, %3 AS UNIDADE, "
                          "CASE WHEN B.TIPO IN (4,5,6,7) THEN '2' ELSE '1' END AS TIPO, '3' AS TIPO_TRANSF, "
                          "B.ANO AS ANO_CONV, '' AS CNPJ_CONCEDENTE "
                          "FROM DESPES A "
                          "INNER JOIN CADCONV B ON B.CONVENIO = A.CONVENIO "
                          "INNER JOIN DESDIS C ON C.FICHA = A.FICHA "
                          "INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA "
                          "WHERE B.TIPO = %1 AND ")
               .arg(kTipoConvenio, numeroEmpenho(QStringLiteral("A")), unidadePartes(QStringLiteral("C"))) +
           mesAno(QStringLiteral("A.DATAE"), ex);
}

const Layout& layoutTRANSFERENCIAVOLUNTARIAEMPENHO()
{
    // clang-format off
    static const Layout l = {
        {S,   20, "CONVENIO",        campo::texto("CONVENIO")},
        {S,   10, "NEMPG",           campo::texto("NEMPG")},
        {N,    4, "ANOEMPENHO",      campo::col("ANOEMPENHO")},
        {N,    6, "UNIDADE",         campo::col("UNIDADE")},
        {N,    1, "TIPO",            campo::col("TIPO")},
        {N,    3, "TIPO_TRANSF",     campo::col("TIPO_TRANSF")},
        {N,    4, "ANO_CONV",        campo::col("ANO_CONV")},
        {Doc, 14, "CNPJ_CONCEDENTE", campo::col("CNPJ_CONCEDENTE"), PapelCampo::Cnpj},
    };
    // clang-format on
    return l;
}

// ---------------------------------------------------------------- table

const Kinds& kindsTransferencias()
{
    // Built once. Each record ties a kind's name to its group, its ordem and lista positions
    // (consecutive here: 41 to 44 and 19 to 22), its layout, its query and its key. Only
    // TRANSFERENCIAVOLUNTARIA also has row checks. Key entries name layout fields, for example
    // ANO_CONV in the commitment layout.
    static const Kinds t = {
        {.nome = QStringLiteral("TRANSFERENCIAVOLUNTARIA"),
         .grupo = Grupo::Juridico,
         .ordem = 41,
         .lista = 19,
         .layout = layoutTRANSFERENCIAVOLUNTARIA,
         .consulta = sqlTRANSFERENCIAVOLUNTARIA,
         .regras = regrasTRANSFERENCIAVOLUNTARIA,
         .chave = {"UNIDADE", "CONVENIO", "ANO", "TIPO_TRANSF"}},
        {.nome = QStringLiteral("CONVENENTETV"),
         .grupo = Grupo::Juridico,
         .ordem = 42,
         .lista = 20,
         .layout = layoutCONVENENTETV,
         .consulta = sqlCONVENENTETV,
         .chave = {"CNPJ_CONVENENTE"}},
        {.nome = QStringLiteral("CERTIDAOTV"),
         .grupo = Grupo::Juridico,
         .ordem = 43,
         .lista = 21,
         .layout = layoutCERTIDAOTV,
         .consulta = sqlCERTIDAOTV,
         .chave = {"CNPJ_CONVENENTE", "CONVENIO", "ANO", "TIPOCERT_TCE", "DOCNUMCRC"}},
        {.nome = QStringLiteral("TRANSFERENCIAVOLUNTARIAEMPENHO"),
         .grupo = Grupo::Juridico,
         .ordem = 44,
         .lista = 22,
         .layout = layoutTRANSFERENCIAVOLUNTARIAEMPENHO,
         .consulta = sqlTRANSFERENCIAVOLUNTARIAEMPENHO,
         .chave = {"CONVENIO", "ANO_CONV", "UNIDADE", "NEMPG", "ANOEMPENHO"}},
    };
    // Returns the function-local static, so the reference stays valid for the whole run.
    return t;
}
