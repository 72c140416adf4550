#pragma once
// The connection data module `TDM`: the connection to the yearly database
// (`Conexao`) and to the court's chart-of-accounts database (`ConexaoPCASP`), the installation
// record, the shared auxiliary datasets and the chart-of-accounts rules object. Created first
// of all at start-up; lives until the program ends. There is no global instance: the modules
// and windows that need its connections are handed them.

#include "database/ComandoSQL.h"
#include "database/Conexao.h"
#include "database/Dataset.h"

#include <QString>
#include <functional>
#include <memory>

class IPCASP;

class TDM {
public:
    // Creates the rules object from the installation's state (EST) and fiscal year (MEXER).
    using FabricaPCASP = std::function<std::shared_ptr<IPCASP>(TDM& dm, const QString& est, const QString& mexer)>;

    // Connects to the yearly database (through `ConexaoBeforeConnect`), reads the installation
    // record and, when a factory is given, creates the rules object.
    // Throws the connection's error (ErroBanco) when the yearly database does not open, ErroES
    // when TAVO.INI is empty or garbled or a folder of the path resolver cannot be made,
    // ErroConversao for a non-numeric year, and what the factory throws (ErroAbortado when the
    // chart-of-accounts database is missing, after the user was told).
    explicit TDM(FabricaPCASP fabricaPCASP = {});
    ~TDM();
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    // ---- connections ----
    ::Conexao Conexao;        // yearly database TAVO<Ano>.FDB
    ::Conexao ConexaoPCASP;   // chart-of-accounts database TCE_PCASP.FDB

    // ---- datasets on Conexao ----
    ClientDataSet CdsCliente;   // "select * from cadcli": the installation record
    ClientDataSet CdsAux;       // no fixed text: callers set the command text and open
    ClientDataSet CdsAux2;
    ClientDataSet CdsAux3;
    ComandoSQL qrAtualiza;   // statements without result set
    ClientDataSet CdsLogo;   // "SELECT * FROM LOGO"

    // ---- datasets on ConexaoPCASP ----
    ClientDataSet CdsPCasp;
    ClientDataSet CdsPCASPAux;

    // ---- published fields ----
    QString VarLocalServidor;   // Diretorio_Servidor + "ZOMIR2014" + separator
    QString VarLocalArquivos;
    std::shared_ptr<IPCASP> PCASP_OBJ;

    // The installation record as read at creation.
    QString mexer() const { return m_mexer; }
    QString est() const { return m_est; }

    // ---- events ----
    void DataModuleCreate();
    // Run each time the connection is about to connect. The yearly one throws ErroES for an
    // empty or garbled TAVO.INI and what CaminhoDB throws; the chart-of-accounts one throws
    // ErroAbortado when that database cannot be reached (the program is told to end first).
    void ConexaoBeforeConnect(::Conexao& c);
    void ConexaoPCASPBeforeConnect(::Conexao& c);

    // The messages of the two handlers. These and `driverFirebirdDisponivel` throw nothing.
    static QString mensagemDriverAusente();
    static QString mensagemPCASPAusente();

private:
    FabricaPCASP m_fabrica;
    QString m_mexer;
    QString m_est;
};

// True when the Firebird driver (Qt's QIBASE plugin) is available and the client library
// named by the DLL setting can be loaded ("fbclient.dll" stands for the platform's Firebird
// client library).
bool driverFirebirdDisponivel(const QString& dll);
