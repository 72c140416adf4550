#pragma once
// The command line's listener of a run: it keeps the rows of the files and the messages for
// the report at the end, draws a progress line on a terminal, and turns Ctrl+C into Cancel.

#include "generation/OuvinteExecucao.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QIODevice>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <functional>
#include <vector>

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

class TelaTerminal : public OuvinteExecucao {
public:
    // One row per file of the run, as the window's file list shows it.
    struct LinhaArquivo {
        QString arquivo;
        QString tipo;
        EstadoArquivo estado = EstadoArquivo::Preenchendo;
        QString linhas;   // empty while the file is being written
        QString tamanho;
        QString situacao;
        int barraTotal = 0;   // the file's bar: parts (0: no total known) and parts done
        int barraPosicao = 0;
        bool barraVisivel = false;
    };
    struct Mensagem {
        QString texto;
        TipoMensagem tipo;
    };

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
    static bool cancelavel();
    // The signal received, 0 when none.
    static int sinalRecebido();

    // What the run reported.
    std::vector<LinhaArquivo> arquivos;
    std::vector<Mensagem> mensagens;
    QStringList semGerador;   // kinds asked for but not produced by this build
    int totalArquivos = 0;    // files the run will produce
    int arquivosIniciados = 0;

    // --- OuvinteExecucao ---
    int mensagem(const QString& texto, TipoMensagem tipo) override;
    void execucaoIniciada(int arquivos) override;
    void resumo(const ResumoExecucao& r) override { mensagem(r.mensagem, r.tipo); }
    void processarEventos() override;
    void arquivoIniciado(const QString& arquivo, const QString& tipo) override;
    void arquivoTotal(int total) override;
    void arquivoAvancou() override;
    void arquivoConcluido(const ArquivoConcluido& a) override;
    void arquivoIndisponivel(const QString& arquivo) override { semGerador << arquivo; }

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
