#pragma once
// The screen of the command line: the in-memory screen, plus a progress line on a terminal
// and Ctrl+C turned into Cancel.

#include "generation/TelaMemoria.h"

#include <QElapsedTimer>
#include <QIODevice>
#include <QStringDecoder>
#include <QTextStream>
#include <cstdio>
#include <functional>

class TdmGerar;

// A message written for a message box ("\r" between lines) as lines of a terminal.
QString textoTerminal(QString texto);

// The standard output or error of the command line as a device for a QTextStream (UTF-8):
// what is written reaches the terminal with every control character other than line feed and
// tab made visible (`TextoVisivel`), so that text read from the database can neither move the
// cursor, clear the screen nor rewrite lines.
class SaidaTerminal : public QIODevice {
public:
    explicit SaidaTerminal(std::FILE* arquivo);
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* dados, qint64 tamanho) override;

private:
    std::FILE* m_arquivo;
    QStringDecoder m_decodificador{QStringDecoder::Utf8};
};

class TelaTerminal : public TelaMemoria {
public:
    explicit TelaTerminal(bool progresso);
    void ligar(TdmGerar* dm) { m_dm = dm; }
    // Installs the handler of Ctrl+C (SIGINT) and SIGTERM: while a run is cancellable the
    // signal cancels it as the Cancel button does; otherwise, and at a second signal, the
    // program ends at once with status 128 + the signal's number.
    static void instalarInterrupcao();
    // Forgets a signal already received (for a caller that runs more than once).
    static void limparInterrupcao();
    // Whether a signal now cancels the run (true from its preparation to its end).
    static void definirCancelavel(bool cancelavel);
    // The signal received, 0 when none.
    static int sinalRecebido();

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
    QElapsedTimer m_relogio;   // from the start of the run
    bool m_progresso;
    qint64 m_ultimoDesenho = 0;
    unsigned m_giro = 0;   // the turning mark of a file waiting for its query
};
