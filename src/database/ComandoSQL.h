#pragma once
// A statement without a result set (INSERT, UPDATE, DELETE, EXECUTE PROCEDURE) kept with its
// text and bound to a connection, as the data modules hold them: callers set the text and
// the values of its placeholders ("?" or ":NAME", bound in order of appearance) and run it.

#include <QString>
#include <QVariantList>

class Conexao;

class ComandoSQL {
public:
    explicit ComandoSQL(Conexao* conexao = nullptr) : m_conexao(conexao) {}

    void setConexao(Conexao* c) { m_conexao = c; }
    Conexao* conexao() const { return m_conexao; }
    void setCommandText(const QString& sql) { m_sql = sql; }
    const QString& commandText() const { return m_sql; }
    void setParametros(const QVariantList& p) { m_parametros = p; }
    const QVariantList& parametros() const { return m_parametros; }

    // Runs the statement; returns the rows affected. Throws ErroBanco (ErroCancelado when a
    // watch cancels it); ErroBanco also when the statement has no connection.
    int ExecSQL();
    int ExecSQL(const QString& sql, const QVariantList& parametros = {});

private:
    Conexao* m_conexao = nullptr;
    QString m_sql;
    QVariantList m_parametros;
};
