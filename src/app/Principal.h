#pragma once
// The main window: a multiple-document parent with the banner, the navigation bar, the
// supplier panel and the status bar; the start checks that run when it is first shown; and
// its commands (generation window, saved log, court portal, reference windows, "Sair").

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>

class BarraGrupos;
class Conexao;
class CorDoFoco;
class QLabel;
class QMdiArea;
class QPushButton;
class QTimer;
class QToolButton;
class TFrmGerar;
class GeracaoKind;
class TdmGerar;
class IPCASP;

class TFrmPrincipal : public QMainWindow {
    Q_OBJECT
public:
    struct Ambiente {
        Conexao* conexao = nullptr;        // the yearly database
        Conexao* conexaoPCASP = nullptr;   // the chart-of-accounts database
        std::shared_ptr<IPCASP> pcasp;     // the rules object of the installation (TDM::PCASP_OBJ)
        // The path resolver of the suite ("D", "TD", ...).
        std::function<QString(const QString&)> caminhoDB;
        QString pastaPrograma;       // folder of the executable (title rule)
        QString pastaLog;            // folder of LOG_ERROS.XML (empty: pastaPrograma)
        QString arquivoIniUsuario;   // the user's suite settings file (text editor)
        QString versao;              // four numbers
        bool modoDesign = false;     // "design" on the command line
        QString urlEContas;          // login page of the court's portal
        // The reference windows (shown modally); empty means the ones of this build.
        std::function<void(QWidget*)> abrirEntidades;
        std::function<void(QWidget*)> abrirReceitas;
        // The generators of the generation window; empty means the ones of this build.
        QHash<QString, std::function<void(GeracaoKind&)>> geradores;
    };

    explicit TFrmPrincipal(const Ambiente& ambiente, QWidget* parent = nullptr);
    ~TFrmPrincipal() override;

    // The start checks, in their order. False when the program must end (the window has
    // then been asked to close). They run once, when the window is first shown.
    bool verificacoesIniciais();
    bool verificado() const { return m_verificado; }
    bool encerrando() const { return m_encerrando; }

    // Numbers the contract amendments without sequence number; returns how many groups
    // (contract, term, date) were numbered.
    int SEQTERMO_CONTRATOSADITAMENTO();

    // Commands.
    TFrmGerar* abrirGerador();   // "Gerador  Mensal "
    // " Log de Erros      ": the last run's log (in its output folder, or the copy kept in the
    // log folder), or the LOG_ERROS.XML given.
    void imprimirLogSalvo(const QString& arquivo = {});
    // "Abrir outro LOG_ERROS.XML…" of the button's menu: any run's log, chosen by the user.
    void abrirOutroLog();
    // The file dialog of abrirOutroLog (replaceable: tests); returns "" when cancelled.
    std::function<QString(const QString& inicial)> escolherLog;
    void abrirEContas();   // "E-Contas"
    void sair();           // "Sair"

    // The generation window open now (or null).
    TFrmGerar* gerador() const;
    // The title the title rule gives for a program folder and version.
    static QString tituloPara(const QString& pastaPrograma, const QString& versao);
    // The layout pane's text for a fiscal year.
    static QString textoLayout(int exercicio);

    // --- controls ---
    QMdiArea* mdi = nullptr;
    BarraGrupos* GrPrinc = nullptr;
    QPushButton* btnSair = nullptr;
    QToolButton* btnGerador = nullptr;
    QToolButton* btnLogErros = nullptr;
    QToolButton* btnEContas = nullptr;
    QToolButton* btnEntidades = nullptr;
    QToolButton* btnReceitas = nullptr;
    QLabel* pnTribunal = nullptr;
    QLabel* pnExercicio = nullptr;
    QLabel* pnData = nullptr;
    QLabel* pnHora = nullptr;
    QLabel* pnVersao = nullptr;
    QLabel* pnLayout = nullptr;
    QLabel* pnEntidade = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void montarBanner(QWidget* pai, class QVBoxLayout* layout);
    void montarNavegacao(QWidget* pai, class QHBoxLayout* layout);
    void montarBarraDeStatus();
    void atualizarRelogio();
    bool fecharFilhaAtiva();
    void encerrar();

    Ambiente m_amb;
    QTimer* m_relogio = nullptr;
    CorDoFoco* m_corDoFoco = nullptr;
    bool m_verificado = false;
    bool m_agendado = false;
    bool m_encerrando = false;
};
