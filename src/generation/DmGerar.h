#pragma once
// The generation data module: run state, the remittance file lifecycle, the run itself,
// the query runner and the validation log. File-kind generators (src/filekinds) are
// functions over this module.

#include "database/Dataset.h"
#include "generation/LogErros.h"
#include "generation/Tela.h"

#include <QFile>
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
        QString pastaLog;                  // where LOG_ERROS.XML goes (the program folder)
        QString nomeArquivoLog = QStringLiteral("LOG_ERROS.XML");
        // Where the log goes when it cannot be saved in pastaLog (full disk, no permission);
        // empty: the user's data folder of the program.
        QString pastaLogAlternativa;
        std::function<void()> salvarParametros;   // saves the window's settings (may throw)
        // The chart-of-accounts rules object of the installation (TDM::PCASP_OBJ); when none is
        // handed in, the module builds one over the two connections on first use.
        std::shared_ptr<IPCASP> pcasp;
        // The generators by kind name, handed in by the front end (src/filekinds builds them).
        QHash<QString, std::function<void(TdmGerar&)>> geradores;
    };

    TdmGerar(ITela& tela, const Ambiente& ambiente);
    ~TdmGerar();
    TdmGerar(const TdmGerar&) = delete;
    TdmGerar& operator=(const TdmGerar&) = delete;

    // --- run values ---
    QString EMPRESA;   // entity code, digits
    QString MES;       // quoted month literal, e.g. '05'
    QString Mexer;     // fiscal year, four digits
    QString TipoREM;   // caption of the group being generated
    QString ArqREM;    // current file name, upper case with ".REM"
    bool PararProgresso = false;
    int ErrosGeral = 0;
    ClientDataSet CDS;

    // --- per-file state ---
    QString Arq;   // lower-case file name
    int QtdLinha = 0;
    int QtdErros = 0;
    bool Advertencia = false;
    QString tipoERRO;
    bool TemRegistro = false;
    int ILst = -1;   // the file's row in the file list

    // --- field formatting ---
    static QString Ret(const QString& Tipo, const QString& Campo, int Tamanho);
    // While a run is under way its module hears of amounts that do not fit their field
    // (nullptr: nobody does).
    static void formatarPara(TdmGerar* execucao);
    // Logs an amount that does not fit its field as an error of the current record.
    void valorNaoCabe(const QString& valor, int tamanho);

    // --- remittance file lifecycle ---
    bool Cria_Arquivo();
    void GravaLinha(const QString& Linha);
    void Incrementa();
    // The same over another dataset the kind walks (its row moves on, the file's bar too).
    void Incrementa(ClientDataSet& ds);
    void Fechar_Arquivo();
    static int Quantaslin(const QString& NomeDoArquivo);
    QString getCaminho() const;
    bool arquivoAberto() const;

    // --- the run ---
    bool botaoGerar();
    void PreencheEscolheArq();
    void MarcarDesmarcarTodos();
    bool VerificaSeFazREM();
    void SQL(const QString& t, bool filter = true);
    // Same as SQL, with values bound to the "?" placeholders of the text.
    void SQL(const QString& t, const QVariantList& parametros, bool filter = true);
    // Writes a query to the query log ("SQL dos Arquivos") under the current file's title,
    // without running it (SQL does both).
    void registrarSQL(const QString& t);
    QString TravaDiario(const QString& Mes, const QString& cod);
    void Cancelar();   // the "Cancela&r" button while a run is in progress
    bool emExecucao() const { return m_emExecucao; }
    // Leaves the running state after an error ended the run: removes the file being
    // written (its row shows `erro`) and gives the selection panel and the navigation bar back.
    void encerrarAposErro(const QString& erro = {});
    // The entity code of an entry of the entity list ("005 - NOME" gives "5").
    static QString codigoEntidade(const QString& entrada);
    // Reads MEXER from the installation record.
    void lerExercicio();
    // Fills the entity list from TABEMPRESA.
    void preencherEntidades();

    // --- validation log ---
    void Log(const QString& descricao, const QString& resolver, int registro);
    bool documentoValido(const QString& doc, const QString& tipo);
    QString erroCPFouCNPJ;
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

    // --- access for the generators ---
    ITela& tela() { return m_tela; }
    Conexao& conexao() { return *m_amb.conexao; }
    Conexao* conexaoPCASP() { return m_amb.conexaoPCASP; }
    // The rules object, shared: the one handed in, or one built over the two connections from
    // the installation record on first use (database errors reach the caller).
    std::shared_ptr<IPCASP> getPCASP_OBJ();
    const Ambiente& ambiente() const { return m_amb; }
    int exercicio() const { return Mexer.toInt(); }
    int mes() const;   // the reference month as a number (from MES)
    // Every query run in this run, as the "SQL dos Arquivos" page shows it.
    const QStringList& logSQL() const { return m_logSQL; }

private:
    // Removes the file being written and ends its row with `situacao` ("Cancelado", an error).
    void interromperArquivo(const QString& situacao);
    void esquecerEntradasDoArquivo();
    void resetarLog();
    // Saves the log at the end of a run; when that fails, in the alternative folder, and
    // tells the user where the entries went.
    void salvarLogDaExecucao();
    // Takes the output folder for this run; false (with the message shown) when another run
    // holds it.
    bool travarPasta();
    void gerarGrupos();
    // How many files the run about to start will create (the parts of the overall bar).
    int kindsDaExecucao();

    ITela& m_tela;
    Ambiente m_amb;
    std::unique_ptr<ArquivoRemessa> m_arquivo;
    LogErros m_log;
    QStringList m_arquivosVistos;
    QStringList m_logSQL;
    bool m_emExecucao = false;                 // the window is in the running state
    bool m_naPilha = false;                    // botaoGerar is on the call stack
    std::unique_ptr<QLockFile> m_travaPasta;   // the output folder, while a run writes into it
    QString m_falhaLog;
    QString m_logAlternativo;
};
