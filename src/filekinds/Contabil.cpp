// Chart of accounts and balances of the month.

#include "filekinds/Contabil.h"

#include "filekinds/Geradores.h"

// ---------------------------------------------------------------- CONTAS

QString sqlCONTAS(const TdmGerar&)
{
    QString nivel = QStringLiteral("CASE ");
    for (int n = 1; n <= 8; ++n)
        nivel += QStringLiteral("WHEN A.N%1 = A.BALCO THEN '0%1' ").arg(n);
    nivel += QStringLiteral("ELSE '09' END AS NIVEL");

    // The nearest superior account: the first level column, from N7 down to N1, that is
    // another account of the chart.
    QString superior = QStringLiteral("CASE ");
    for (int n = 7; n >= 1; --n)
        superior += QStringLiteral("WHEN A.N%1 <> A.BALCO AND EXISTS (SELECT 1 FROM CONPLA_TCE S%1 "
                                   "WHERE S%1.BALCO = A.N%1) THEN A.N%1 ").arg(n);
    superior += QStringLiteral("ELSE '' END AS BALCO_SUPERIOR");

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
    return !(balco.startsWith(QLatin1String("11111")) && conta.trimmed().isEmpty() &&
             tipo.trimmed() == QLatin1String("A"));
}

const Layout& layoutCONTAS()
{
    static const Layout l = {
        {"N", 4, campo::fixo(QStringLiteral("0"))},
        {"-", 4, campo::mexer()},
        {"S", 34, campo::col("BALCO")},
        {"S", 50, campo::texto("TITCO")},
        {"N", 2, campo::col("NIVEL")},
        {"S", 1, campo::col("ESCRITURACAO")},
        {"S", 1, campo::calc([](const TdmGerar& dm) {
             return dm.CDS.texto(QStringLiteral("D_C")).replace(QLatin1Char('X'), QLatin1Char('M'));
         })},
        {"S", 34, campo::col("BALCO_SUPERIOR")},
        {"N", 8, campo::fixo(QStringLiteral("0"))},
        {"N", 9, campo::fixo(QStringLiteral("0"))},
        {"N", 4, campo::col("BANCO")},
        {"N", 6, campo::col("AGENCIA")},
        {"C", 10, campo::col("CONTA")},
        {"N", 1, campo::col("TIPO_CONTA")},
        {"N", 3, campo::fixo(QStringLiteral("0"))},
        {"N", 4, campo::mexer()},
    };
    return l;
}

void CONTAS(TdmGerar& dm)
{
    RegrasLinha r(layoutCONTAS());
    r.escrever = [](const TdmGerar& d) {
        return contaEntraNoArquivo(d.CDS.texto(QStringLiteral("BALCO")), d.CDS.texto(QStringLiteral("CONTA")),
                                   d.CDS.texto(QStringLiteral("TIPO")));
    };
    // The whole chart, whatever entity is chosen.
    gerarArquivo(dm, QStringLiteral("CONTAS"), sqlCONTAS(dm), r, /*filtro=*/false);
}

// ---------------------------------------------------------------- MOVCON*

QString sqlMOVCON(const TdmGerar& dm, const QString& faixaIE, const QString& tipo)
{
    return QStringLiteral(
               "SELECT A.UG AS EMPRESA, COALESCE(A.CODLO,ENT.CODLO_TCE) AS UNIDADE, "
               "COALESCE(A.isf, B.identificador_sup_finan) AS ISF, "
               "(SELECT MEXER FROM CADCLI) AS ANO_CONTA, A.BALCO, '%1' AS TIPO, "
               "SUM(COALESCE(A.DEBIT,0)) AS DEBITO, SUM(COALESCE(A.CREDI,0)) AS CREDITO "
               "FROM CONDIA_TCE A "
               "LEFT JOIN CONPLA_TCE B ON B.BALCO = A.BALCO "
               "LEFT JOIN TABEMPRESA ENT ON ENT.EMPRESA = A.UG "
               "WHERE EXTRACT(MONTH FROM A.DATAE) = ")
               .arg(tipo) +
           dm.MES + QStringLiteral(" AND EXTRACT(YEAR FROM A.DATAE) = ") + dm.Mexer + QStringLiteral(" ") +
           QStringLiteral("AND ") + faixaIE + QStringLiteral(" ") +
           QStringLiteral("GROUP BY 1, 2, 3, 4, 5 "
                          "HAVING (SUM(COALESCE(A.DEBIT,0)) <> 0 OR SUM(COALESCE(A.CREDI,0)) <> 0)");
}

const Layout& layoutMOVCON()
{
    static const Layout l = {
        {"N", 6, campo::col("UNIDADE")},
        {"N", 4, campo::col("ANO_CONTA")},
        {"S", 9, campo::col("BALCO")},
        {"N", 1, campo::col("TIPO")},
        {"V", 16, campo::col("DEBITO")},
        {"V", 16, campo::col("CREDITO")},
        {"N", 6, campo::anoMes()},
        {"S", 1, campo::col("ISF")},
    };
    return l;
}

namespace {

void gerarMOVCON(TdmGerar& dm, const QString& tipoArquivo, const QString& faixaIE, const QString& tipo)
{
    RegrasLinha r(layoutMOVCON());
    // Checked after the line is written: the line goes to the file either way.
    r.depois = {{colunaVazia(QStringLiteral("UNIDADE")), msgContabil::unidadeVazia, msgContabil::resolverUnidade}};
    gerarArquivo(dm, tipoArquivo, sqlMOVCON(dm, faixaIE, tipo), r);
}

} // namespace

void MOVCONINICIAL(TdmGerar& dm)
{
    gerarMOVCON(dm, QStringLiteral("MOVCONINICIAL"), QStringLiteral("A.IE IN (0,1)"), QStringLiteral("1"));
}

void MOVCONMENSAL(TdmGerar& dm)
{
    gerarMOVCON(dm, QStringLiteral("MOVCONMENSAL"), QStringLiteral("(A.IE > 1 AND A.IE < 32)"), QStringLiteral("2"));
}

void MOVCONFINAL(TdmGerar& dm)
{
    gerarMOVCON(dm, QStringLiteral("MOVCONFINAL"), QStringLiteral("A.IE >= 32"), QStringLiteral("3"));
}

// ---------------------------------------------------------------- tables

std::vector<LayoutArquivo> layoutsContabil()
{
    return {
        {QStringLiteral("CONTAS"), layoutCONTAS(), 175},
        {QStringLiteral("MOVCONINICIAL"), layoutMOVCON(), 59},
        {QStringLiteral("MOVCONMENSAL"), layoutMOVCON(), 59},
        {QStringLiteral("MOVCONFINAL"), layoutMOVCON(), 59},
    };
}

void registrarContabil(QHash<QString, Gerador>& g)
{
    g.insert(QStringLiteral("CONTAS"), &CONTAS);
    g.insert(QStringLiteral("MOVCONINICIAL"), &MOVCONINICIAL);
    g.insert(QStringLiteral("MOVCONMENSAL"), &MOVCONMENSAL);
    g.insert(QStringLiteral("MOVCONFINAL"), &MOVCONFINAL);
}
