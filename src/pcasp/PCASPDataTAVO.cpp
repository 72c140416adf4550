/*
 * Runs the rules object's queries on two connections. getData uses the chart-of-accounts
 * connection and closes it after each query. getDataTAVO uses the annual connection and leaves it
 * open. criarPCASP and the factory from fabricaPCASP both build a TPCASP over these two
 * connections.
 */
#include "pcasp/PCASPDataTAVO.h"

#include "database/Conexao.h"
#include "pcasp/PCASP.h"

ClientDataSet TPCASPDataTAVO::getData(const QString& sql, const QVariantList& parametros)
{
    if (!m_pcasp)
        throw ErroBanco(QStringLiteral("Banco de dados do plano de contas (TCE_PCASP.FDB) não conectado."));
    ClientDataSet ds(m_pcasp);
    try {
        ds.open(sql, parametros);
    } catch (...) {
        ds.close();
        m_pcasp->fechar();
        throw;
    }
    m_pcasp->fechar();
    return ds;
}

ClientDataSet TPCASPDataTAVO::getDataTAVO(const QString& sql, const QVariantList& parametros)
{
    ClientDataSet ds(&m_anual);
    ds.open(sql, parametros);
    return ds;
}

std::shared_ptr<IPCASP> criarPCASP(Conexao& anual, Conexao* pcasp)
{
    ClientDataSet cad(&anual);
    cad.open(QStringLiteral("select est, mexer from cadcli"));
    cad.first();
    // An empty installation table gives an empty state and fiscal year instead of an error.
    const bool vazio = cad.eof();
    return std::make_shared<TPCASP>(vazio ? QString() : cad.texto(QStringLiteral("est")),
                                    vazio ? QString() : cad.texto(QStringLiteral("mexer")),
                                    std::make_shared<TPCASPDataTAVO>(anual, pcasp));
}

TDM::FabricaPCASP fabricaPCASP()
{
    return [](TDM& dm, const QString& est, const QString& mexer) -> std::shared_ptr<IPCASP> {
        return std::make_shared<TPCASP>(est, mexer, std::make_shared<TPCASPDataTAVO>(dm.Conexao, &dm.ConexaoPCASP));
    };
}
