#pragma once
// The base of the reference windows' data modules (`TdmBase`): every query of the module,
// including those a derived module adds, reads the module's connection (the yearly database
// unless another is set) without further set-up; the module owns an audit-log module and
// keeps the transaction and the error count of a save.
//
// A derived module creates its queries with `novaConsulta` / `novoComando`: they belong to the
// module, are bound to its connection at once and rebound whenever `SetConexao` changes it.
//
// Saving: `IniciarTransacao` (starts one when none is active and keeps it in `TD`), apply the
// changes counting failures in `Erros`, then `FinalizarTransacao` (rolls back when Erros is not
// 0, commits otherwise).

#include "database/ComandoSQL.h"
#include "database/Dataset.h"
#include "database/DmNewLog.h"

#include <QString>
#include <memory>
#include <vector>

class Conexao;
class TDM;
class Transacao;

class TdmBase {
    // Declared first: the queries below are created into these lists.
    Conexao* FConexao = nullptr;
    std::vector<std::unique_ptr<ClientDataSet>> m_consultas;
    std::vector<std::unique_ptr<ComandoSQL>> m_comandos;
    // The module's own audit-log module, created and freed with it.
    std::unique_ptr<TdmNewLog> _log;
    // The transaction of the save in progress; rolled back with the module when never ended.
    std::unique_ptr<Transacao> m_transacao;

public:
    // Binds the module to `conexao`; unbound when null. Throws nothing.
    explicit TdmBase(Conexao* conexao = nullptr);
    // Binds the module to the connection data module's yearly database.
    explicit TdmBase(TDM& dm);
    virtual ~TdmBase();
    TdmBase(const TdmBase&) = delete;
    TdmBase& operator=(const TdmBase&) = delete;

    // The module's connection (field FConexao).
    Conexao* conexao() const { return FConexao; }
    // Stores the connection and binds the audit log and every query of the module to it.
    // Throws nothing.
    void SetConexao(Conexao* c);

    // The transaction opened by a save: the connection it runs on; null when none.
    Conexao* TD = nullptr;
    // Rows that the last save failed to apply.
    int Erros = 0;

    // Starts a transaction on the module's connection when none is active there (kept in TD).
    // Throws ErroBanco when the connection does not open or the engine refuses.
    void IniciarTransacao();
    // Ends the transaction in TD: rolls back when Erros is not 0, commits otherwise; returns
    // whether it committed. A transaction that the save did not start is left alone. Throws
    // ErroBanco when the engine refuses the commit or the rollback (the transaction is ended
    // either way: a failed commit is rolled back).
    bool FinalizarTransacao();

    TdmNewLog& log() { return *_log; }

    // The module's four queries without fixed text.
    ClientDataSet& sqlAux;
    ClientDataSet& sqlValida;
    ClientDataSet& sqlBusca;
    ComandoSQL& sqlAtualiza;

    // A query (with result set) or a statement owned by the module, bound to its connection.
    // Throw nothing.
    ClientDataSet& novaConsulta();
    ComandoSQL& novoComando();
};
