#pragma once
// The rules object's data access over the program's two connections, and the way the
// connection data module creates the rules object at start-up.

#include "database/BaseDados.h"
#include "pcasp/IPCASP.h"

class Conexao;

class TPCASPDataTAVO : public IPCASPDataAccess {
public:
    // `pcasp` may be null: then every query on the chart-of-accounts database fails with a
    // message that names it.
    TPCASPDataTAVO(Conexao& anual, Conexao* pcasp) : m_anual(anual), m_pcasp(pcasp) {}

    // Opens the chart-of-accounts connection (its set-up runs if it is closed), reads the whole
    // result and disconnects again, also on error.
    ClientDataSet getData(const QString& sql, const QVariantList& parametros = {}) override;
    ClientDataSet getDataTAVO(const QString& sql, const QVariantList& parametros = {}) override;

private:
    Conexao& m_anual;
    Conexao* m_pcasp;
};

// The rules object of an installation: state (EST) and fiscal year (MEXER) of its installation
// record, read through `anual`. Database errors reach the caller.
std::shared_ptr<IPCASP> criarPCASP(Conexao& anual, Conexao* pcasp);

// What the front ends hand to TDM: builds the rules object over TDM's two connections.
TDM::FabricaPCASP fabricaPCASP();
