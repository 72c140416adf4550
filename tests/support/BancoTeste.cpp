/*
 * Gives each test its own database file in a temporary folder. Both constructors copy a template
 * through copiarBancoModelo into that folder and then open a Conexao to it. The first also runs an
 * optional script, and the second asks for a template with schema scripts already run.
 */
#include "BancoTeste.h"

#include "Modelos.h"
#include "database/CriarBanco.h"

#include <QDir>
#include <QFile>

namespace {
QString pastaEsquemas()
{
    const QByteArray env = qgetenv("ZOMIR_DB_SCRIPTS");
    return env.isEmpty() ? QStringLiteral(ZOMIR_DB_DIR) : QString::fromLocal8Bit(env);
}
}   // namespace

BancoTeste::BancoTeste(const QString& nome, const QString& script)
{
    m_caminho = m_dir.filePath(nome);
    copiarBancoModelo(m_caminho, {}, QStringLiteral("GIRTAVO8"));
    abrir();
    if (!script.isEmpty())
        executar(script);
}

BancoTeste::BancoTeste(const QString& nome, const ComEsquema& esquema)
{
    m_caminho = m_dir.filePath(nome);
    QStringList arquivos;
    for (const QString& a : esquema.arquivos)
        arquivos << QDir(pastaEsquemas()).filePath(a);
    copiarBancoModelo(m_caminho, arquivos, QStringLiteral("GIRTAVO8"));
    abrir();
}

void BancoTeste::abrir()
{
    m_conexao = std::make_unique<Conexao>(QStringLiteral("teste"));
    ParametrosConexao p;
    p.banco = m_caminho;
    p.senha = QStringLiteral("teste");
    m_conexao->configurar(p);
    m_conexao->abrir();
}

void BancoTeste::substituirPor(const QString& modelo)
{
    // The connection is closed before the file is removed and reopened after the copy, so the same
    // Conexao object serves the new file.
    m_conexao->fechar();
    QFile::remove(m_caminho);
    copiarArvore(modelo, m_caminho);
    m_conexao->abrir();
}

void BancoTeste::executar(const QString& script)
{
    executarScript(*m_conexao, script);
}
