#pragma once
// The generation data module: the remittance file lifecycle, the run itself, the query
// runner and the validation log. A run takes a request (PedidoExecucao) and reports to a
// listener (OuvinteExecucao); it never reads a screen. File-kind generators (src/filekinds)
// are functions over this module and reach the run's values through its accessors.

#include "database/Dataset.h"
#include "generation/LogErros.h"
#include "generation/OuvinteExecucao.h"
#include "generation/PedidoExecucao.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class Conexao;
class ArquivoRemessa;
class IPCASP;
class QLockFile;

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
        QHash<QString, std::function<void(TdmGerar&)>> geradores;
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
    bool emExecucao() const { return m_emExecucao; }
    // Leaves the running state after an error ended the run: removes the file being
    // written (its row shows `erro`) and hands the request back to the user.
    void encerrarAposErro(const QString& erro = {});
    // The last run was ended by an error after it began writing: its log was saved with the
    // entries found until then and the mark of the interruption.
    bool interrompida() const { return m_interrompida; }
    // The temporary file of the file being written when the run ended, when it could not be
    // removed (a folder turned read-only); empty when nothing was left.
    QString parcialRestante() const;
    // Takes the run values of `pedido` without running (a generator called on its own).
    void prepararPedido(const PedidoExecucao& pedido);
    // The caption of the group being generated (TIPOARQUIVO of the log entries).
    void setGrupoAtual(const QString& grupo) { m_grupoAtual = grupo; }
    QString TravaDiario(const QString& Mes, const QString& cod);

    // --- values of the run ---
    const QString& entidade() const { return m_entidade; }           // entity code, digits
    const QString& mesLiteral() const { return m_mesLiteral; }       // quoted month, '05'
    int mes() const { return m_pedido.mes; }                         // the reference month as a number
    const QString& anoExercicio() const { return m_anoExercicio; }   // fiscal year, four digits
    int exercicio() const { return m_anoExercicio.toInt(); }
    const QString& grupoAtual() const { return m_grupoAtual; }
    bool cancelado() const { return m_cancelado; }
    int errosDaExecucao() const { return m_errosDaExecucao; }

    // --- the current file ---
    // The file a generator is about to produce or is producing ("EMPENHO.REM").
    const QString& arquivoAtual() const { return m_arquivoAtual; }
    void setArquivoAtual(const QString& arquivo) { m_arquivoAtual = arquivo; }
    // Creates the current file when its kind is requested (false: not requested, or cancelled).
    bool Cria_Arquivo();
    void GravaLinha(const QString& Linha);
    void Incrementa();
    // The same over another dataset the kind walks (its row moves on, the file's bar too).
    void Incrementa(ClientDataSet& ds);
    void Fechar_Arquivo();
    int linhasGravadas() const { return m_linhasGravadas; }
    static int Quantaslin(const QString& NomeDoArquivo);
    // The output folder, ending in a separator.
    QString getCaminho() const;
    bool arquivoAberto() const;
    // Whether the kind of the current file is requested.
    bool VerificaSeFazREM();

    // --- queries ---
    // The current kind's query result (keeps the chosen entity's rows).
    ClientDataSet& consulta() { return m_consulta; }
    const ClientDataSet& consulta() const { return m_consulta; }
    void SQL(const QString& t, bool filter = true);
    // Same as SQL, with values bound to the "?" placeholders of the text.
    void SQL(const QString& t, const QVariantList& parametros, bool filter = true);
    // Writes a query to the query log ("SQL dos Arquivos") under the current file's title,
    // without running it (SQL does both).
    void registrarSQL(const QString& t);
    // Every query run in this run, as the "SQL dos Arquivos" page shows it.
    const QStringList& logSQL() const { return m_logSQL; }

    // --- validation log ---
    // The next entry logged is a warning (true) or an error (false, the default after each entry).
    void setAdvertencia(bool advertencia) { m_advertencia = advertencia; }
    void Log(const QString& descricao, const QString& resolver, int registro);
    // Logs an amount that does not fit its field as an error of the current record.
    void valorNaoCabe(const QString& valor, int tamanho);
    bool documentoValido(const QString& doc, const QString& tipo);
    // Why the last document checked is not valid ("CPF", "CNPJ"...).
    const QString& erroDocumento() const { return m_erroDocumento; }
    LogErros& log() { return m_log; }
    const LogErros& log() const { return m_log; }
    QString getCaminhoLogXML() const;
    // The saved log's full path (the folder of getCaminhoLogXML and the log's file name).
    QString arquivoLogXML() const { return getCaminhoLogXML() + m_amb.nomeArquivoLog; }
    QStringList arquivosVistos() const { return m_arquivosVistos; }
    // After a run whose log could not be saved where it belongs: the reason (empty when it
    // was saved) and the file it went to instead (empty when it could not be saved at all).
    const QString& falhaSalvarLog() const { return m_falhaLog; }
    const QString& logAlternativo() const { return m_logAlternativo; }
    // The name of the lock file a run holds in its output folder.
    static QString nomeTravaPasta() { return QStringLiteral(".zomir-geracao.lock"); }

    // --- the installation ---
    // MEXER of the installation record (empty when there is none).
    static QString lerExercicio(Conexao& conexao);
    // The entity list from TABEMPRESA: "005 - NOME", in the table's order.
    static QStringList lerEntidades(Conexao& conexao);
    // The entity code of an entry of the entity list ("005 - NOME" gives "5"); empty for a code
    // the court's three-digit field cannot carry (negative, over 999, not digits).
    static QString codigoEntidade(const QString& entrada);
    // The message that names such an entity and says it is not generated.
    static QString entidadeSemCodigo(const QString& entrada);

    // --- access for the generators ---
    Conexao& conexao() { return *m_amb.conexao; }
    Conexao* conexaoPCASP() { return m_amb.conexaoPCASP; }
    // The rules object, shared: the one handed in, or one built over the two connections from
    // the installation record on first use (database errors reach the caller).
    std::shared_ptr<IPCASP> getPCASP_OBJ();
    const Ambiente& ambiente() const { return m_amb; }

private:
    // The output folder exists (made when it was typed new and the user agrees); else false, told.
    bool pastaDeSaidaPronta();
    // The log names the run's entity and reference month.
    void registrarGeracaoNoLog();

    // Removes the file being written and ends its row with `situacao` ("Cancelado", an error);
    // its entries leave the log unless `esquecerEntradas` is false.
    void interromperArquivo(const QString& situacao, bool esquecerEntradas = true);
    void esquecerEntradasDoArquivo();
    // Empties the log and its file; false (told) when the file cannot be written.
    bool resetarLog();
    // An error ended the run while it held the folder: the file being written is removed, and
    // the entries found so far are saved, marked as those of an interrupted run.
    void interromperExecucao(const QString& erro);
    // Saves the log at the end of a run; when that fails, in the alternative folder, and
    // tells the user where the entries went.
    void salvarLogDaExecucao();
    // Takes the output folder for this run; false (with the message shown) when another run
    // holds it.
    bool travarPasta();
    void gerarGrupos();
    // How many files the run about to start will create (the parts of the overall bar).
    int kindsDaExecucao();

    OuvinteExecucao& m_ouvinte;
    Ambiente m_amb;

    // the request and its values
    PedidoExecucao m_pedido;
    QString m_entidade;       // entity code, digits
    QString m_mesLiteral;     // quoted month literal, '05'
    QString m_anoExercicio;   // fiscal year, four digits
    QString m_grupoAtual;     // caption of the group being generated
    bool m_cancelado = false;
    bool m_interrompida = false;
    int m_errosDaExecucao = 0;
    ClientDataSet m_consulta;

    // the current file
    QString m_arquivoAtual;   // upper case with ".REM"
    int m_linhasGravadas = 0;
    int m_errosDoArquivo = 0;
    bool m_advertencia = false;             // the next entry is a warning
    bool m_arquivoComAdvertencia = false;   // the file's last entry was a warning
    bool m_temRegistro = false;
    QString m_erroDocumento;

    std::unique_ptr<ArquivoRemessa> m_arquivo;
    bool m_arquivoPendente = false;   // a file was created and its row is not complete
    LogErros m_log;
    QStringList m_arquivosVistos;
    QStringList m_logSQL;
    bool m_emExecucao = false;                 // the request is out of the user's hands
    bool m_naPilha = false;                    // gerar is on the call stack
    std::unique_ptr<QLockFile> m_travaPasta;   // the output folder, while a run writes into it
    QString m_falhaLog;
    QString m_logAlternativo;
};
