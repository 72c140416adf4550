#include "database/DmBase.h"

#include "database/BaseDados.h"
#include "database/Conexao.h"

TdmBase::TdmBase(Conexao* conexao)
    : _log(std::make_unique<TdmNewLog>()), sqlAux(novaConsulta()), sqlValida(novaConsulta()), sqlBusca(novaConsulta()),
      sqlAtualiza(novoComando())
{
    if (!conexao && DM)
        conexao = &DM->Conexao;
    if (conexao)
        SetConexao(conexao);
}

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
    if (!FConexao || TD || FConexao->emTransacao())
        return;
    FConexao->iniciarTransacao();
    TD = FConexao;
}

bool TdmBase::FinalizarTransacao()
{
    Conexao* t = TD;
    TD = nullptr;
    if (!t || !t->emTransacao())
        return false;
    if (Erros != 0) {
        t->desfazer();
        return false;
    }
    t->confirmar();
    return true;
}
