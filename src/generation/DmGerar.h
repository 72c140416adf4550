#pragma once
// The generation: takes a request (PedidoExecucao), produces the requested kinds' files and
// reports to a listener (OuvinteExecucao); it never reads a screen. The kinds' generators
// (src/filekinds) see the run through the narrow GeracaoKind; its state is the module's own.

#include "generation/CicloArquivo.h"
#include "generation/GeracaoKind.h"
#include "generation/LogErros.h"
#include "generation/OuvinteExecucao.h"
#include "generation/PedidoExecucao.h"
#include "generation/TabelaExecucao.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class Conexao;
class IPCASP;

class TdmGerar {
public:
    struct Ambiente {
        Conexao* conexao = nullptr;        // the yearly database (required)
        Conexao* conexaoPCASP = nullptr;   // the chart-of-accounts database
        QString pastaTabDef;               // table-definition folder of the suite (reference files)
        QString pastaLog;                  // where LOG_ERROS.XML goes; empty: each run's output folder
        QString nomeArquivoLog = QStringLiteral("LOG_ERROS.XML");
        // Where the log goes when it cannot be saved in pastaLog (full disk, no permission);
        // empty: the user's data folder of the program.
        QString pastaLogAlternativa;
        // The chart-of-accounts rules object of the installation (TDM::PCASP_OBJ); when none is
        // handed in, the module builds one over the two connections on first use.
        std::shared_ptr<IPCASP> pcasp;
        // The run table and the generators by kind name, handed in by the front end
        // (src/filekinds builds both from the kinds' records). A position without a generator
        // is reported as unavailable; a kind outside the table is never run.
        TabelaExecucao tabela;
        QHash<QString, std::function<void(GeracaoKind&)>> geradores;
    };

    TdmGerar(OuvinteExecucao& ouvinte, const Ambiente& ambiente);
    ~TdmGerar();
    TdmGerar(const TdmGerar&) = delete;
    TdmGerar& operator=(const TdmGerar&) = delete;

    // --- the run ---
    // Runs one generation of `pedido`; false when it stops at a precondition (told through
    // the listener). Errors of the database, of a file or of a conversion reach the caller,
    // which then calls encerrarAposErro.
    bool gerar(const PedidoExecucao& pedido);
    // Cancel while a run is in progress (the front end calls it from processarEventos).
    void Cancelar();
    bool emExecucao() const;
    bool cancelado() const;
    // Leaves the running state after an error ended the run: removes the file being
    // written (its row shows `erro`) and hands the request back to the user.
    void encerrarAposErro(const QString& erro = {});
    // The last run was ended by an error after it began writing: its log was saved with the
    // entries found until then and the mark of the interruption.
    bool interrompida() const;
    // Takes the run values of `pedido` without running, for a generator called on its own
    // through geracao(); `grupo` is the caption its log entries carry.
    void prepararPedido(const PedidoExecucao& pedido, const QString& grupo = {});
    // The run as the kinds' generators see it.
    GeracaoKind& geracao();
    // The file being produced (its name, its lines so far).
    const CicloArquivo& arquivo() const;
    // Offers to lock the accounting diary up to the entity's TRAVA date after a clean run;
    // the text of the summary when it was locked.
    QString TravaDiario(const QString& Mes, const QString& cod);

    // --- what a listener reads after a run ---
    int errosDaExecucao() const;
    LogErros& log();
    const LogErros& log() const;
    // Every query run in this run, as the "SQL dos Arquivos" page shows it.
    const QStringList& logSQL() const;
    // The saved log's full path.
    QString arquivoLogXML() const;
    // After a run whose log could not be saved where it belongs: the reason (empty when it
    // was saved) and the file it went to instead (empty when it could not be saved at all).
    const QString& falhaSalvarLog() const;
    const QString& logAlternativo() const;
    const Ambiente& ambiente() const;
    // The name of the lock file a run holds in its output folder.
    static QString nomeTravaPasta() { return QStringLiteral(".zomir-geracao.lock"); }

private:
    class Private;
    const std::unique_ptr<Private> d;
};
