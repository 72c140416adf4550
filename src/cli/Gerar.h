#pragma once
// "zomir gerar": one generation run without a window.

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <memory>

class Conexao;
class IPCASP;

struct PedidoGeracao {
    QString entidade;       // entity code, digits
    int mes = 0;            // 1..12
    QString pasta;          // output folder
    QStringList grupos;     // ORCAMENTO, CONTABIL, EXECUCAO, JURIDICO, OBRAS (empty: all)
    QStringList arquivos;   // kind names (empty: every selectable kind of the chosen groups)
    QString pastaLog;       // where the saved log goes
    QString nomeLog = QStringLiteral("LOG_ERROS.XML");
    QString arquivoSQL;    // where the query log goes (empty: nowhere)
    QString pastaTabDef;   // the suite's table-definition folder
    bool progresso = false;
};

// Exit status of the command.
enum SaidaGeracao {
    SaidaLimpa = 0,
    SaidaComErros = 1,
    SaidaRecusada = 2,
    SaidaFalhou = 3,
    SaidaCancelada = 130,
    SaidaTerminada = 143
};

// What a run produced, for a summary over several runs.
struct ResultadoGeracao {
    int arquivos = 0;    // files written (the cancelled and discarded ones not counted)
    qint64 linhas = 0;   // lines of those files
    int erros = 0;       // errors logged in the run
};

// Runs the generation on open connections, printing to `out` (files, log, summary) and
// `err` (refusals and failures). Returns the exit status.
// `regras` is the installation's chart-of-accounts rules object (built on first use when none).
// `resultado`, when given, receives the counts of the run whatever its end.
int executarGeracao(const PedidoGeracao& pedido, Conexao& anual, Conexao* pcasp, QTextStream& out, QTextStream& err,
                    std::shared_ptr<IPCASP> regras = {}, ResultadoGeracao* resultado = nullptr);

// The group names the command line accepts, in the run's order.
const QStringList& nomesGrupos();
