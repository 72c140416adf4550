#pragma once
// The global handler of unhandled errors: every error that no code handled (database, dataset,
// conversion, file) ends the operation in progress and reaches `AppException`, which shows one
// message (through `avisos()`) and lets the program go on. It never ends the program.
//
// The handler is installed by the first look-up of the configuration folder
// (`camIniUsuario` -> `verificaAppException`). The programs' event loops hand it what reached
// them with `tratarExcecaoNaoTratada` (the desktop program from its QApplication::notify).

#include "comum/Mensagens.h"

#include <QString>
#include <exception>

class Conexao;

// What the handler does with one error.
struct RespostaExcecao {
    bool mostrar = false;   // false: nothing is shown
    QString texto;
    TipoMensagem tipo = TipoMensagem::Informacao;
    QString titulo;
    bool reconectar = false;   // the yearly-database connection is closed and opened again
};

class TfrmAppException {
public:
    // Shows the message of the first matching rule and reconnects when the rule says so.
    // Throws nothing of its own (a reconnection that fails is left to the next operation);
    // what the message sink throws passes through.
    void AppException(const std::exception& E);
    void AppException(std::exception_ptr E);

    // The rules, without effects. Throw nothing.
    static RespostaExcecao classificar(const std::exception& E);
    // Rule of the errors of the data-access layer (field, dataset and update errors).
    static RespostaExcecao regraAcessoDados(const QString& texto);
    // Rule of every other error (among them the database driver's).
    static RespostaExcecao regraOutrosErros(const QString& texto);

    // The yearly-database connection that a lost connection reconnects (none by default).
    void setConexaoAnual(Conexao* c) { m_conexaoAnual = c; }
    Conexao* conexaoAnual() const { return m_conexaoAnual; }
    // Forgets `c` when it is the connection to reconnect (the connection is going away).
    void esquecerConexao(const Conexao* c)
    {
        if (m_conexaoAnual == c)
            m_conexaoAnual = nullptr;
    }

private:
    Conexao* m_conexaoAnual = nullptr;
};

// The one handler, created by `verificaAppException`; null before.
extern TfrmAppException* frmAppException;

// Creates the handler once and installs it. Throws nothing.
void verificaAppException();

// Hands an error that reached an event loop to the installed handler. False when none is
// installed (the caller handles the error itself). Throws nothing of its own.
bool tratarExcecaoNaoTratada(std::exception_ptr E);
