#pragma once
// A transaction on one connection as an object: it begins when constructed and is rolled back
// when destroyed unless it was committed, so that an early return or an exception never leaves
// a transaction open behind it.
//
//     Transacao t(conexao);
//     conexao.executar(...);   // throws: the destructor rolls back
//     t.confirmar();

#include <QString>

class Conexao;

class Transacao {
public:
    // Begins a transaction on `conexao`, opening the connection when it is closed.
    // Throws ErroBanco when the connection does not open or the engine refuses to begin, and
    // ErroDataset when a transaction is already active on the connection (one at a time).
    explicit Transacao(Conexao& conexao);
    // Rolls back when still active. Never throws: a rollback that fails leaves the work undone
    // all the same, since the engine discards an unfinished transaction with its connection.
    ~Transacao();
    Transacao(const Transacao&) = delete;
    Transacao& operator=(const Transacao&) = delete;

    // Commits. Throws ErroBanco when the engine refuses; the transaction is then rolled back
    // and is no longer active. Does nothing when no longer active.
    void confirmar();
    // Commits and begins the next one on the same connection (a script's COMMIT). Throws
    // ErroBanco as `confirmar` and as the constructor.
    void confirmarEContinuar();
    // Rolls back now. Throws ErroBanco when the engine refuses (the transaction is no longer
    // active either way). Does nothing when no longer active.
    void desfazer();

    bool ativa() const { return m_ativa; }
    Conexao& conexao() const { return *m_conexao; }

private:
    void iniciar();
    Conexao* m_conexao;
    bool m_ativa = false;
};
