/*
 * Implements the module's shared connection binding and its save transaction; queries created here
 * are rebound as a group, and a save's transaction lives only between IniciarTransacao and
 * FinalizarTransacao.
 */
#include "database/DmBase.h"

#include "database/BaseDados.h"
#include "database/Conexao.h"
#include "database/Transacao.h"

// The queries are created while FConexao is still null, so they start unbound; SetConexao then
// binds them.
TdmBase::TdmBase(Conexao* conexao)
    : _log(std::make_unique<TdmNewLog>()), sqlAux(novaConsulta()), sqlValida(novaConsulta()), sqlBusca(novaConsulta()),
      sqlAtualiza(novoComando())
{
    if (conexao)
        SetConexao(conexao);
}

TdmBase::TdmBase(TDM& dm) : TdmBase(&dm.Conexao) {}

TdmBase::~TdmBase() = default;

void TdmBase::SetConexao(Conexao* c)
{
    FConexao = c;
    _log->SetCnxProjeto(c);
    for (auto& q : m_consultas)
        q->setConexao(c);
    for (auto& q : m_comandos)
        q->setConexao(c);
}

ClientDataSet& TdmBase::novaConsulta()
{
    m_consultas.push_back(std::make_unique<ClientDataSet>(FConexao));
    return *m_consultas.back();
}

ComandoSQL& TdmBase::novoComando()
{
    m_comandos.push_back(std::make_unique<ComandoSQL>(FConexao));
    return *m_comandos.back();
}

void TdmBase::IniciarTransacao()
{
    // A transaction already open on the connection is not taken over; FinalizarTransacao then
    // finds none and returns false.
    if (!FConexao || TD || FConexao->emTransacao())
        return;
    m_transacao = std::make_unique<Transacao>(*FConexao);
    TD = FConexao;
}

bool TdmBase::FinalizarTransacao()
{
    TD = nullptr;
    // Moved out before ending so the module is reset even when commit or rollback throws.
    const std::unique_ptr<Transacao> t = std::move(m_transacao);
    if (!t || !t->ativa())
        return false;
    if (Erros != 0) {
        t->desfazer();
        return false;
    }
    t->confirmar();
    return true;
}
