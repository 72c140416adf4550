/*
 * Runs the held statement on its bound connection and returns the connection's count of affected
 * rows, refusing to run when no connection is bound.
 */
#include "database/ComandoSQL.h"

#include "comum/Excecoes.h"
#include "database/Conexao.h"

int ComandoSQL::ExecSQL()
{
    if (!m_conexao)
        throw ErroBanco(QStringLiteral("Comando sem conexão com o banco de dados."));
    return m_conexao->executar(m_sql, m_parametros);
}

// The text and values are stored before running, so a later ExecSQL() with no arguments runs this
// same statement again.
int ComandoSQL::ExecSQL(const QString& sql, const QVariantList& parametros)
{
    m_sql = sql;
    m_parametros = parametros;
    return ExecSQL();
}
