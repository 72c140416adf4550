// Contracts and their amendments, commitments bound to contracts, publications of bidding.

#include "filekinds/Contratos.h"

#include "filekinds/Juridico.h"

#include <algorithm>

using enum TipoRet;

// ---------------------------------------------------------------- CONTRATO

namespace {

// The columns both selections share (the contract's supplier, unit, bidding type ...).
QString colunasComunsContrato()
{
    // The unit is the unit of the contract's allocation with the lowest ID, and the entity's
    // CODLO_TCE only when the contract has no allocation row at all. An allocation whose unit is
    // null gives '' rather than the entity's unit. DOTACAO_ID and DOTACAO_FICHA use the same ORDER
    // BY Z.ID, so they name that same allocation. In TIPO_LICITA the first matching branch wins,
    // so a price-registration contract is '4' whatever its legal basis says. Any '%' followed by a
    // digit in this text would be taken by arg as a marker.
    return QStringLiteral(
               "COALESCE((SELECT FIRST 1 COALESCE(Z.CODLO, '') FROM CONTRATOS_DOTACAO Z WHERE Z.CONTRATO = A.CODIGO "
               "ORDER BY Z.ID), ENT.CODLO_TCE) AS UNIDADE, "
               // which allocation the unit came from: the where-to-fix text of an empty unit names it
               "(SELECT FIRST 1 Z.ID FROM CONTRATOS_DOTACAO Z WHERE Z.CONTRATO = A.CODIGO ORDER BY Z.ID) AS "
               "DOTACAO_ID, "
               "(SELECT FIRST 1 Z.FICHA FROM CONTRATOS_DOTACAO Z WHERE Z.CONTRATO = A.CODIGO ORDER BY Z.ID) "
               "AS DOTACAO_FICHA, "
               "A.PROCLIC, A.ANO AS ANO_NPROLI, '001' AS MOEDA, "
               "%1 AS TIPO_FORNEC, "
               // a contract without modality text is not an "ART. 24" waiver
               "CASE WHEN A.ATAREGPRECO = 'S' THEN '4' "
               "WHEN (A.FLEGAL LIKE '%DISPENSA%' OR A.FLEGAL LIKE '%INEXIGIBILI%') "
               "AND COALESCE(A.MODALI, '') NOT LIKE '%ART. 24%' THEN '3' "
               "WHEN A.FLEGAL LIKE '%LICITA%' THEN '2' ELSE '1' END AS TIPO_LICITA, "
               // the number of the price-registration record the contract was signed under
               "CASE WHEN A.ATAREGPRECO = 'S' THEN COALESCE(A.NPROLI, '') ELSE '' END AS NUMERO_ATA, "
               "%2 AS TIPOCO, "
               "B.INSMF AS DOC, B.NOME, SUBSTRING(A.CODIGO FROM 1 FOR 4) AS DIARIO, A.DTPUBL, 'N' AS RECEBE ")
        .arg(sqlJuridico::tipoFornecedor(QStringLiteral("B")),
             casoEm(QStringLiteral("A.TIPOCO"), codigosJuridico::tiposContrato(), QString()));
}

// The inner join on DESFOR keeps only contracts whose supplier exists. The left join on TABEMPRESA
// lets a contract without an entity row through with a null fallback unit.
QString origemContrato()
{
    // Both halves of sqlCONTRATO's union use these aliases A, B and ENT, which
    // colunasComunsContrato refers to.
    return QStringLiteral("FROM CONTRATOS A "
                          "INNER JOIN DESFOR B ON B.CODIF = A.CODIF "
                          "LEFT JOIN TABEMPRESA ENT ON ENT.EMPRESA = A.EMPRESA ");
}

}   // namespace

// A UNION ALL of contracts signed in the month (TIPOCONTRATO '1', by DTASSI) and amendments
// entered in the month (TIPOCONTRATO '2', by AD.DTLAN). Both halves list the same columns in the
// same order, with the common columns last.
QString sqlCONTRATO(const VisaoExecucao& ex)
{
    // For an amendment, VALCON is the absolute value and TIPOADITIVO its sign: VALOR -500 gives
    // VALCON 500 and TIPOADITIVO '2'. A null VALOR gives VALCON 0 and '3', because both
    // comparisons are unknown. In TIPO_HIST, a zero VALOR falls through to '4'. Amendments marked
    // 'ANULADO' or with term '00000/00' are left out.
    return QStringLiteral("SELECT '1' AS TIPOCONTRATO, A.EMPRESA, A.CODIGO, '' AS CONTRATO_SUP, "
                          "COALESCE(A.VALCON,0) AS VALCON, '' AS TIPOADITIVO, A.DTASSI, A.OBJETI, "
                          "0 AS SEQ_TERMO, '' AS TIPO_HIST, A.VIGENF, ") +
           colunasComunsContrato() + origemContrato() + QStringLiteral("WHERE ") +
           mesAno(QStringLiteral("A.DTASSI"), ex) +
           QStringLiteral(
               "UNION ALL "
               "SELECT '2' AS TIPOCONTRATO, A.EMPRESA, AD.TERMO AS CODIGO, AD.CONTRATO AS CONTRATO_SUP, "
               "CASE WHEN AD.VALOR < 0 THEN COALESCE(AD.VALOR,0) * -1 ELSE COALESCE(AD.VALOR,0) END AS VALCON, "
               "CASE WHEN AD.VALOR > 0 THEN '1' WHEN AD.VALOR < 0 THEN '2' ELSE '3' END AS TIPOADITIVO, "
               "AD.DTLAN AS DTASSI, CAST(SUBSTRING(AD.DESCRICAO FROM 1 FOR 60) AS VARCHAR(60)) AS OBJETI, "
               // the number as it is: its text is made by the field formatter, and a value too
               // wide for the field is an error of its record, never of the whole query
               "AD.SEQ_TERMO AS SEQ_TERMO, "
               "CASE WHEN AD.VALOR IS NULL AND AD.DATAENCERRAMENTO IS NOT NULL THEN '1' "
               "WHEN AD.VALOR <> 0 AND AD.DATAENCERRAMENTO IS NULL THEN '2' "
               "WHEN AD.VALOR <> 0 AND AD.DATAENCERRAMENTO IS NOT NULL THEN '3' ELSE '4' END AS TIPO_HIST, "
               "AD.DATAENCERRAMENTO AS VIGENF, ") +
           colunasComunsContrato() + origemContrato() +
           QStringLiteral("INNER JOIN CONTRATOSADITAMENTO AD ON AD.CONTRATO = A.CODIGO "
                          "WHERE (COALESCE(AD.DESCRICAO, '') <> 'ANULADO' AND COALESCE(AD.TERMO, '') <> '00000/00') "
                          "AND ") +
           mesAno(QStringLiteral("AD.DTLAN"), ex);
}

// The record's fields in file order: 15 named fields, then 21 reserved blank fields, then 10 more,
// for 46 in all.
const Layout& layoutCONTRATO()
{
    // Built once, on the first call; every later call returns the same object.
    static const Layout l = [] {
        // clang-format off
        Layout r = {
            {N,     6, "UNIDADE",      campo::col("UNIDADE")},
            {C,    16, "CODIGO",       campo::col("CODIGO")},
            {V,    16, "VALCON",       campo::col("VALCON")},
            {D,     8, "DTASSI",       campo::col("DTASSI")},
            {C,   300, "OBJETI",       campo::texto("OBJETI")},
            {C,    18, "PROCLIC",      campo::col("PROCLIC")},
            {C,     4, "ANO_NPROLI",   campo::col("ANO_NPROLI")},
            {N,     3, "MOEDA",        campo::col("MOEDA")},
            {N,     1, "TIPO_FORNEC",  campo::col("TIPO_FORNEC"), PapelCampo::TipoPessoa},
            {Doc,  14, "DOC",          campo::col("DOC"), PapelCampo::CpfOuCnpj},
            {C,    50, "NOME",         campo::col("NOME")},
            {D,     8, "VIGENF",       campo::col("VIGENF")},
            {N,     6, "DIARIO",       campo::col("DIARIO")},
            {D,     8, "DTPUBL",       campo::col("DTPUBL")},
            {C,     1, "RECEBE",       campo::col("RECEBE")},
        };
        // 16 to 36: seven groups of a text and two dates that the layout reserves, sent empty
        for (int g = 1; g <= 7; ++g) {
            // Each group adds three fields in this order, text then two dates, 76 positions per
            // group. Group 1 takes fields 16 to 18 and group 7 takes fields 34 to 36.
            r.push_back({C, 60, QStringLiteral("grupo vazio %1: texto").arg(g), campo::branco()});
            // The first date of the group, sent blank.
            r.push_back({D,  8, QStringLiteral("grupo vazio %1: data 1").arg(g), campo::branco()});
            // The second date of the group, sent blank.
            r.push_back({D,  8, QStringLiteral("grupo vazio %1: data 2").arg(g), campo::branco()});
        }
        // Appended after the reserved groups, so these fields take positions 37 to 46.
        // TIPOCONTRATO is 37 and the competence is 46.
        const Layout fim = {
            {N,     2, "TIPOCONTRATO", campo::col("TIPOCONTRATO")},
            {C,    16, "CONTRATO_SUP", campo::col("CONTRATO_SUP")},
            {N,     2, "SEQ_TERMO",    campo::col("SEQ_TERMO")},
            {N,     1, "TIPO_HIST",    campo::col("TIPO_HIST")},
            {C,     1, "TIPOADITIVO",  campo::col("TIPOADITIVO")},
            {N,    14, "constante 0",  campo::fixo(QStringLiteral("0"))},
            {N,     1, "TIPO_LICITA",  campo::col("TIPO_LICITA")},
            {N,     2, "TIPOCO",       campo::col("TIPOCO")},
            {C,    18, "NUMERO_ATA",   campo::col("NUMERO_ATA")},
            {N,     6, "competência",  campo::anoMes()},
        };
        // clang-format on
        r.insert(r.end(), fim.begin(), fim.end());
        // The complete list, in the order above.
        return r;
    }();
    // A reference to the single static layout.
    return l;
}

namespace {

// The sequence of an amendment fits the field of two digits: empty (no sequence yet) or 0 to 99.
bool sequenciaNaoCabe(const Linha& l)
{
    // The raw text of the column, checked before the field formatter turns it into two digits.
    const QString s = l.texto(QStringLiteral("SEQ_TERMO")).trimmed();
    // An empty sequence is accepted.
    if (s.isEmpty())
        return false;
    // "123" is flagged here because it has more than two characters.
    if (s.size() > 2)
        return true;
    // "1A" and "-1" are flagged because they contain a character that is not a digit. "7" and "42"
    // pass.
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c < QLatin1Char('0') || c > QLatin1Char('9'); });
}

// A row needs a process number unless its TIPO_LICITA is '1', the CASE's last branch. For example,
// '3' with an empty PROCLIC is flagged.
bool processoFalta(const Linha& l)
{
    // Both values are trimmed, so a PROCLIC made only of spaces counts as empty.
    return l.texto(QStringLiteral("TIPO_LICITA")).trimmed() != QLatin1String("1") &&
           l.texto(QStringLiteral("PROCLIC")).trimmed().isEmpty();
}

// For a contract this is the contract's code; for an amendment it holds AD.TERMO, the amendment's
// term.
QString termo(const Linha& l)
{
    // The text is returned untrimmed, as the messages show it.
    return l.texto(QStringLiteral("CODIGO"));
}

// Where to fix an empty unit: the contract's allocation when it has one (its unit is the one
// taken), else the entity's default unit.
QString ondeUnidade(const Linha& l, const QString& contrato)
{
    // No allocation ID means the contract has no allocation, so the unit came from the entity and
    // the entity's setting is what to fix.
    if (l.texto(QStringLiteral("DOTACAO_ID")).trimmed().isEmpty())
        return msgContratos::resolverUnidade;
    // The allocation exists but its unit is empty, so the message names the contract and, when
    // there is one, its allocation's FICHA.
    return msgContratos::resolverUnidadeDotacao(contrato, l.texto(QStringLiteral("DOTACAO_FICHA")));
}

// The checks of a contract row. Each entry holds a failing condition, its message and where to fix
// it.
const Verificacoes& verificacoesContrato()
{
    // Built once, on the first call; regrasCONTRATO hands out its address.
    static const Verificacoes v = [] {
        // The where-to-fix text shared by the date, object and closing-date checks, naming the
        // contract by its CODIGO.
        const auto onde = [](const Linha& l) { return msgContratos::resolverContrato(termo(l)); };
        // The unit check comes first and uses its own where-to-fix text, from ondeUnidade.
        return Verificacoes{
            {colunaVazia(QStringLiteral("UNIDADE")), msgContratos::unidadeVazia,
             [](const Linha& l) { return ondeUnidade(l, termo(l)); }},
            {colunaVazia(QStringLiteral("DTASSI")), msgContratos::dataAssinaturaVazia, onde},
            {colunaVazia(QStringLiteral("OBJETI")), msgContratos::objetivoVazio, onde},
            {colunaVazia(QStringLiteral("VIGENF")), msgContratos::encerramentoVazio, onde},
            {processoFalta, msgContratos::processoVazio,
             [](const Linha& l) { return msgContratos::resolverProcesso(termo(l)); }},
        };
    }();
    // A reference to the static set, so the pointer returned by escolherAntes stays valid.
    return v;
}

// The checks of an amendment row. The messages name the term (CODIGO), while the where-to-fix
// texts name the parent contract.
const Verificacoes& verificacoesAditivo()
{
    // Built once, on the first call.
    static const Verificacoes v = [] {
        // An amendment's CODIGO holds its term, so the contract to open is CONTRATO_SUP.
        const auto contrato = [](const Linha& l) { return l.texto(QStringLiteral("CONTRATO_SUP")); };
        // The where-to-fix text shared by the date, description, closing-date and sequence checks.
        const auto onde = [contrato](const Linha& l) { return msgContratos::resolverContrato(contrato(l)); };
        // The same five checks as a contract's, plus the sequence check, which only amendments
        // have.
        return Verificacoes{
            {colunaVazia(QStringLiteral("UNIDADE")), msgContratos::unidadeVazia,
             [contrato](const Linha& l) { return ondeUnidade(l, contrato(l)); }},
            {colunaVazia(QStringLiteral("DTASSI")),
             [](const Linha& l) { return msgContratos::dataAditivoVazia(termo(l)); }, onde},
            {colunaVazia(QStringLiteral("OBJETI")),
             [](const Linha& l) { return msgContratos::descricaoAditivoVazia(termo(l)); }, onde},
            {colunaVazia(QStringLiteral("VIGENF")),
             [](const Linha& l) { return msgContratos::encerramentoAditivoVazio(termo(l)); }, onde},
            {processoFalta, msgContratos::processoVazio,
             [contrato](const Linha& l) { return msgContratos::resolverProcesso(contrato(l)); }},
            {sequenciaNaoCabe,
             [](const Linha& l) {
                 // The message shows the sequence as the database has it, e.g. "123", not the two
                 // digits the file would get.
                 return msgContratos::sequenciaAditivoNaoCabe(l.texto(QStringLiteral("SEQ_TERMO")), termo(l));
             },
             onde},
        };
    }();
    // A reference to the static set.
    return v;
}

}   // namespace

// Chooses the checks row by row instead of filling a fixed list.
void regrasCONTRATO(RegrasLinha& r)
{
    // Called once for each row, before the row is written.
    r.escolherAntes = [](const Linha& l) {
        // Only TIPOCONTRATO '1' gets the contract checks; every other value, '2' included, gets
        // the amendment checks.
        return l.texto(QStringLiteral("TIPOCONTRATO")).trimmed() == QLatin1String("1") ? &verificacoesContrato()
                                                                                       : &verificacoesAditivo();
    };
}

// ---------------------------------------------------------------- CONTRATOEMPENHO

QString sqlCONTRATOEMPENHO(const VisaoExecucao& ex)
{
    // DISTINCT collapses commitment rows that give the same contract, unit, year and number. The
    // inner join on CONTRATOS drops commitments whose contract code has no contract. NEMPG_XML is
    // used when it is not null, else NEMPG. Only rows with VADEM above zero and EXTRA 'N' are
    // kept. ORDER BY 1,2 sorts by CONTRATO, then UNIDADE.
    return QStringLiteral("SELECT DISTINCT A.CONTRATO, B.PODER||B.ORGAO||B.UNIDADE AS UNIDADE, B.EMPRESA, "
                          "EXTRACT(YEAR FROM A.DATAE) AS ANO_EMPENHO, COALESCE(A.NEMPG_XML, A.NEMPG) AS NEMPG "
                          "FROM DESPES A "
                          "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                          "INNER JOIN CONTRATOS E ON E.CODIGO = A.CONTRATO "
                          "WHERE B.EXTRA = 'N' AND A.VADEM > 0 AND ") +
           mesAno(QStringLiteral("A.DATAE"), ex) + QStringLiteral("AND ") +
           filtroEmpresa(QStringLiteral("B.EMPRESA"), ex) + QStringLiteral("ORDER BY 1,2");
}

// The fields are taken by column name, so their order here, not the query's, is the file order.
const Layout& layoutCONTRATOEMPENHO()
{
    // clang-format off
    static const Layout l = {
        {C, 16, "CONTRATO",    campo::col("CONTRATO")},
        {S, 10, "NEMPG",       campo::col("NEMPG")},
        {N,  4, "ANO_EMPENHO", campo::col("ANO_EMPENHO")},
        {S,  6, "UNIDADE",     campo::col("UNIDADE")},
    };
    // clang-format on
    return l;
}

// ---------------------------------------------------------------- PUBLICACAO

QString sqlPUBLICACAO(const VisaoExecucao& ex)
{
    // NOMPUBL is cut to 50 characters in the query, the width of its field.
    return QStringLiteral("SELECT DISTINCT A.PROCLIC, A.EMPRESA, P.DTPUB, "
                          "SUBSTRING(P.NOMPUBL FROM 1 FOR 50) AS NOMPUBL "
                          "FROM PUBLICLIC P "
                          "INNER JOIN CADLIC A ON A.NUMLIC = P.NUMLIC "
                          "WHERE ") +
           sqlJuridico::processosDoMes(ex, QStringLiteral("A"));
}

// Fields in file order, taken by name.
const Layout& layoutPUBLICACAO()
{
    // clang-format off
    static const Layout l = {
        {S, 18, "PROCLIC", campo::col("PROCLIC")},
        {D,  8, "DTPUB",   campo::col("DTPUB")},
        {C, 50, "NOMPUBL", campo::col("NOMPUBL")},
    };
    // clang-format on
    return l;
}

// ---------------------------------------------------------------- tables

const Kinds& kindsContratos()
{
    // Each entry binds a name to its layout and query. Only CONTRATO has row checks, and
    // PUBLICACAO sets no key.
    static const Kinds t = {
        {.nome = QStringLiteral("CONTRATO"),
         .grupo = Grupo::Juridico,
         .ordem = 24,
         .lista = 1,
         .layout = layoutCONTRATO,
         .consulta = sqlCONTRATO,
         .regras = regrasCONTRATO,
         .chave = {"UNIDADE", "CODIGO"}},
        {.nome = QStringLiteral("CONTRATOEMPENHO"),
         .grupo = Grupo::Juridico,
         .ordem = 36,
         .lista = 16,
         .layout = layoutCONTRATOEMPENHO,
         .consulta = sqlCONTRATOEMPENHO,
         .chave = {"CONTRATO", "UNIDADE", "NEMPG", "ANO_EMPENHO"}},
        {.nome = QStringLiteral("PUBLICACAO"),
         .grupo = Grupo::Juridico,
         .ordem = 37,
         .lista = 18,
         .layout = layoutPUBLICACAO,
         .consulta = sqlPUBLICACAO},
    };
    // A reference to the static table, built on the first call.
    return t;
}
