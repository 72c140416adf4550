#include "BancoTeste.h"

#include "database/CriarBanco.h"

BancoTeste::BancoTeste(const QString& nome, const QString& script)
{
    m_caminho = m_dir.filePath(nome);
    criarBancoFirebird(m_caminho, QStringLiteral("GIRTAVO8"), QStringLiteral("teste"));
    m_conexao = std::make_unique<Conexao>(QStringLiteral("teste"));
    ParametrosConexao p;
    p.banco = m_caminho;
    p.senha = QStringLiteral("teste");
    m_conexao->configurar(p);
    m_conexao->abrir();
    if (!script.isEmpty())
        executar(script);
}

void BancoTeste::executar(const QString& script)
{
    executarScript(*m_conexao, script);
}
