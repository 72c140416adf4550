#pragma once
// One Firebird connection (the yearly database or the chart-of-accounts database).
// The rest of the program sees no Qt SQL type: statements go through `executar` and
// `ClientDataSet`, failures come back as `ErroBanco`.

#include "comum/Excecoes.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSqlDatabase;
class QSqlError;

struct ParametrosConexao {
    // Database file path, or "host:path" / "host/port:path" for a server.
    QString banco;
    QString usuario = QStringLiteral("GIRTAVO8");
    QString senha;
    // Character set of the conversation with the server; the databases themselves are WIN1252.
    QString charset = QStringLiteral("UTF8");
    QString role;
    // CHAR columns come back right-trimmed ("Trim Char").
    bool trimChar = true;
    // Seconds a server has to answer before the connection gives up (0: no limit).
    int tempoLimiteConexao = 15;
};

// The server part of a connection string ("host:path", "host/port:path"): host and port, or
// nothing for a local path (a drive letter such as "C:" is not a host).
struct EnderecoServidor {
    QString host;
    QString porta = QStringLiteral("3050");
    QString arquivo;   // the database as the server names it
};
// Throws nothing.
std::optional<EnderecoServidor> enderecoServidor(const QString& banco);
// Waits up to `segundos` for the server to accept a network connection and to answer the first
// packet of its protocol (the engine's own attach cannot be given up once it began). Throws
// ErroBanco with a Portuguese message when it does not answer in time (a refusal, a closed
// connection or an unknown host is left for the engine to report).
void aguardarServidor(const EnderecoServidor& e, int segundos);

// A statement stopped on purpose (Cancel, a signal) while it ran: not a fault of the database.
class ErroCancelado : public ErroBanco {
public:
    using ErroBanco::ErroBanco;
};

class Conexao {
public:
    explicit Conexao(const QString& nome = {});
    ~Conexao();
    Conexao(const Conexao&) = delete;
    Conexao& operator=(const Conexao&) = delete;

    // Closes the connection (rolling back an open transaction) and keeps the parameters for the
    // next opening. Throws nothing.
    void configurar(const ParametrosConexao& p);
    const ParametrosConexao& parametros() const { return m_param; }

    // Runs every time before a connection is made (the before-connect handlers); what it
    // throws comes out of `abrir`.
    void setAntesDeConectar(std::function<void(Conexao&)> f) { m_antesDeConectar = std::move(f); }

    // Connects when not connected. Throws ErroBanco when the engine refuses, the server does
    // not answer in time or a watched statement holds the connection, and what the
    // before-connect handler throws (ErroES for an unreadable configuration).
    void abrir();
    // Rolls back an open transaction and disconnects. Throws nothing.
    void fechar();
    bool conectado() const;
    const QString& nome() const { return m_nome; }

    // Runs one statement that returns no rows, with bound parameters; returns the rows affected.
    // Throws ErroBanco (the engine's text, the statement kept) and, under the watch,
    // ErroCancelado when cancelled; opens the connection first as `abrir` does.
    int executar(const QString& sql, const QVariantList& parametros = {});

    // A transaction is begun, committed and rolled back through a `Transacao` object only.
    bool emTransacao() const { return m_emTransacao; }

    bool trimChar() const { return m_param.trimChar; }

    // The watch over long statements. With a watch set, a statement runs on a worker thread
    // while the calling thread calls `vigia` about every 50 ms (a window lets its messages run
    // there, so that it stays responsive); when `vigia` returns true, or `cancelarOperacao` is
    // called, the statement is stopped by the engine and the call throws ErroCancelado. A
    // statement that ends within the first 50 ms never calls `vigia`. Without a watch (the
    // default) statements run on the calling thread. An empty function removes the watch.
    void setVigia(std::function<bool()> vigia) { m_vigia = std::move(vigia); }
    // Stops the statement this connection is running now on behalf of a watched call; does
    // nothing when none is running. Callable from the watch itself. Throws nothing.
    void cancelarOperacao();
    // Runs `trabalho`, which uses this connection, under the watch described above (directly
    // when no watch is set). Throws ErroCancelado when cancelled, or what `trabalho` threw.
    // A second watched call while one runs (from the watch's messages) is refused.
    void vigiar(const std::function<void()>& trabalho);

    // For the database layer (datasets, error translation) only. Throws nothing.
    QSqlDatabase banco() const;

    // The result columns of a query as the engine describes them without running it: name,
    // and whether the column is an exact number with decimals (NUMERIC or DECIMAL, which the
    // engine keeps as a scaled integer). Empty when the statement returns no rows or cannot be
    // described here; running it will then say why.
    struct ColunaDescrita {
        QString nome;
        bool decimalExato = false;
    };
    // Throws nothing.
    std::vector<ColunaDescrita> descreverColunas(const QString& sql) const;
    // The engine's plan for a query, prepared without running it ("PLAN SORT (A INDEX (...))"):
    // which indexes would lead it. Empty when it cannot be prepared here. Throws nothing.
    QString plano(const QString& sql) const;

    // Turns a driver error into the exception the program handles: always throws ErroBanco.
    [[noreturn]] static void lancar(const QSqlError& erro, const QString& sql = {});

private:
    friend class Transacao;
    // Throw ErroBanco when the connection does not open or the engine refuses.
    void iniciarTransacao();
    void confirmar();
    void desfazer();

    QString m_nome;
    ParametrosConexao m_param;
    bool m_emTransacao = false;
    std::function<void(Conexao&)> m_antesDeConectar;
    std::function<bool()> m_vigia;
    struct Trabalhador;
    std::unique_ptr<Trabalhador> m_trabalhador;   // the worker thread of watched statements
    bool m_ocupada = false;                       // a watched statement is running
};
