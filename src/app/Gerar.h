#pragma once
// The generation window: entity, month, folder and groups, the run with its file list, the
// tick list of kinds, the query log and the validation log. It owns the generation data
// module: a press of "&Gerar Arquivos" builds a request from the controls and the run reports
// back to the window's listener, which shows it through the window's own screen operations.

#include "app/OuvinteJanela.h"
#include "app/ParametrosGerar.h"
#include "app/tela/Tela.h"
#include "app/tela/TelaOuvinte.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class Conexao;
class GeracaoKind;
class TdmGerar;
class ModeloLog;
class FiltroLog;
class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QTimer;
class QPushButton;
class QTabWidget;
class QTableView;
class IPCASP;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// Opens a file with the desktop's default application; false when the desktop has none.
bool abrirComAplicativoPadrao(const QString& arquivo);

class TFrmGerar : public QWidget, public ITela {
    Q_OBJECT
public:
    struct Ambiente {
        Conexao* conexao = nullptr;            // the yearly database
        Conexao* conexaoPCASP = nullptr;       // the chart-of-accounts database
        std::shared_ptr<IPCASP> pcasp;         // the rules object of the installation
        QString pastaTabDef;                   // table-definition folder of the suite
        QString pastaPrograma;                 // where the copy of the last run's LOG_ERROS.XML is kept
        QString arquivoParametros;             // full path of ZOMIRPARAM.INI
        QString arquivoIniUsuario;             // the user's suite settings file (text editor)
        bool modoDesign = false;               // shows the "SQL dos Arquivos" page
        std::function<void(bool)> navegacao;   // enables/disables the main window's navigation bar
        // The generators by kind name; empty means the ones of this build (tests plug their own).
        QHash<QString, std::function<void(GeracaoKind&)>> geradores;
    };

    explicit TFrmGerar(const Ambiente& ambiente, QWidget* parent = nullptr);
    ~TFrmGerar() override;

    // The opening steps (the first show runs them): data module, pages, fiscal year,
    // entities, settings, the data fix and the tick list.
    void abrir();
    bool aberto() const { return bool(m_dm); }
    TdmGerar* dm() const { return m_dm.get(); }
    // Whether a run is on the call stack (the window cannot close then).
    bool gerando() const { return m_gerando; }
    // What the user is told when a close is refused because a run is going.
    static QString mensagemGerando();

    // Commands.
    void gerar();            // "&Gerar Arquivos"
    void cancelar();         // "Cancela&r"
    void imprimirLOG();      // "Imprimir"
    void verificarPasta();   // "&Verificar Pasta": checks the remittance files of EdPasta
    // After a run: the folder check of the files it wrote, shown under the run's own result.
    void mostrarVerificacaoDaGeracao();
    void compararCom();             // "Comparar com…": the folder just written against a chosen one
    void abrirArquivo(int linha);   // double click on the file list
    void abrirPasta();              // "Abrir pasta": the folder of the last run
    void ordenarLog(int coluna);    // title click on the log grid

    // Settings.
    ParametrosGerar parametrosDaTela() const;
    void aplicarParametros(const ParametrosGerar& p);
    void salvarParametros();

    // Opens a generated file with the desktop's application for it when no editor is set
    // (replaceable: tests); false when there is none.
    std::function<bool(const QString& arquivo)> abrirComPadrao;
    // What the user is told when no application can open a generated file.
    static QString mensagemSemAplicativo(const QString& arquivo, const QString& arquivoIni);

    // The entry of the entity list that runs every entity, each into a subfolder of its own.
    static QString textoTodas() { return QStringLiteral("Todas as entidades"); }
    // The folder the last run wrote into (the parent folder of "Todas as entidades").
    const QString& ultimaPasta() const { return m_ultimaPasta; }
    // One line per entity of the last "Todas as entidades": files, lines, errors, outcome.
    const QStringList& resumoTodas() const { return m_resumoTodas; }
    // The month offered for an entity: the one after the last month generated for it in this
    // fiscal year (-1: none generated yet).
    int mesSugerido(const QString& codigoEntidade) const;

    // The folder dialog (replaceable: tests, the screenshot mode); returns "" when cancelled.
    std::function<QString(const QString& inicial)> escolherDiretorio;
    // The dialogs of "Comparar com…" (replaceable: tests; empty: the desktop's): the folder of the
    // version sent, and the file the report is saved to; each returns "" when cancelled.
    std::function<QString(const QString& inicial)> escolherPastaEnviada;
    std::function<QString(const QString& sugerido)> escolherArquivoRelatorio;

    // --- controls (the screen record) ---
    QTabWidget* pageGeral = nullptr;
    QWidget* tabGerar = nullptr;
    QWidget* tabErros = nullptr;
    QWidget* tabEscolha = nullptr;
    QWidget* tabSQL = nullptr;
    QWidget* pnSelecao = nullptr;
    QComboBox* CbEnt = nullptr;
    QComboBox* CbMes = nullptr;
    QLineEdit* EdPasta = nullptr;
    QToolButton* btnAbre = nullptr;
    QCheckBox* CkOrcam = nullptr;
    QCheckBox* CkContab = nullptr;
    QCheckBox* CkExecucao = nullptr;
    QCheckBox* CkJurid = nullptr;
    QCheckBox* ckObras = nullptr;
    QCheckBox* CheckVazio = nullptr;
    QCheckBox* CheckPastasAuto = nullptr;
    QCheckBox* CheckBoxREM = nullptr;
    QListWidget* CheckREM = nullptr;
    QTreeWidget* lstArqs = nullptr;
    QProgressBar* p1 = nullptr;
    // The whole run: kinds done of the run's total and the time so far ("3 de 45 tipos
    // concluídos - 0:07"), shown from the first run on.
    QLabel* LabProgressoGeral = nullptr;
    QLabel* LabContaErros = nullptr;
    QLabel* LabErroIgnorado = nullptr;
    QPushButton* btnGerar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnVerificar = nullptr;
    QPushButton* btnAbrirPasta = nullptr;        // the folder of the last run, in the desktop
    QDialog* dlgVerificacao = nullptr;           // the report of the last folder check
    QPlainTextEdit* memoVerificacao = nullptr;   // its text
    QLabel* LabVerificacao = nullptr;            // its outcome
    // The findings as a grid: one row per file and rule with its count (errors first), its
    // problems beneath it with each found value whole; filtered by severity and text, saved.
    QTreeWidget* gradeVerificacao = nullptr;
    QComboBox* CbFiltroVerificacao = nullptr;   // "Erros e Advertências", "Erros", "Advertências"
    QLineEdit* EdFiltroVerificacao = nullptr;   // text a row must contain
    QPushButton* btnSalvarVerificacao = nullptr;
    void filtrarVerificacao();
    void salvarVerificacao();
    QLabel* LabVerificacaoGeracao = nullptr;    // the check of the last run's files, under its result
    QPushButton* btnComparar = nullptr;         // enabled once a run has written its folder
    QDialog* dlgComparacao = nullptr;           // the report of the last comparison
    QPlainTextEdit* memoComparacao = nullptr;   // its text
    QLabel* LabComparacao = nullptr;            // its outcome
    QPushButton* btnSalvarComparacao = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    // the log tab
    QComboBox* comboFiltro = nullptr;
    QComboBox* comboXML = nullptr;
    QTableView* gridLog = nullptr;
    QPlainTextEdit* memoLog = nullptr;
    QPushButton* btnImprimir = nullptr;
    QLabel* LabCaminhoLog = nullptr;   // where LOG_ERROS.XML is saved
    ModeloLog* modeloLog = nullptr;
    FiltroLog* filtroLog = nullptr;

    // Column of the file list that holds a row's progress bar while it fills.
    static constexpr int ColunaBarra = 3;
    QProgressBar* barraDaLinha(int linha) const;

    // --- ITela ---
    void gerenciaListaArquivos(Op op, Controle c) override;
    void gerenciaPanels(Op op, Controle c, bool valor) override;
    void gerenciaLabels(Op op, Controle c, const QString& valor) override;
    QVariant gerenciaCombos(Op op, Controle c, const QVariant& valor = {}) override;
    void gerenciaPage(Op op, Controle c, int indice) override;
    void gerenciaAbas(Op op, Controle c, bool valor) override;
    QVariant gerenciaCheckBox(Op op, Controle c) override;
    QVariant gerenciaCheckList(Op op, Controle c, const QVariant& valor = {}, const QVariant& valor2 = {}) override;
    void gerenciaProgressBar(Op op, Controle c, int valor = 0) override;
    void gerenciaMemo(Op op, Controle c, const QString& valor = {}) override;
    int linhaAdicionar(const QString& arquivo, int imagem) override;
    void linhaSubItem(int linha, const QString& texto) override;
    void linhaImagem(int linha, int imagem) override;
    void linhaBarra(int linha, Op op, int valor = 0) override;
    int mensagem(const QString& texto, TipoMensagem tipo, const QString& titulo = {}) override;
    // While every entity runs, the boxes that only inform are kept for the summary.
    void ProcessMessages() override;
    void escolherPasta() override;
    void cursorNormal() override;
    void navegacaoPrincipal(bool ativa) override;
    void logAlterado() override;
    void kindSemGerador(const QString& arquivo) override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void montarPaginaGerar();
    void montarPaginaLog();
    void montarPaginaEscolha();
    void montarPaginaSQL();
    void cliqueGrupo(Controle c);
    void mostrarCelulaNoMemo();
    void aplicarFiltroLog();
    void colorirLinha(QTreeWidgetItem* item);
    QCheckBox* caixa(Controle c) const;
    QComboBox* combo(Controle c) const;
    QTreeWidgetItem* itemDaLinha(int linha) const;

    // The output folder of the folder field, ending in a separator.
    QString pastaSaida() const;

    // The runs of "Gerar Arquivos": one entity, or every entity into subfolders.
    void gerarUma(const PedidoExecucao& pedido);
    void gerarTodas(const PedidoExecucao& base);
    // Runs one request; false when it ended on an error (told) or did not start.
    bool executar(const PedidoExecucao& pedido);
    // Asks before writing into folders that hold another entity's or month's files; true to go on.
    bool confirmarPastas(const QList<PedidoExecucao>& pedidos);
    // After a run that went to its end: the copy of its log, its month remembered, "Abrir pasta".
    void depoisDaExecucao(const PedidoExecucao& pedido);
    void sugerirMes();

    // Saves the report of the last comparison to a file the user names.
    void salvarComparacao();

    Ambiente m_amb;
    QString m_pastaGerada;   // the folder the last run wrote, for "Comparar com…"
    OuvinteJanela m_ouvinte{*this};
    QString m_ultimaPasta;
    QStringList m_resumoTodas;
    bool m_lote = false;                     // every entity is running
    QStringList m_mensagensLote;             // what the boxes of the entity running would have said
    QMap<QString, QString> m_ultimosMeses;   // entity code -> "AAAAMM" last generated
    QString m_exercicio;                     // the installation's fiscal year (MEXER), read at opening and at each run
    std::unique_ptr<TdmGerar> m_dm;
    QMap<Controle, QStringList> m_listasOcultas;   // the five hidden group lists
    QHash<QTreeWidgetItem*, QProgressBar*> m_barras;
    bool m_gerando = false;
    // the whole run's clock, and the timer that moves the time shown while the run goes
    QElapsedTimer m_relogio;
    QTimer* m_tique = nullptr;
    void mostrarProgressoGeral(bool terminou);
};
