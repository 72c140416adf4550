// Public works of the month. The three kinds read the same works with the same joins: the
// work's contracts (left: a work without contract still appears; one line per contract) and
// the entity. None of them logs anything.

#include "filekinds/Obras.h"

using enum TipoRet;

namespace {

// FROM and WHERE of the three kinds: the work (A), what `juncao` joins to it, its contracts
// (CO, CT) and its entity (ENT); the month is that of the date column `data`.
QString deObras(const VisaoExecucao& ex, const QString& data, const QString& juncao = QString())
{
    return QStringLiteral("FROM CADOBRA A ") + juncao +
           QStringLiteral("LEFT JOIN CONTRATOS_OBRA CO ON CO.CODOBRA = A.SEQUENCIAL "
                          "LEFT JOIN CONTRATOS CT ON CT.CODIGO = CO.CONTRATO "
                          "INNER JOIN TABEMPRESA ENT ON ENT.EMPRESA = A.EMPRESA "
                          "WHERE ") +
           mesAno(data, ex) + QStringLiteral("AND ") + filtroEmpresa(QStringLiteral("A.EMPRESA"), ex);
}

// The first inspector of the work: the record, the name and the registration all come from
// the inspector row with the lowest inspector code, so that the three never mix two
// inspectors.
QString primeiroFiscal(const QString& coluna, const QString& nome)
{
    return QStringLiteral("(SELECT FIRST 1 Z.%1 FROM CADFISCAL Z "
                          "INNER JOIN CADOBRAFISCAL X ON X.NUMFISCAL = Z.CODIGO "
                          "WHERE X.NUMOBRA = A.SEQUENCIAL ORDER BY X.NUMFISCAL) AS %2")
        .arg(coluna, nome);
}

// The first characters of a column, for the short codes of the layouts.
QString inicio(const QString& coluna, int n, const QString& nome)
{
    return QStringLiteral("SUBSTRING(%1 FROM 1 FOR %2) AS %3").arg(coluna).arg(n).arg(nome);
}

}   // namespace

QString percentualObra()
{
    return QStringLiteral("((A.VALOR / NULLIF(CT.VALCON, 0)) * 100)");
}

// ---------------------------------------------------------------- OBRA

QString sqlOBRA(const VisaoExecucao& ex)
{
    return QStringLiteral("SELECT DISTINCT A.EMPRESA, A.NUMERO AS OBRA, A.CODLO AS UNIDADE, "
                          "CT.PROCLIC, CT.CODIGO AS CONTRATO, A.DESCRICAO, "
                          "(SELECT FIRST 1 Z.ART FROM CADOBRAFISCAL Z WHERE Z.NUMOBRA = A.SEQUENCIAL "
                          "ORDER BY Z.NUMFISCAL) AS ART, ") +
           primeiroFiscal(QStringLiteral("NOME"), QStringLiteral("NOME_F1")) + QStringLiteral(", ") +
           primeiroFiscal(QStringLiteral("CREA"), QStringLiteral("CREA_F1")) + QStringLiteral(", ") +
           inicio(QStringLiteral("A.SITUACAO"), 2, QStringLiteral("SITUACAO")) + QStringLiteral(", ") +
           inicio(QStringLiteral("A.TIPO"), 2, QStringLiteral("TIPO")) + QStringLiteral(", ") +
           inicio(QStringLiteral("A.CATEGORIA"), 2, QStringLiteral("CATEGORIA")) + QStringLiteral(", ") +
           inicio(QStringLiteral("A.FONTE"), 1, QStringLiteral("ORIGEMFONTE")) + QStringLiteral(", ") +
           percentualObra() + QStringLiteral(" AS PERC, A.VALOR ") + deObras(ex, QStringLiteral("A.DATACON"));
}

const Layout& layoutOBRA()
{
    // clang-format off
    static const Layout l = {
        {N,   6, "UNIDADE",      campo::col("UNIDADE")},
        {S,  18, "PROCLIC",      campo::texto("PROCLIC")},
        {C,  16, "CONTRATO",     campo::col("CONTRATO")},
        {N,   2, "OBRA",         campo::col("OBRA")},
        {C, 120, "DESCRICAO",    campo::col("DESCRICAO")},
        {N,   2, "TIPO",         campo::col("TIPO")},
        {N,   2, "CATEGORIA",    campo::col("CATEGORIA")},
        {C,   2, "SITUACAO",     campo::col("SITUACAO")},
        {C,  30, "ART",          campo::col("ART")},
        {C, 120, "NOME_F1",      campo::col("NOME_F1")},
        {C,  15, "CREA_F1",      campo::col("CREA_F1")},
        // room for four more inspectors; only the first is reported
        {C, 120, "NOME_F2",      campo::branco()},
        {C,  15, "CREA_F2",      campo::branco()},
        {C, 120, "NOME_F3",      campo::branco()},
        {C,  15, "CREA_F3",      campo::branco()},
        {C, 120, "NOME_F4",      campo::branco()},
        {C,  15, "CREA_F4",      campo::branco()},
        {C, 120, "NOME_F5",      campo::branco()},
        {C,  15, "CREA_F5",      campo::branco()},
        {N,   1, "ORIGEMFONTE",  campo::col("ORIGEMFONTE")},
        {V,  16, "PERC",         campo::col("PERC")},
        {V,  16, "VALOR",        campo::col("VALOR")},
        {S,  20, "brancos (23)", campo::branco()},
        {S,   4, "brancos (24)", campo::branco()},
        {N,  14, "zeros",        campo::branco()},
    };
    // clang-format on
    return l;
}

// ---------------------------------------------------------------- OBRAMEDICAO

QString sqlOBRAMEDICAO(const VisaoExecucao& ex)
{
    // The measurement's date decides, whatever the month the work was contracted in.
    return QStringLiteral("SELECT DISTINCT A.EMPRESA, A.NUMERO AS OBRA, A.CODLO AS UNIDADE, CT.CODIGO AS CONTRATO, ") +
           inicio(QStringLiteral("B.TIPOMED"), 2, QStringLiteral("TIPOMED")) + QStringLiteral(", ") +
           inicio(QStringLiteral("A.SITUACAO"), 2, QStringLiteral("SITUACAO")) + QStringLiteral(", ") +
           inicio(QStringLiteral("B.OBS"), 200, QStringLiteral("OBS")) +
           QStringLiteral(", B.DTINI, B.DTFIM, B.DTMED, B.VALOR, B.NOTA, B.DTNOTA ") +
           deObras(ex, QStringLiteral("B.DTMED"),
                   QStringLiteral("INNER JOIN CADOBRAMEDICAO B ON B.NUMOBRA = A.NUMERO "));
}

const Layout& layoutOBRAMEDICAO()
{
    // clang-format off
    static const Layout l = {
        {N,   6, "UNIDADE",  campo::col("UNIDADE")},
        {C,  16, "CONTRATO", campo::col("CONTRATO")},
        {N,   2, "OBRA",     campo::col("OBRA")},
        {N,   2, "TIPOMED",  campo::col("TIPOMED")},
        {C,   2, "SITUACAO", campo::col("SITUACAO")},
        {S, 200, "OBS",      campo::texto("OBS")},
        {D,   8, "DTINI",    campo::col("DTINI")},
        {D,   8, "DTFIM",    campo::col("DTFIM")},
        {D,   8, "DTMED",    campo::col("DTMED")},
        {V,  16, "VALOR",    campo::col("VALOR")},
        {S,   8, "NOTA",     campo::texto("NOTA")},
        {D,   8, "DTNOTA",   campo::col("DTNOTA")},
    };
    // clang-format on
    return l;
}

// ---------------------------------------------------------------- OBRALOCALIZACAO

QString sqlOBRALOCALIZACAO(const VisaoExecucao& ex)
{
    // The same works as OBRA; the city is the installation's.
    return QStringLiteral("SELECT DISTINCT A.EMPRESA, A.NUMERO AS OBRA, A.CODLO AS UNIDADE, CT.CODIGO AS CONTRATO, ") +
           inicio(QStringLiteral("A.LOCALIZACAO"), 120, QStringLiteral("ENDERECO")) + QStringLiteral(", ") +
           inicio(QStringLiteral("A.BAIRRO"), 30, QStringLiteral("BAIRRO")) +
           QStringLiteral(", (SELECT CID FROM CADCLI) AS CIDADE, A.LAT_INICIAL AS LATITUDE, "
                          "A.LONG_INICIAL AS LONGITUDE, CAST('' AS VARCHAR(250)) AS DESCRICAO_GEOREFERENCIADO ") +
           deObras(ex, QStringLiteral("A.DATACON"));
}

const Layout& layoutOBRALOCALIZACAO()
{
    // clang-format off
    static const Layout l = {
        {N,   6, "UNIDADE",                   campo::col("UNIDADE")},
        {C,  16, "CONTRATO",                  campo::col("CONTRATO")},
        {N,   2, "OBRA",                      campo::col("OBRA")},
        {S, 120, "ENDERECO",                  campo::texto("ENDERECO")},
        {S,  30, "BAIRRO",                    campo::texto("BAIRRO")},
        {S,  30, "CIDADE",                    campo::texto("CIDADE")},
        {S,  15, "LATITUDE",                  campo::texto("LATITUDE")},
        {S,  15, "LONGITUDE",                 campo::texto("LONGITUDE")},
        {S, 250, "DESCRICAO_GEOREFERENCIADO", campo::texto("DESCRICAO_GEOREFERENCIADO")},
    };
    // clang-format on
    return l;
}

// ---------------------------------------------------------------- table

const Kinds& kindsObras()
{
    static const Kinds t = {
        {.nome = QStringLiteral("OBRA"),
         .grupo = Grupo::Obras,
         .ordem = 45,
         .lista = 1,
         .layout = layoutOBRA,
         .leitura = Leitura::Sequencial,
         .consulta = sqlOBRA,
         .chave = {"UNIDADE", "OBRA"}},
        {.nome = QStringLiteral("OBRAMEDICAO"),
         .grupo = Grupo::Obras,
         .ordem = 46,
         .lista = 3,
         .layout = layoutOBRAMEDICAO,
         .leitura = Leitura::Sequencial,
         .consulta = sqlOBRAMEDICAO,
         .chave = {"UNIDADE", "OBRA", "DTMED"}},
        {.nome = QStringLiteral("OBRALOCALIZACAO"),
         .grupo = Grupo::Obras,
         .ordem = 47,
         .lista = 2,
         .layout = layoutOBRALOCALIZACAO,
         .leitura = Leitura::Sequencial,
         .consulta = sqlOBRALOCALIZACAO,
         .chave = {"UNIDADE", "OBRA"}},
    };
    return t;
}
