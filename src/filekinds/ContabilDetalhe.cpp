// Detailed account movement of the month.
//
// The movement of every account with a detail is read with one query per detail type (all the
// accounts of that type at once) instead of one query per account; the rows of each account are
// then written in the order of the accounts, numbered from 1 within the account, so the file and
// the log are those of a query per account at a cost that does not grow with the accounts.

#include "filekinds/ContabilDetalhe.h"

#include "comum/Funcoes.h"
#include "filekinds/Contabil.h"
#include "filekinds/Juridico.h"
#include "generation/LogErros.h"
#include "pcasp/IPCASP.h"
#include "pcasp/Tipos.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <map>
#include <memory>

using enum TipoRet;

namespace msgContabilDetalhe {

QString resolver(const QString& conta, const QString& tipo)
{
    return caminho + QStringLiteral("CONTA CONTÁBIL: ") + conta + QStringLiteral(", DETALHAMENTO: ") + tipo;
}

QString resolverDocumento(const QString& erro, const QString& documento, const QString& conta, const QString& tipo)
{
    return caminho + erro + QStringLiteral(": ") + documento + QStringLiteral(", CONTA CONTÁBIL: ") + conta +
           QStringLiteral(", DETALHAMENTO: ") + tipo;
}

QString estadoDesconhecido(const QString& uf)
{
    return uf.trimmed().isEmpty()
               ? QStringLiteral("ESTADO DA INSTALAÇÃO (CADCLI.EST) EM BRANCO: SEM ELE NÃO HÁ COMO MONTAR O "
                                "DETALHAMENTO DAS CONTAS; NENHUMA LINHA FOI GERADA.")
               : QStringLiteral("ESTADO DA INSTALAÇÃO (CADCLI.EST) DESCONHECIDO: \"%1\" NÃO É A SIGLA DE UM ESTADO; "
                                "SEM ELE NÃO HÁ COMO MONTAR O DETALHAMENTO DAS CONTAS; NENHUMA LINHA FOI GERADA.")
                     .arg(TextoVisivel(uf.trimmed()));
}

QString resolverEstado()
{
    return QStringLiteral("INFORME A SIGLA DO ESTADO (AM) NO CAMPO EST DA TABELA CADCLI, NO CADASTRO DO CLIENTE DO "
                          "TAVO, E GERE NOVAMENTE.");
}

}   // namespace msgContabilDetalhe

namespace msg = msgContabilDetalhe;

// ---------------------------------------------------------------- queries

namespace {

QString filtroIE(const VisaoExecucao& ex, const QString& ie)
{
    if (mesDigitos(ex) == QLatin1String("01"))
        return QStringLiteral(" AND %1 >= 0 AND %1 < 30 ").arg(ie);
    return QStringLiteral(" AND %1 > 2 AND %1 < 30 ").arg(ie);
}

}   // namespace

QString filtroIEDetalhe(const VisaoExecucao& ex, const QString& alias)
{
    return filtroIE(ex, alias + QStringLiteral(".IE"));
}

QString semIndice(const QString& coluna)
{
    return coluna + QStringLiteral(" + 0");
}

QString sqlMOVCONDETALHE(const VisaoExecucao& ex)
{
    // The level and the superior account are worked out once per account, not once per entry.
    const QString conta = QStringLiteral("B.TITCO AS BALCO_NOME, "
                                         "COALESCE(SUBSTRING(B.ESPECIFIC FROM 1 FOR 4),'(00)') AS CC, ") +
                          sqlNivelConta(QStringLiteral("B")) + QStringLiteral(" AS NIVEL, ") +
                          sqlContaSuperior(QStringLiteral("B")) + QStringLiteral(" AS BALCO_SUPERIOR ");
    const QString movimento = QStringLiteral("AND (COALESCE(A.DEBIT,0) <> 0 OR COALESCE(A.CREDI,0) <> 0) AND ");
    const QString empresa = codigoEmpresa(ex);
    if (!empresa.isEmpty()) {
        // One entity: each account of the chart with a detail is asked whether it has one entry
        // of the month, through the index on the account (the date, the entry type and the
        // entity are written so that no index of theirs can lead, whatever statistics the
        // indexes have):
        // a handful of entries read per account instead of the whole month. The same accounts,
        // as the chart spells them, in the same order.
        return QStringLiteral("SELECT ") + empresa + QStringLiteral(" AS EMPRESA, B.BALCO, ") + conta +
               QStringLiteral("FROM CONPLA_TCE B WHERE B.ESPECIFIC IS NOT NULL AND TRIM(B.ESPECIFIC) <> '' AND "
                              "EXISTS (SELECT 1 FROM CONDIA_TCE A WHERE A.BALCO = B.BALCO AND ") +
               periodoMes(semIndice(QStringLiteral("A.DATAE")), ex) + filtroIE(ex, semIndice(QStringLiteral("A.IE"))) +
               movimento + filtroEmpresa(semIndice(QStringLiteral("A.UG")), ex) + QStringLiteral(") ORDER BY 1,2");
    }
    // Every entity: the accounts with movement first, then their chart data.
    return QStringLiteral("SELECT X.EMPRESA, X.BALCO, ") + conta +
           QStringLiteral("FROM (SELECT DISTINCT A.UG AS EMPRESA, A.BALCO FROM CONDIA_TCE A "
                          "LEFT JOIN CONPLA_TCE B ON B.BALCO = A.BALCO "
                          "WHERE B.ESPECIFIC IS NOT NULL AND TRIM(B.ESPECIFIC) <> '' AND ") +
           periodoMes(QStringLiteral("A.DATAE"), ex) + filtroIEDetalhe(ex, QStringLiteral("A")) + movimento +
           filtroEmpresa(QStringLiteral("A.UG"), ex) +
           QStringLiteral(") X INNER JOIN CONPLA_TCE B ON B.BALCO = X.BALCO ORDER BY 1,2");
}

std::optional<int> tipoDetalhe(const QString& cc)
{
    const QString n = pegaNumero(cc);
    if (n.isEmpty())
        return std::nullopt;
    return n.toInt();
}

QString semNomesDeSaida(const QString& select)
{
    static const QRegularExpression nome(QStringLiteral("\\s+AS\\s+[A-Za-z_][A-Za-z0-9_]*(?=\\s*(,|$))"));
    return QString(select).remove(nome);
}

CamposDetalhe camposDetalhe(IPCASP& pcasp, int tipo)
{
    CamposDetalhe c;
    c.select = pcasp.GetCampos_ContaCorrente(tipo, QStringLiteral("S")).toString();
    const QVariant g = pcasp.GetCampos_ContaCorrente(tipo, QStringLiteral("G"));
    c.groupBy = g.isValid() ? g.toString() : semNomesDeSaida(c.select);
    return c;
}

QStringList colunasLancamentos(Conexao& conexao)
{
    ClientDataSet ds(&conexao);
    ds.open(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) AS NOME FROM RDB$RELATION_FIELDS "
                           "WHERE RDB$RELATION_NAME = 'CONDIA_TCE' ORDER BY RDB$FIELD_POSITION"));
    QStringList r;
    for (ds.first(); !ds.eof(); ds.next())
        r << ds.texto(QStringLiteral("NOME")).trimmed().toUpper();
    return r;
}

QStringList colunasSomadas(const CamposDetalhe& campos, const QStringList& colunasLancamento)
{
    // The keys of the joins, then every name of the lists that is a column of the entries, in
    // the order they appear. A name that is also a column of another table only makes the sums
    // finer; it never changes them.
    QStringList r = {QStringLiteral("UG"),       QStringLiteral("BALCO"),   QStringLiteral("CODLO"),
                     QStringLiteral("CODRE"),    QStringLiteral("CODIF"),   QStringLiteral("NUMCONV"),
                     QStringLiteral("ANO_CONV"), QStringLiteral("CONTRATO")};
    static const QRegularExpression nome(QStringLiteral("[A-Za-z_][A-Za-z0-9_$]*"));
    auto it = nome.globalMatch(campos.select + QLatin1Char(' ') + campos.groupBy);
    while (it.hasNext()) {
        const QString n = it.next().captured().toUpper();
        if (!r.contains(n) && colunasLancamento.contains(n))
            r << n;
    }
    return r;
}

QString sqlContaCorrente(const VisaoExecucao& ex, int tipo, const CamposDetalhe& campos, const QString& restricao,
                         const QStringList& colunasLancamento)
{
    // The entries of the month are summed first by every column the lists, the joins and the
    // grouping read, and only these sums meet the lookups: each lookup runs once per distinct
    // detail instead of once per entry. A lookup that matches twice (two agreements with one
    // number and year) counts the sum twice, as it counted each entry twice, so the totals are
    // the same; so are the groups and, the grouping being the same, their order.
    QString colunas;
    for (const QString& c : colunasSomadas(campos, colunasLancamento))
        colunas += QStringLiteral("CONDIA_TCE.") + c + QStringLiteral(", ");
    colunas.chop(2);
    QString sql =
        QStringLiteral("SELECT CONDIA_TCE.UG, COALESCE(CONDIA_TCE.CODLO, ENT.CODLO_TCE) AS CODLO, CONDIA_TCE.BALCO,   "
                       "CASE WHEN F.EMPRESA IS NOT NULL THEN 'S' ELSE 'N' END AS UNID_GESTORA,  ");
    if (!campos.select.trimmed().isEmpty())
        sql += campos.select + QStringLiteral(", ");
    sql += QStringLiteral("     SUM(CONDIA_TCE.DEBIT) AS DEBITO, SUM(CONDIA_TCE.CREDI) AS CREDITO FROM (SELECT ") +
           colunas +
           QStringLiteral(", SUM(CONDIA_TCE.DEBIT) AS DEBIT, SUM(CONDIA_TCE.CREDI) AS CREDI "
                          // The chart first: the type's accounts lead to their entries through the
                          // index on the account, and only through it: the date and the entry type
                          // are written so that no index of theirs can lead, whatever statistics
                          // the indexes have (led by the date, the month's every entry would meet
                          // the chart). An entry without a chart row has no type, so the inner
                          // join keeps the same entries.
                          "FROM CONPLA_TCE INNER JOIN CONDIA_TCE ON CONDIA_TCE.BALCO = CONPLA_TCE.BALCO WHERE ") +
           periodoMes(semIndice(QStringLiteral("CONDIA_TCE.DATAE")), ex) +
           QStringLiteral("AND COALESCE(SUBSTRING(CONPLA_TCE.ESPECIFIC FROM 1 FOR 4),'(00)') = '(%1)' ").arg(tipo) +
           restricao + filtroIE(ex, semIndice(QStringLiteral("CONDIA_TCE.IE"))) + QStringLiteral("GROUP BY ") +
           colunas +
           QStringLiteral(") CONDIA_TCE "
                          // the account is the chart's key: one row, as in the sums above
                          "INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO "
                          "LEFT JOIN RECTAB ON RECTAB.CODRE = CONDIA_TCE.CODRE "
                          "LEFT JOIN DESFOR ON DESFOR.CODIF = CONDIA_TCE.CODIF "
                          "LEFT JOIN TABEMPRESA ENT ON ENT.EMPRESA = CONDIA_TCE.UG "
                          "LEFT JOIN TABEMPRESA F ON F.CODIF = CONDIA_TCE.CODIF "
                          "LEFT JOIN CADCONV CV ON CV.NUMCONV = CONDIA_TCE.NUMCONV AND CV.ANO = CONDIA_TCE.ANO_CONV "
                          "LEFT JOIN DESFOR DF_CONC ON DF_CONC.CODIF = CV.CODIF_CONC "
                          "LEFT JOIN CONTRATOS C ON C.CODIGO = CONDIA_TCE.CONTRATO "
                          "LEFT JOIN DESFOR DF_CONTR ON DF_CONTR.CODIF = C.CODIF "
                          "GROUP BY CONDIA_TCE.UG, CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.CODLO, ENT.CODLO_TCE), "
                          "   CASE WHEN F.EMPRESA IS NOT NULL THEN 'S' ELSE 'N' END");
    if (!campos.groupBy.trimmed().isEmpty())
        sql += QStringLiteral(", ") + campos.groupBy;
    return sql;
}

// ---------------------------------------------------------------- the record

namespace {

// Fields 9 to 39: the detail block, in the court's order (width, name, and the role where a
// check of the written line needs it).
struct CampoDetalhe {
    int largura;
    const char* nome;
    PapelCampo papel = PapelCampo::DoTipo;
};
const CampoDetalhe kBloco[] = {
    {10, "fonte de recursos"},                              // 9
    {4, "banco"},                                           // 10
    {6, "agência"},                                         // 11
    {10, "conta bancária"},                                 // 12
    {6, "natureza da despesa"},                             // 13
    {8, "código da receita (14)"},                          // 14
    {1, "tipo do credor", PapelCampo::TipoPessoa},          // 15
    {14, "CPF ou CNPJ do credor", PapelCampo::CpfOuCnpj},   // 16
    {15, "outra identificação do credor"},                  // 17
    {1, "credor é unidade gestora"},                        // 18
    {50, "nome do credor"},                                 // 19
    {2, "modalidade da licitação"},                         // 20
    {8, "data do documento"},                               // 21
    {4, "ano do documento"},                                // 22
    {10, "número do documento"},                            // 23
    {16, "contrato ou aditivo"},                            // 24
    {20, "brancos"},                                        // 25
    {15, "código da receita (26)"},                         // 26
    {50, "nome da receita"},                                // 27
    {20, "código do credor"},                               // 28
    {6, "tipo do recurso e ano"},                           // 29
    {6, "função e subfunção"},                              // 30
    {1, "grupo da despesa"},                                // 31
    {20, "convênio (tipos 20 e 23)"},                       // 32
    {20, "convênio (tipos 21 e 24)"},                       // 33
    {20, "convênio (tipos 22 e 25)"},                       // 34
    {50, "nome da receita (tipo 30)"},                      // 35
    {50, "nome da receita (tipo 31)"},                      // 36
    {50, "nome da receita (tipo 32)"},                      // 37
    {4, "programa"},                                        // 38
    {7, "projeto ou atividade"},                            // 39
};
constexpr int kPrimeiroBloco = 9;
constexpr int kUltimoBloco = 39;

// The common part: fields 1 to 8. Fields 4 to 6 come from the account (the outer row).
Layout layoutComum(int tipoRegistro)
{
    const auto daConta = [](const char* coluna) {
        return campo::calc([c = QString::fromLatin1(coluna)](const Linha& l) { return l.ex.consulta->texto(c); });
    };
    // clang-format off
    return {
        {N,  2, "tipo do detalhamento", campo::fixo(QString::number(tipoRegistro))},
        {N,  6, "CODLO",                campo::col("CODLO")},
        {S, 18, "BALCO",                campo::col("BALCO")},
        {S, 50, "BALCO_NOME",           campo::calc([](const Linha& l) {
            return TiraEnter(l.ex.consulta->texto(QStringLiteral("BALCO_NOME")));
        })},
        {N,  2, "NIVEL",                daConta("NIVEL")},
        {S,  9, "BALCO_SUPERIOR",       daConta("BALCO_SUPERIOR")},
        {V, 16, "DEBITO",               campo::col("DEBITO")},
        {V, 16, "CREDITO",              campo::col("CREDITO")},
    };
    // clang-format on
}

// The detail types whose records identify a creditor (kind code, document, name).
const QSet<int> kTiposCredor = {6, 7, 8, 9, 10, 11, 12, 13, 16, 26, 27, 29};

// The creditor kind code of field 15 from the suite's creditor kind: "1" (CNPJ) gives "2",
// "2" (CPF) gives "1", "3" gives "3"; any other value "1" in type 6 (rule A) and "3" elsewhere.
QString codigoCredor(int tipoRegistro, const QString& fornTipo)
{
    const QString t = fornTipo.trimmed();
    if (t == QLatin1String("1"))
        return QStringLiteral("2");
    if (t == QLatin1String("2"))
        return QStringLiteral("1");
    if (t == QLatin1String("3"))
        return QStringLiteral("3");
    return tipoRegistro == 6 ? QStringLiteral("1") : QStringLiteral("3");
}

// Whether the creditor of the row is of the kind "other" (code "3").
bool credorOutro(int tipoRegistro, const Linha& l)
{
    return kTiposCredor.contains(tipoRegistro) &&
           codigoCredor(tipoRegistro, l.texto(QStringLiteral("FORN_TIPO"))) == QLatin1String("3");
}

// The type of a record: an entry of a type-7 account without a bidding number is written as
// type 12.
int tipoRegistro(int tipoConta, const Linha& l)
{
    if (tipoConta == 7 && l.texto(QStringLiteral("NUMLIC")).trimmed().isEmpty())
        return 12;
    return tipoConta;
}

// The court's modality of a process modality (CADLICITACAO.MODLIC): the table the bidding
// kinds use in their queries; "00" for any other.
QString modalidadeDe(const QString& modlic)
{
    static const QHash<QString, QString> tabela = [] {
        QHash<QString, QString> t;
        for (const CodigoTabela& c : codigosJuridico::modalidades())
            for (const QString& valor : c.condicao.split(QLatin1Char(',')))   // "'CCO2'"
                t.insert(QString(valor).remove(QLatin1Char('\'')), c.codigo);
        return t;
    }();
    return tabela.value(modlic.trimmed(), QStringLiteral("00"));
}

// The two lookups of the file, each loaded once, on first need, with one query.
class Consultas {
public:
    explicit Consultas(GeracaoKind& ger) : m_ger(ger) {}

    // The name of the creditor of the row: its own, or the first creditor (by code) whose
    // AUDESP_NUMERO is the row's document; empty when there is none.
    QString nomeCredor(const Linha& l)
    {
        const QString nome = l.texto(QStringLiteral("DESFOR_NOME"));
        if (!nome.trimmed().isEmpty())
            return nome;
        const QString documento = l.texto(QStringLiteral("FORN_IDENT")).trimmed();
        if (documento.isEmpty())
            return {};
        if (!m_nomes) {
            m_nomes.emplace();
            ClientDataSet ds(m_ger.visao().conexao);
            ds.open(QStringLiteral("SELECT AUDESP_NUMERO, NOME FROM DESFOR WHERE AUDESP_NUMERO IS NOT NULL "
                                   "ORDER BY CODIF"));
            for (ds.first(); !ds.eof(); ds.next()) {
                const QString chave = ds.texto(QStringLiteral("AUDESP_NUMERO")).trimmed();
                if (!m_nomes->contains(chave))
                    m_nomes->insert(chave, ds.texto(QStringLiteral("NOME")));
            }
        }
        return m_nomes->value(documento);
    }

    // The bidding modality of a type-7 row: from the entity's bidding register by process
    // number; the entry's own LICIT when the register has no such process.
    QString modalidade(const Linha& l)
    {
        if (!m_modalidades) {
            m_modalidades.emplace();
            ClientDataSet ds(m_ger.visao().conexao);
            ds.open(QStringLiteral("SELECT EMPRESA, PROCLIC, MODLIC FROM CADLICITACAO "
                                   "WHERE EMPRESA IS NOT NULL AND PROCLIC IS NOT NULL ORDER BY NLICITACAO"));
            for (ds.first(); !ds.eof(); ds.next()) {
                const QString chave = ds.texto(QStringLiteral("EMPRESA")) + QLatin1Char('|') +
                                      ds.texto(QStringLiteral("PROCLIC")).trimmed();
                if (!m_modalidades->contains(chave))
                    m_modalidades->insert(chave, modalidadeDe(ds.texto(QStringLiteral("MODLIC"))));
            }
        }
        const QString chave =
            l.texto(QStringLiteral("UG")) + QLatin1Char('|') + l.texto(QStringLiteral("NUMLIC")).trimmed();
        const auto it = m_modalidades->constFind(chave);
        return it == m_modalidades->constEnd() ? l.texto(QStringLiteral("LICIT")) : it.value();
    }

private:
    GeracaoKind& m_ger;
    std::optional<QHash<QString, QString>> m_nomes;
    std::optional<QHash<QString, QString>> m_modalidades;
};

// The contract reference of types 13 and 14: the amendment, or the contract's number before
// its first "/".
QString referenciaContrato(const Linha& l)
{
    const QString aditivo = l.texto(QStringLiteral("CONTRATO_ADIT"));
    if (!aditivo.trimmed().isEmpty())
        return aditivo;
    const QString contrato = l.texto(QStringLiteral("CONTRATO"));
    const int barra = int(contrato.indexOf(QLatin1Char('/')));
    return barra < 0 ? QString() : contrato.left(barra);
}

// A block field of a detail type: its position (9 to 39), kind and value.
struct CampoBloco {
    int seq;
    TipoRet tipo;
    ValorCampo valor;
};
using Bloco = std::vector<CampoBloco>;

// The block fields each detail type fills; `outro` is a creditor of the kind "3". Every field
// not listed is written blank.
Bloco blocoDoTipo(int tipo, bool outro, Consultas& consultas)
{
    const auto col = [](const char* c) { return campo::col(QString::fromLatin1(c)); };
    const ValorCampo codigo =
        campo::calc([tipo](const Linha& l) { return codigoCredor(tipo, l.texto(QStringLiteral("FORN_TIPO"))); });
    const ValorCampo nome = campo::calc([&consultas](const Linha& l) { return consultas.nomeCredor(l); });
    const ValorCampo contrato = campo::calc(referenciaContrato);
    const ValorCampo branco = campo::branco();
    switch (tipo) {
    case 1: return {{9, N, col("FONCODIGO")}};
    case 2: return {{9, N, col("FONCODIGO")}, {10, N, col("BANCO")}, {11, N, col("AGENCIA")}, {12, S, col("CONTA")}};
    case 3: return {{10, N, col("BANCO")}, {11, N, col("AGENCIA")}, {12, S, col("CONTA")}};
    case 4: return {{13, N, col("CDCATEC")}};
    case 5: return {{14, N, col("CODRE")}};
    case 6:
        return {{15, N, codigo},
                outro ? CampoBloco{16, S, branco} : CampoBloco{16, Doc, col("FORN_IDENT")},
                outro ? CampoBloco{17, N, col("CODIF")} : CampoBloco{17, S, branco},
                {18, C, col("UNID_GESTORA")},
                {19, C, col("DESFOR_NOME")}};
    case 7:
        return {{15, N, codigo},
                {16, Doc, col("FORN_IDENT")},
                {19, C, col("DESFOR_NOME")},
                {20, N, campo::calc([&consultas](const Linha& l) { return consultas.modalidade(l); })}};
    case 8:
    case 9:
        return {{15, N, codigo}, {16, Doc, col("FORN_IDENT")}, {19, C, col("DESFOR_NOME")}, {21, D, col("DATA_XML")}};
    case 10:
    case 11:
    case 26:
    case 27:
    case 29:
        return {{15, N, codigo},
                outro ? CampoBloco{16, S, branco} : CampoBloco{16, Doc, col("FORN_IDENT")},
                outro ? CampoBloco{17, S, col("FORN_IDENT")} : CampoBloco{17, S, branco},
                {19, C, nome}};
    case 12:
        return {{15, N, codigo},
                outro ? CampoBloco{16, N, branco} : CampoBloco{16, Doc, col("FORN_IDENT")},
                outro ? CampoBloco{17, N, col("CODIF")} : CampoBloco{17, S, branco},
                {19, C, col("DESFOR_NOME")},
                {22, N, col("ANO_DOC")},
                {23, C, col("NDOC")}};
    case 13:
        return {{15, N, codigo},
                outro ? CampoBloco{16, S, branco} : CampoBloco{16, Doc, col("FORN_IDENT")},
                outro ? CampoBloco{17, S, col("FORN_IDENT")} : CampoBloco{17, S, branco},
                {19, C, col("DESFOR_NOME")},
                {24, S, contrato}};
    case 14: return {{24, S, contrato}};
    case 15: return {{26, C, col("CODRE")}, {27, C, col("RECTAB_NOME")}};
    case 16:
        return {{15, N, codigo},
                outro ? CampoBloco{16, S, branco} : CampoBloco{16, Doc, col("FORN_IDENT")},
                outro ? CampoBloco{17, N, col("CODIF")} : CampoBloco{17, S, branco},
                {19, C, col("DESFOR_NOME")}};
    case 17: return {{9, N, col("FONCODIGO")}, {28, C, col("CODIF")}};
    case 18: return {{28, C, col("CODIF")}};
    case 19:
        // The field set of type 19 names the function and sub-function CDFUNCAO and
        // CDSUBFUNCAO and selects no creditor code: field 28 takes CODIF when a field set
        // selects it.
        return {
            {9, N, col("FONCODIGO")},
            {28, C, campo::calc([](const Linha& l) {
                 return l.ds.temCampo(QStringLiteral("CODIF")) ? l.texto(QStringLiteral("CODIF")) : QString();
             })},
            {29, C, campo::calc([](const Linha& l) {
                 return l.texto(QStringLiteral("TIPO_RECURSO")) + QLatin1Char('.') + l.texto(QStringLiteral("ANO_DOC"));
             })},
            {30, C, campo::calc([](const Linha& l) {
                 return l.texto(QStringLiteral("CDFUNCAO")) + QLatin1Char('.') + l.texto(QStringLiteral("CDSUBFUNCAO"));
             })},
            {31, C, col("CATEC_GRUPO")}};
    case 20:
    case 23: return {{19, C, col("DESFOR_NOME")}, {32, C, col("NUMCONV")}};
    case 21:
    case 24: return {{19, C, col("DESFOR_NOME")}, {33, C, col("NUMCONV")}};
    case 22:
    case 25: return {{19, C, col("DESFOR_NOME")}, {34, C, col("NUMCONV")}};
    case 28: return {{19, C, col("DESFOR_NOME")}, {22, N, col("ANO_DOC")}, {23, C, col("NDOC")}};
    case 30: return {{26, C, col("CODRE")}, {35, C, col("RECTAB_NOME")}};
    case 31: return {{36, C, col("RECTAB_NOME")}};
    case 32: return {{37, C, col("RECTAB_NOME")}};
    case 33: return {{38, N, col("CDPROGRAMA")}, {39, N, col("CDPROJATIV")}};
    default:
        // Type 0 and types without a field set: the common part only.
        return {};
    }
}

Layout layoutDoTipo(int tipo, bool outro, Consultas* consultas)
{
    Layout l = layoutComum(tipo);
    Bloco bloco;
    if (consultas)
        bloco = blocoDoTipo(tipo, outro, *consultas);
    for (int seq = kPrimeiroBloco; seq <= kUltimoBloco; ++seq) {
        const CampoDetalhe& c = kBloco[seq - kPrimeiroBloco];
        CampoLayout f{S, c.largura, QString::fromUtf8(c.nome), campo::branco(), c.papel};
        for (const CampoBloco& b : bloco)
            if (b.seq == seq) {
                f.tipo = b.tipo;
                f.valor = b.valor;
            }
        l.push_back(std::move(f));
    }
    return l;
}

// The checks of a record type, in the order of its fields; `tipoConta` is the account's
// detail type, named in the where-to-fix text.
Verificacoes verificacoesDoTipo(int tipo, int tipoConta, Consultas& consultas)
{
    const QString tt = StrZero(QString::number(tipoConta), 2);
    const TextoLinha resolver = [tt](const Linha& l) { return msg::resolver(l.texto(QStringLiteral("BALCO")), tt); };
    const auto vazia = [](const char* c) { return colunaVazia(QString::fromLatin1(c)); };
    const auto identVazia = [tipo](bool outro) {
        return [tipo, outro](const Linha& l) {
            return credorOutro(tipo, l) == outro && l.texto(QStringLiteral("FORN_IDENT")).trimmed().isEmpty();
        };
    };
    const Verificacao cpfCnpj{identVazia(false), msg::cpfCnpjVazio, resolver};
    const Verificacao cpfCnpjSempre{vazia("FORN_IDENT"), msg::cpfCnpjVazio, resolver};
    const Verificacao docOutro{identVazia(true), msg::docFornecedorVazio, resolver};
    const Verificacao nomeVazio{vazia("DESFOR_NOME"), msg::fornecedorVazio, resolver};
    const Verificacao nomeNaoAchado{
        [&consultas](const Linha& l) { return consultas.nomeCredor(l).trimmed().isEmpty(); }, msg::fornecedorVazio,
        resolver};
    switch (tipo) {
    case 3:
        return {{vazia("BANCO"), msg::bancoVazio, resolver},
                {vazia("AGENCIA"), msg::agenciaVazia, resolver},
                {vazia("CONTA"), msg::contaVazia, resolver}};
    case 4: return {{vazia("CDCATEC"), msg::catecVazia, resolver}};
    case 5: return {{vazia("CODRE"), msg::receitaVazia, resolver}};
    case 6:
    case 12:
    case 16: return {cpfCnpj};
    case 7:
    case 9: return {cpfCnpjSempre};
    case 8: return {cpfCnpjSempre, nomeVazio, {vazia("DATA_XML"), msg::dataXmlVazio, resolver}};
    case 10:
    case 11:
    case 26:
    case 27:
    case 29: return {cpfCnpj, docOutro, nomeNaoAchado};
    case 13:
        return {cpfCnpj,
                docOutro,
                {[](const Linha& l) {
                     return l.texto(QStringLiteral("CONTRATO_ADIT")).trimmed().isEmpty() &&
                            l.texto(QStringLiteral("CONTRATO")).trimmed().isEmpty();
                 },
                 msg::contratoVazio, resolver}};
    case 20:
    case 21:
    case 23:
    case 24: return {nomeVazio};
    case 22:
    case 25: return {nomeVazio, {vazia("NUMCONV"), msg::convenioVazio, resolver}};
    default: return {};
    }
}

// Layouts and checks of the run, built once per record type.
class RegrasDetalhe {
public:
    explicit RegrasDetalhe(GeracaoKind& ger) : m_consultas(ger) {}

    const Layout& layout(int tipo, bool outro)
    {
        auto it = m_layouts.find({tipo, outro});
        if (it == m_layouts.end())
            it = m_layouts.emplace(std::pair{tipo, outro}, layoutDoTipo(tipo, outro, &m_consultas)).first;
        return it->second;
    }

    const Verificacoes& verificacoes(int tipo, int tipoConta)
    {
        auto it = m_verificacoes.find({tipo, tipoConta});
        if (it == m_verificacoes.end())
            it = m_verificacoes.emplace(std::pair{tipo, tipoConta}, verificacoesDoTipo(tipo, tipoConta, m_consultas))
                     .first;
        return it->second;
    }

private:
    Consultas m_consultas;
    std::map<std::pair<int, bool>, Layout> m_layouts;
    std::map<std::pair<int, int>, Verificacoes> m_verificacoes;
};

// One record: the checks of its type, the line, the document check, the line written.
void gravarRegistro(GeracaoKind& ger, RegrasDetalhe& regras, const ClientDataSet& ds, int tipoConta, int registro)
{
    const Linha linha{ger.visao(), ds};
    const int tipo = tipoRegistro(tipoConta, linha);
    const bool outro = credorOutro(tipo, linha);
    // the record number counts per detail type: the entries also name the line it becomes
    ger.setLinhaNoArquivo(ger.linhasGravadas() + 1);
    struct FimDoRegistro {
        GeracaoKind& g;
        ~FimDoRegistro() { g.setLinhaNoArquivo(0); }
    } fimDoRegistro{ger};
    verificar(ger, regras.verificacoes(tipo, tipoConta), linha, registro);
    std::vector<ValorNaoCabe> naoCabem;
    const QString texto = montarLinha(regras.layout(tipo, outro), linha, registro, &naoCabem);
    registrarNaoCabem(ger, naoCabem, registro);
    // a document the field cannot carry whole is one error already: its check digits are not read
    const bool documentoNaoCabe =
        std::any_of(naoCabem.begin(), naoCabem.end(), [](const ValorNaoCabe& v) { return v.documento; });
    if (kTiposCredor.contains(tipo) && !documentoNaoCabe) {
        const QString documento = linha.texto(QStringLiteral("FORN_IDENT")).trimmed();
        const QString fornTipo = linha.texto(QStringLiteral("FORN_TIPO")).trimmed();
        QString erro;
        if (!documento.isEmpty() && fornTipo != QLatin1String("3") && !documentoValido(documento, fornTipo, &erro)) {
            ger.setAdvertencia(false);
            ger.Log(erro + msg::invalido,
                    msg::resolverDocumento(erro, documento, linha.texto(QStringLiteral("BALCO")),
                                           StrZero(QString::number(tipoConta), 2)),
                    registro);
        }
    }
    ger.GravaLinha(texto);
}

// The entries of one detail type for the month, grouped by detail, and where each account's
// rows are (entity|account -> row numbers, in the order of the query).
struct MovimentoTipo {
    ClientDataSet ds;
    QHash<QString, std::vector<int>> linhas;
    int contasRestantes = 0;
};

QString chaveConta(const QString& empresa, const QString& balco)
{
    return empresa + QLatin1Char('|') + balco.trimmed();
}

}   // namespace

const Layout& layoutMOVCONDETALHE()
{
    static const Layout l = layoutDoTipo(0, false, nullptr);
    return l;
}

void MOVCONDETALHE(GeracaoKind& ger, const Kind& k)
{
    if (!iniciarArquivo(ger, k))
        return;
    consultar(ger, k, sqlMOVCONDETALHE(ger.visao()));

    // How many accounts of each detail type the file has (an account's type queries run once
    // and their rows are let go after the type's last account).
    std::map<int, int> contasPorTipo;
    for (ger.consulta().first(); !ger.consulta().eof(); ger.consulta().next())
        if (const auto t = tipoDetalhe(ger.consulta().texto(QStringLiteral("CC"))))
            ++contasPorTipo[*t];
    ger.consulta().first();

    std::shared_ptr<IPCASP> pcasp;
    RegrasDetalhe regras(ger);
    std::map<int, std::unique_ptr<MovimentoTipo>> movimentos;
    // the entity as no index of it can lead: the account's index does
    const QString entidade =
        QStringLiteral("AND ") + filtroEmpresa(semIndice(QStringLiteral("CONDIA_TCE.UG")), ger.visao());
    std::optional<QStringList> colunas;

    while (!ger.consulta().eof()) {
        const QString balco = ger.consulta().texto(QStringLiteral("BALCO"));
        const QString cc = ger.consulta().texto(QStringLiteral("CC"));
        const std::optional<int> tipo = tipoDetalhe(cc);
        if (!tipo) {
            ger.setAdvertencia(false);
            ger.Log(msg::detalhamentoSemNumero, msg::resolver(balco, cc.trimmed()), ger.consulta().recNo());
            ger.Incrementa();
            continue;
        }
        auto it = movimentos.find(*tipo);
        if (it == movimentos.end()) {
            if (!pcasp) {
                pcasp = ger.getPCASP_OBJ();
                // the field sets follow the installation's state: without one, no query can be built
                if (const QString uf = pcasp->GetPlanoUFPadrao(); StringToUF(uf) < 0) {
                    ger.setAdvertencia(false);
                    ger.Log(msg::estadoDesconhecido(uf), msg::resolverEstado(), ger.consulta().recNo());
                    break;
                }
            }
            if (!colunas)
                colunas = colunasLancamentos(*ger.visao().conexao);
            auto m = std::make_unique<MovimentoTipo>();
            const QString sql = sqlContaCorrente(ger.visao(), *tipo, camposDetalhe(*pcasp, *tipo), entidade, *colunas);
            ger.registrarSQL(sql);
            m->ds.setConexao(ger.visao().conexao);
            m->ds.open(sql);
            for (m->ds.first(); !m->ds.eof(); m->ds.next())
                m->linhas[chaveConta(m->ds.texto(QStringLiteral("UG")), m->ds.texto(QStringLiteral("BALCO")))]
                    .push_back(m->ds.recNo());
            m->contasRestantes = contasPorTipo[*tipo];
            it = movimentos.emplace(*tipo, std::move(m)).first;
        }
        MovimentoTipo& m = *it->second;
        const auto linhas = m.linhas.constFind(chaveConta(ger.consulta().texto(QStringLiteral("EMPRESA")), balco));
        if (linhas != m.linhas.constEnd()) {
            int registro = 0;
            for (const int n : linhas.value()) {
                m.ds.setRecNo(n);
                gravarRegistro(ger, regras, m.ds, *tipo, ++registro);
            }
        }
        if (--m.contasRestantes == 0)
            movimentos.erase(it);
        ger.Incrementa();
    }
    ger.Fechar_Arquivo();
}

// The key of a record: the detail type, the unit, the account and every detail field that is a
// code; the account's title, level and superior account, the amounts and the names (which go
// with their codes) are what may change in a record.
QStringList chaveMOVCONDETALHE()
{
    static const QSet<QString> naoChave = {QStringLiteral("credor é unidade gestora"),
                                           QStringLiteral("nome do credor"),
                                           QStringLiteral("brancos"),
                                           QStringLiteral("nome da receita"),
                                           QStringLiteral("nome da receita (tipo 30)"),
                                           QStringLiteral("nome da receita (tipo 31)"),
                                           QStringLiteral("nome da receita (tipo 32)")};
    QStringList r = {QStringLiteral("tipo do detalhamento"), QStringLiteral("CODLO"), QStringLiteral("BALCO")};
    for (const CampoDetalhe& c : kBloco)
        if (!naoChave.contains(QString::fromUtf8(c.nome)))
            r << QString::fromUtf8(c.nome);
    return r;
}

const Kinds& kindsContabilDetalhe()
{
    static const Kinds t = {
        {.nome = QStringLiteral("MOVCONDETALHE"),
         .grupo = Grupo::Contabil,
         .ordem = 6,
         .lista = 5,
         .exercicios = {2016},
         .layout = layoutMOVCONDETALHE,
         .gerar = MOVCONDETALHE,
         .chave = chaveMOVCONDETALHE()},
    };
    return t;
}
