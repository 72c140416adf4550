#include "database/Transacao.h"

#include "database/Conexao.h"
#include "database/Dataset.h"

Transacao::Transacao(Conexao& conexao) : m_conexao(&conexao)
{
    iniciar();
}

Transacao::~Transacao()
{
    if (!m_ativa)
        return;
    try {
        m_conexao->desfazer();
    } catch (...) {
        // nothing more can be done here: see the header
    }
}

void Transacao::iniciar()
{
    if (m_conexao->emTransacao())
        throw ErroDataset(QStringLiteral("Já existe uma transação aberta na conexão %1.").arg(m_conexao->nome()));
    m_conexao->iniciarTransacao();
    m_ativa = true;
}

void Transacao::confirmar()
{
    if (!m_ativa)
        return;
    try {
        m_conexao->confirmar();
    } catch (...) {
        // the engine keeps a transaction whose commit failed: undo it so that nothing of it stays
        try {
            m_conexao->desfazer();
        } catch (...) {
        }
        m_ativa = false;
        throw;
    }
    m_ativa = false;
}

void Transacao::confirmarEContinuar()
{
    confirmar();
    iniciar();
}

void Transacao::desfazer()
{
    if (!m_ativa)
        return;
    m_ativa = false;
    m_conexao->desfazer();
}
