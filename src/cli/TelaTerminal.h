#pragma once
// The screen of the command line: the in-memory screen, plus a progress line on a terminal
// and Ctrl+C turned into Cancel.

#include "generation/TelaMemoria.h"

#include <QTextStream>
#include <functional>

class TdmGerar;

// A message written for a message box ("\r" between lines) as lines of a terminal.
QString textoTerminal(QString texto);

class TelaTerminal : public TelaMemoria {
public:
    explicit TelaTerminal(bool progresso);
    void ligar(TdmGerar* dm) { m_dm = dm; }
    // Installs the Ctrl+C handler (a run in progress is cancelled; otherwise the program ends).
    static void instalarInterrupcao();
    // Forgets a Ctrl+C already pressed (for a caller that runs more than once).
    static void limparInterrupcao();

    void ProcessMessages() override;
    void linhaBarra(int linha, Op op, int valor = 0) override;
    void linhaImagem(int linha, int imagem) override;
    void gerenciaProgressBar(Op op, Controle c, int valor = 0) override;
    void limparProgresso();

    // Where the progress line goes (standard error unless replaced), and how often it may be
    // redrawn while a file fills (a new file is always drawn).
    std::function<void(const QByteArray&)> escrever;
    int intervaloMs = 100;

private:
    void desenhar(bool forcar);
    TdmGerar* m_dm = nullptr;
    bool m_progresso;
    qint64 m_ultimoDesenho = 0;
};
