#pragma once
// What a generation run tells whoever started it. The engine reports every step here and
// never touches a widget: the window turns the reports into its screen operations, the
// command line into lines of a terminal, the tests into plain records.
//
// Every report has a default that does nothing, except `mensagem`, which someone must read.

#include "comum/Mensagens.h"

#include <QDate>
#include <QString>
#include <QStringList>

struct EntradaLog;

// A file's state as its row shows it (the numbers are the window's state images).
enum class EstadoArquivo { ComErros = 0, Gerado = 1, SemRegistros = 2, Preenchendo = 3, ComAdvertencia = 4 };

// A remittance file the run finished with (written, or removed when interrupted).
struct ArquivoConcluido {
    QString arquivo;   // lower-case file name, "empenho.rem"
    EstadoArquivo estado = EstadoArquivo::Gerado;
    int linhas = 0;
    QDate data;
    QString tamanho;    // "3 Kb"
    QString situacao;   // "2 REGISTROS COM ERROS!", "COM ADVERTÊNCIA!", "Cancelado", "" ...
};

// How a run that went to its end turned out.
struct ResumoExecucao {
    enum class Situacao { ComErros, Sucesso, ComAdvertencias };
    Situacao situacao = Situacao::Sucesso;
    QString mensagem;   // what the user is told ("Arquivos Gerados com Sucesso!"...)
    TipoMensagem tipo = TipoMensagem::Informacao;
    int erros = 0;   // errors logged in the run
};

class OuvinteExecucao {
public:
    virtual ~OuvinteExecucao() = default;

    // --- the run ---
    // A run begins, before its request is checked (the log was not reset yet).
    virtual void execucaoPreparada() {}
    // A message the user must read: refusals, failures to save the log, Cancel. Returns the
    // button pressed (1: OK).
    virtual int mensagem(const QString& texto, TipoMensagem tipo) = 0;
    // A question: the output folder `pasta` of the request does not exist yet; true has the
    // engine create it and go on.
    virtual bool criarPasta(const QString& pasta)
    {
        (void)pasta;
        return false;
    }
    // The output folder of the request does not exist (after its message): the user may
    // choose another one for the next run.
    virtual void pastaInexistente() {}
    // The request was accepted and the folder is held: nothing has been written yet.
    virtual void execucaoAceita() {}
    // Files start to be produced: `arquivos` of them at most.
    virtual void execucaoIniciada(int arquivos) { (void)arquivos; }
    // The run went to its end (not after Cancel nor an error): its summary, before the log is saved.
    virtual void resumo(const ResumoExecucao& r) { (void)r; }
    // The run is over (after its summary, Cancel or an error): the request may change again.
    virtual void execucaoEncerrada() {}
    // Cancel or an error stopped the run: whatever shows the engine busy stops now.
    virtual void execucaoInterrompida() {}
    // Lets the front end's pending events run (repaint, Cancel). Called after every row, every
    // log entry, every file created, closed or skipped, and while a query runs.
    virtual void processarEventos() {}
    // A question: the engine is about to lock the accounting diary up to `data` (dd/MM/yyyy).
    // false leaves the diary as it is.
    virtual bool travarDiario(const QString& data)
    {
        (void)data;
        return true;
    }

    // --- one file ---
    virtual void arquivoIniciado(const QString& arquivo, const QString& tipo)
    {
        (void)arquivo;
        (void)tipo;
    }
    // The rows the current file will walk; 0 while not known (a query runs, a sequential reading).
    virtual void arquivoTotal(int total) { (void)total; }
    // One row of the current file was walked.
    virtual void arquivoAvancou() {}
    virtual void linhaGravada(const QString& linha) { (void)linha; }
    virtual void arquivoConcluido(const ArquivoConcluido& a) { (void)a; }
    // A ticked kind that this build cannot produce: no file is written for it.
    virtual void arquivoIndisponivel(const QString& arquivo) { (void)arquivo; }
    // Lines of the query log ("SQL dos Arquivos"): a query about to run.
    virtual void consultaRegistrada(const QStringList& linhas) { (void)linhas; }

    // --- the validation log ---
    // An entry was added; `primeiraDoArquivo` when it is the first of its file in this run
    // (of the first 500 files), `erros` the errors of the run so far.
    virtual void entradaRegistrada(const EntradaLog& e, bool primeiraDoArquivo, int erros)
    {
        (void)e;
        (void)primeiraDoArquivo;
        (void)erros;
    }
    // The entries of a discarded file left the log; `erros` the errors of the run now.
    virtual void entradasRemovidas(int erros) { (void)erros; }
    // The log changed (reset, entries added, cursor moved): a grid over it refreshes.
    virtual void logAlterado() {}
};
