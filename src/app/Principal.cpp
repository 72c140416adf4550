/*
 * Main window of the desktop program. It holds a banner with the exit button, a navigation column
 * of grouped buttons, an MDI area for the generation window, and a status bar with a scrolling
 * label, a clock and the installation's data. The constructor only builds widgets; the first show
 * queues verificacoesIniciais, which opens the connection, fills the status panels and may close
 * the program when the database is behind or an auxiliary file is missing. Button handlers run
 * through protegido. Opening the generator first closes the active child, and closing the window
 * is refused while a run is in progress.
 */
#include "app/Principal.h"

#include "app/BarraGrupos.h"
#include "app/CorDoFoco.h"
#include "app/Dialogos.h"
#include "app/Gerar.h"
#include "app/Imagens.h"
#include "app/PastaLog.h"
#include "app/Protecao.h"
#include "app/RelatorioLog.h"
#include "database/Conexao.h"
#include "database/Dataset.h"
#include "database/ReceitasReferencia.h"
#include "generation/LogErros.h"
#include "reference/Aguarde.h"
#include "reference/FrmConfigREC.h"
#include "reference/FrmEntidade.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <memory>

namespace {

// The status bar's scrolling text: it starts in place and runs to the left, coming back in
// from the right.
class Letreiro : public QLabel {
public:
    // A 50 ms timer moves the text one pixel left. Once the text is fully out (m_x below minus its
    // width) it restarts at the label's right edge. The width is measured with the bold font
    // because paintEvent draws in bold.
    explicit Letreiro(const QString& texto, QWidget* pai = nullptr) : QLabel(texto, pai)
    {
        setMinimumWidth(300);
        auto* t = new QTimer(this);
        connect(t, &QTimer::timeout, this, [this]() {
            QFont f = font();
            f.setBold(true);
            const int largura = QFontMetrics(f).horizontalAdvance(text());
            if (--m_x < -largura)
                m_x = width();
            update();
        });
        t->start(50);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QColor(0, 70, 110));
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        // The fixed 2000-pixel-wide rectangle keeps the text on one line and lets it run past the
        // label's own width instead of being cut at it.
        p.drawText(QRect(m_x, 0, 2000, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }

private:
    // The text starts slightly inside the left edge, so it can be read before it begins to move.
    int m_x = 6;
};

QLabel* painelStatus(QWidget* pai, const QString& nome, int largura = 0)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    l->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    l->setContentsMargins(6, 0, 6, 0);
    if (largura > 0)
        l->setMinimumWidth(largura);
    return l;
}

}   // namespace

TFrmPrincipal::TFrmPrincipal(const Ambiente& ambiente, QWidget* parent) : QMainWindow(parent), m_amb(ambiente)
{
    setObjectName(QStringLiteral("FrmPrincipal"));
    setWindowTitle(tituloPara(m_amb.pastaPrograma, m_amb.versao));
    setWindowIcon(QIcon(QPixmap::fromImage(Imagens::rodapeRelatorio(64))));
    // The reference windows: created, shown modally and freed when they close.
    if (!m_amb.abrirEntidades)
        m_amb.abrirEntidades = [this](QWidget* pai) {
            // The dialog lives on the stack: exec blocks until it closes, and it is destroyed on
            // return. m_amb is read through this when the button is clicked, not when the lambda
            // is made.
            TFrmEntidade f(m_amb.conexao, pai);
            f.exec();
        };
    if (!m_amb.abrirReceitas)
        m_amb.abrirReceitas = [this](QWidget* pai) {
            AmbienteConfigREC a;
            a.conexao = m_amb.conexao;
            a.conexaoPCASP = m_amb.conexaoPCASP;
            // Without caminhoDB the dialog gets an empty TabDef folder.
            if (m_amb.caminhoDB)
                a.pastaTabDef = m_amb.caminhoDB(QStringLiteral("TD"));
            TFrmConfigREC f(a, pai);
            f.exec();
        };

    auto* central = new QWidget(this);
    auto* raiz = new QVBoxLayout(central);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    montarBanner(central, raiz);
    auto* corpo = new QHBoxLayout;
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->setSpacing(0);
    montarNavegacao(central, corpo);
    mdi = new QMdiArea(central);
    mdi->setObjectName(QStringLiteral("mdi"));
    mdi->setBackground(QColor(214, 226, 226));
    mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    corpo->addWidget(mdi, 1);
    raiz->addLayout(corpo, 1);
    setCentralWidget(central);
    montarBarraDeStatus();

    m_corDoFoco = new CorDoFoco(this);
}

TFrmPrincipal::~TFrmPrincipal() = default;

QString TFrmPrincipal::tituloPara(const QString& pastaPrograma, const QString& versao)
{
    // The title names the module only when the program is installed under its own name.
    const QDir pasta(pastaPrograma);
    // Both the Windows executable name and a plain file without extension are accepted. In any
    // other installation the title stays empty.
    if (QFileInfo::exists(pasta.filePath(QStringLiteral("ZOMIR2018.exe"))) ||
        QFileInfo(pasta.filePath(QStringLiteral("ZOMIR2018"))).isFile())
        return QStringLiteral("TAVO 8.0 - MÓDULO TCE-AM Versão : ") + versao;
    return {};
}

QString TFrmPrincipal::textoLayout(int exercicio)
{
    // 2019 gets its own text, and every later year falls back to the 2018-01-01 text; for example,
    // 2020 gives "Layout vs. 2018-01-01". 2018, earlier years and an unparsed year (0) get
    // "2018.02.01".
    if (exercicio > 2018)
        return exercicio == 2019 ? QStringLiteral("Layout vs. 2019.01.01") : QStringLiteral("Layout vs. 2018-01-01");
    return QStringLiteral("Layout vs. 2018.02.01");
}

void TFrmPrincipal::montarBanner(QWidget* pai, QVBoxLayout* layout)
{
    auto* banner = new QWidget(pai);
    banner->setObjectName(QStringLiteral("pnBanner"));
    banner->setFixedHeight(64);
    auto* figura = new QLabel(banner);
    figura->setObjectName(QStringLiteral("imgBanner"));
    figura->setScaledContents(true);
    figura->setPixmap(Imagens::banner(1400, 64));
    figura->setMinimumWidth(1);
    // The Ignored size policy lets the scaled banner shrink with the window instead of holding it
    // at the picture's width.
    figura->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    btnSair = new QPushButton(QStringLiteral("Sair"), banner);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    btnSair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    btnSair->setMinimumSize(90, 34);
    connect(btnSair, &QPushButton::clicked, this, [this]() { protegido([this] { sair(); }); });
    auto* l = new QHBoxLayout(banner);
    l->setContentsMargins(0, 0, 12, 0);
    l->addWidget(figura, 1);
    l->addWidget(btnSair);
    layout->addWidget(banner);
}

void TFrmPrincipal::montarNavegacao(QWidget* pai, QHBoxLayout* layout)
{
    auto* coluna = new QWidget(pai);
    coluna->setObjectName(QStringLiteral("pnNavegacao"));
    coluna->setFixedWidth(210);
    coluna->setAutoFillBackground(true);
    QPalette pal = coluna->palette();
    pal.setColor(QPalette::Window, QColor(236, 242, 242));
    coluna->setPalette(pal);
    auto* l = new QVBoxLayout(coluna);
    l->setContentsMargins(0, 0, 0, 0);

    GrPrinc = new BarraGrupos(coluna);
    const int gerador = GrPrinc->adicionarGrupo(QStringLiteral("Gerador E-Contas"));
    const int config = GrPrinc->adicionarGrupo(QStringLiteral("Configurações"));
    btnGerador = GrPrinc->adicionarBotao(
        gerador, QStringLiteral("Gerador  Mensal "),
        QStringLiteral("Gerar os arquivos de remessa \"Abertura de Exercício\" e \"Movimento Mensal\""),
        style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    btnLogErros = GrPrinc->adicionarBotao(gerador, QStringLiteral(" Log de Erros      "),
                                          QStringLiteral("Relatório de erros."), Imagens::iconeErro());
    btnEContas = GrPrinc->adicionarBotao(gerador, QStringLiteral("E-Contas"), QStringLiteral("Site do E-Contas"),
                                         style()->standardIcon(QStyle::SP_DriveNetIcon));
    btnEntidades = GrPrinc->adicionarBotao(config, QStringLiteral("Entidades          "), QString(),
                                           style()->standardIcon(QStyle::SP_DirHomeIcon));
    btnReceitas = GrPrinc->adicionarBotao(
        config, QStringLiteral("&Receitas                "),
        Dialogos::textoExibido(QStringLiteral(
            "Manutenção de Receitas.\rPreencher Nº de Documento e Tipo de Documento Financeiro por Grid.")),
        style()->standardIcon(QStyle::SP_FileDialogContentsView));
    btnGerador->setObjectName(QStringLiteral("btnGerador"));
    btnLogErros->setObjectName(QStringLiteral("btnLogErros"));
    btnEContas->setObjectName(QStringLiteral("btnEContas"));
    btnEntidades->setObjectName(QStringLiteral("btnEntidades"));
    btnReceitas->setObjectName(QStringLiteral("btnReceitas"));
    connect(btnGerador, &QToolButton::clicked, this, [this]() { protegido([this] { abrirGerador(); }); });
    // A click on the button opens the last log; its arrow opens the menu for picking another file.
    connect(btnLogErros, &QToolButton::clicked, this, [this]() { protegido([this] { imprimirLogSalvo(); }); });
    // any run's log: a folder of another month, each entity's folder of "Todas as entidades"
    auto* menuLog = new QMenu(btnLogErros);
    QAction* outroLog = menuLog->addAction(QStringLiteral("Abrir outro LOG_ERROS.XML…"));
    outroLog->setObjectName(QStringLiteral("acaoOutroLog"));
    connect(outroLog, &QAction::triggered, this, [this]() { protegido([this] { abrirOutroLog(); }); });
    btnLogErros->setMenu(menuLog);
    btnLogErros->setPopupMode(QToolButton::MenuButtonPopup);
    // The file chooser is kept in a member, and abrirOutroLog treats an empty member the same as
    // Cancel.
    escolherLog = [this](const QString& inicial) {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Abrir LOG de Erros"), inicial,
                                            QStringLiteral("LOG de erros (LOG_ERROS*.XML *.xml)"));
    };
    connect(btnEContas, &QToolButton::clicked, this, [this]() { protegido([this] { abrirEContas(); }); });
    connect(btnEntidades, &QToolButton::clicked, this, [this]() {
        protegido([this] {
            if (m_amb.abrirEntidades)
                m_amb.abrirEntidades(this);
        });
    });
    connect(btnReceitas, &QToolButton::clicked, this, [this]() {
        protegido([this] {
            if (m_amb.abrirReceitas)
                m_amb.abrirReceitas(this);
        });
    });
    // A reference window this build does not have leaves its button disabled.
    btnEntidades->setEnabled(bool(m_amb.abrirEntidades));
    btnReceitas->setEnabled(bool(m_amb.abrirReceitas));
    // Both groups start collapsed; verificacoesIniciais collapses them again.
    GrPrinc->recolherTodos();
    l->addWidget(GrPrinc, 1);

    auto* fornecedor = new QLabel(coluna);
    fornecedor->setObjectName(QStringLiteral("pnFornecedor"));
    fornecedor->setAlignment(Qt::AlignCenter);
    fornecedor->setPixmap(QPixmap::fromImage(Imagens::logoFornecedor(200, 110)));
    fornecedor->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    l->addWidget(fornecedor);
    layout->addWidget(coluna);
}

void TFrmPrincipal::montarBarraDeStatus()
{
    QStatusBar* barra = statusBar();
    pnTribunal = new Letreiro(QStringLiteral("Tribunal de Contas do Estado do Amazonas"), barra);
    pnTribunal->setObjectName(QStringLiteral("pnTribunal"));
    pnExercicio = painelStatus(barra, QStringLiteral("pnExercicio"), 90);
    pnData = painelStatus(barra, QStringLiteral("pnData"), 230);
    pnHora = painelStatus(barra, QStringLiteral("pnHora"), 70);
    pnVersao = painelStatus(barra, QStringLiteral("pnVersao"), 110);
    pnLayout = painelStatus(barra, QStringLiteral("pnLayout"), 150);
    // This text stands until verificacoesIniciais sets the one for the fiscal year.
    pnLayout->setText(QStringLiteral("Layout vs. 2018-01-01"));
    pnEntidade = painelStatus(barra, QStringLiteral("pnEntidade"));
    barra->addWidget(pnTribunal);
    barra->addWidget(pnExercicio);
    barra->addWidget(pnData);
    barra->addWidget(pnHora);
    barra->addWidget(pnVersao);
    barra->addWidget(pnLayout);
    // With stretch 1 the entity name takes whatever width the other panels leave.
    barra->addWidget(pnEntidade, 1);
    m_relogio = new QTimer(this);
    connect(m_relogio, &QTimer::timeout, this, &TFrmPrincipal::atualizarRelogio);
    m_relogio->start(1000);
    // One direct call fills date and time before the first tick, a second later.
    atualizarRelogio();
}

void TFrmPrincipal::atualizarRelogio()
{
    const QDateTime agora = QDateTime::currentDateTime();
    pnData->setText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(agora.date(), QLocale::LongFormat));
    pnHora->setText(agora.time().toString(QStringLiteral("H:mm:ss")));
}

// ------------------------------------------------------------------ start

void TFrmPrincipal::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // m_agendado stops later show events from queueing the checks again. m_verificado is tested
    // again inside the lambda because the checks may already have been run by a direct call before
    // the timer fires.
    if (!m_verificado && !m_agendado) {
        m_agendado = true;
        // after the window has painted itself; only once, whoever runs them first
        QTimer::singleShot(0, this, [this]() {
            if (!m_verificado)
                protegido([this] { verificacoesIniciais(); });
        });
    }
}

bool TFrmPrincipal::verificacoesIniciais()
{
    // The flag is set first, so an exception thrown partway still marks the checks as done and
    // they are not retried.
    m_verificado = true;
    Conexao& cnx = *m_amb.conexao;
    // 1. the main connection
    if (!cnx.conectado())
        cnx.abrir();

    // 2. the installation record
    ClientDataSet cli(&cnx);
    cli.open(QStringLiteral("select * from cadcli"));
    cli.first();
    // An empty cadcli leaves the fiscal year and entity blank, and exercicio then parses to 0.
    const QString mexer = cli.eof() ? QString() : cli.texto(QStringLiteral("MEXER")).trimmed();
    pnEntidade->setText(cli.eof() ? QString() : cli.texto(QStringLiteral("CLNT1")).trimmed());
    pnExercicio->setText(QStringLiteral("EXERC:") + mexer);
    pnVersao->setText(QStringLiteral("VRS: ") + m_amb.versao);
    const int exercicio = mexer.toInt();

    // 3. both groups collapsed
    GrPrinc->recolherTodos();

    // 4. the layout of the fiscal year
    pnLayout->setText(textoLayout(exercicio));

    // 5. the suite's script level. A failed check ends the program at once: nothing else,
    // and above all no data repair, runs on a database the program will not work with.
    ClientDataSet versao(&cnx);
    versao.open(QStringLiteral("SELECT * FROM VERSAO"));
    versao.first();
    // A missing VERSAO row or an unparsable number counts as 0, which fails the check below.
    const int script = versao.eof() ? 0 : versao.texto(QStringLiteral("NROSCRIPT")).trimmed().toInt();
    if (script < 7245) {
        Dialogos::mostrar(this,
                          QStringLiteral("A Tabela de Definições (TABDEF) está desatualizada!!!\rEntre no Módulo "
                                         "Principal > Menu Atualização e efetue a atualização do mesmo!!!"),
                          TipoMensagem::Advertencia);
        // encerrar only queues the close: the message has already been dismissed, and the caller
        // gets false before the window closes.
        encerrar();
        return false;
    }

    // 6. the court's auxiliary file
    const QString tabdef = m_amb.caminhoDB ? m_amb.caminhoDB(QStringLiteral("TD")) : QString();
    if (!QFileInfo(arquivoReceitasReferencia(tabdef)).isFile()) {
        Dialogos::mostrar(this,
                          QStringLiteral("Atualize os arquivos auxiliares do Tabdef. \"TAVO - Auxiliares (Tabdef)\" "
                                         "\rNão é possível prosseguir!"),
                          TipoMensagem::Advertencia, QStringLiteral("Importante"));
        encerrar();
        return false;
    }

    // 7. sequence numbers of contract amendments
    SEQTERMO_CONTRATOSADITAMENTO();

    // 8. revenue codes without the court's code
    if (exercicio < 2019) {
        ClientDataSet rec(&cnx);
        rec.open(QStringLiteral(
            "SELECT DISTINCT A.CODRE FROM RECTAB A INNER JOIN RECDIS B ON B.CODRE = A.CODRE WHERE  B.extra = 'N'  AND "
            "SUBSTRING(A.CODRE FROM 1 FOR 2) NOT IN ('95')  and COALESCE(A.COD_TCE,'') = '' "));
        if (!rec.isEmpty())
            Dialogos::mostrar(
                this,
                QStringLiteral("Existe(m) código(s) de receita do TAVO não relacionado \rcom a receita do "
                               "TCE\rAcesse o formulário pelo menu lateral \rConfigurações>>Relacionar "
                               "Receitas"),
                TipoMensagem::Advertencia, QStringLiteral("Receitas (TAVO x TCE)"));
    }
    return true;
}

void TFrmPrincipal::encerrar()
{
    m_encerrando = true;
    // The close is queued to run after the current call returns. m_encerrando is set before it.
    QTimer::singleShot(0, this, [this]() { close(); });
}

int TFrmPrincipal::SEQTERMO_CONTRATOSADITAMENTO()
{
    Conexao& cnx = *m_amb.conexao;
    ClientDataSet pendentes(&cnx);
    // Each distinct contract, term and date lacking a number, in that order, so within a term
    // earlier dates get smaller numbers.
    pendentes.open(QStringLiteral("SELECT DISTINCT CONTRATO, TERMO, DTLAN FROM CONTRATOSADITAMENTO "
                                  "WHERE SEQ_TERMO IS NULL ORDER BY CONTRATO, TERMO, DTLAN"));
    if (pendentes.isEmpty())
        return 0;

    auto aguarde = std::make_unique<TFrmAguarde>(Imagens::aguarde(48), this);
    aguarde->show();
    aguarde->definirTextos(QStringLiteral("Aditivos de Contratos"),
                           QStringLiteral("Aguarde: Atualizando sequência de dados."));
    aguarde->definirTotal(pendentes.recordCount());
    // Events are processed without user input, so the wait dialog repaints while clicks and keys
    // do not reach the windows during the update.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    int feitos = 0;
    ClientDataSet maior(&cnx);
    for (pendentes.first(); !pendentes.eof(); pendentes.next()) {
        const QVariant contrato = pendentes.valor(QStringLiteral("CONTRATO"));
        const QVariant termo = pendentes.valor(QStringLiteral("TERMO"));
        const QVariant data = pendentes.valor(QStringLiteral("DTLAN"));
        maior.close();
        // The highest number is read again for each row, so rows numbered earlier in this loop
        // count. Example: existing maximum 2, and two pending dates get 3 and then 4; with no
        // numbered row, 0 gives 1.
        maior.open(QStringLiteral("SELECT COALESCE(MAX(SEQ_TERMO), 0) AS SEQ FROM CONTRATOSADITAMENTO "
                                  "WHERE CONTRATO = ? AND TERMO = ?"),
                   {contrato, termo});
        maior.first();
        const int seq = maior.eof() ? 0 : maior.texto(QStringLiteral("SEQ")).toInt();
        // Every row sharing contract, term and date receives the same number.
        cnx.executar(QStringLiteral("UPDATE CONTRATOSADITAMENTO SET SEQ_TERMO = ? "
                                    "WHERE CONTRATO = ? AND TERMO = ? AND DTLAN = ?"),
                     {seq + 1, contrato, termo, data});
        ++feitos;
        aguarde->incrementar();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    aguarde->close();
    // Gives the number of groups numbered, 0 when none was pending.
    return feitos;
}

// ------------------------------------------------------------------ commands

TFrmGerar* TFrmPrincipal::gerador() const
{
    // Gives the first MDI child whose widget is a TFrmGerar, or null when none is open.
    for (QMdiSubWindow* s : mdi->subWindowList())
        if (auto* g = qobject_cast<TFrmGerar*>(s->widget()))
            return g;
    return nullptr;
}

bool TFrmPrincipal::fecharFilhaAtiva()
{
    QMdiSubWindow* ativa = mdi->activeSubWindow();
    // With no active child, for example when the main window is not focused, the last child in the
    // list is the one closed.
    if (!ativa && !mdi->subWindowList().isEmpty())
        ativa = mdi->subWindowList().constLast();
    if (!ativa)
        return true;
    // A child busy with a run refuses to close; then nothing else happens.
    if (!ativa->close())
        return false;
    return true;
}

TFrmGerar* TFrmPrincipal::abrirGerador()
{
    if (!fecharFilhaAtiva())
        return nullptr;
    // Painting is held off while the child is created and maximized, and turned back on once it is
    // shown.
    setUpdatesEnabled(false);
    TFrmGerar::Ambiente a;
    a.conexao = m_amb.conexao;
    a.conexaoPCASP = m_amb.conexaoPCASP;
    a.pcasp = m_amb.pcasp;
    a.pastaTabDef = m_amb.caminhoDB ? m_amb.caminhoDB(QStringLiteral("TD")) : QString();
    // The generator is given the log folder as its program folder when a log folder is set.
    a.pastaPrograma = m_amb.pastaLog.isEmpty() ? m_amb.pastaPrograma : m_amb.pastaLog;
    // The settings file goes in the data folder from caminhoDB("D"), or in the program folder when
    // there is no caminhoDB.
    const QString pastaDados = m_amb.caminhoDB ? m_amb.caminhoDB(QStringLiteral("D")) : m_amb.pastaPrograma;
    a.arquivoParametros = QDir(pastaDados).filePath(nomeArquivoParametros());
    a.arquivoIniUsuario = m_amb.arquivoIniUsuario;
    a.modoDesign = m_amb.modoDesign;
    // The generator can enable or disable the whole navigation column through this function.
    a.navegacao = [this](bool ativa) { GrPrinc->setEnabled(ativa); };
    a.geradores = m_amb.geradores;
    auto* frm = new TFrmGerar(a);
    QMdiSubWindow* sub = mdi->addSubWindow(frm);
    // Closing the subwindow deletes it together with the form it holds.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(Imagens::estado(Imagens::EstadoSucesso));
    sub->showMaximized();
    setUpdatesEnabled(true);
    return frm;
}

void TFrmPrincipal::imprimirLogSalvo(const QString& escolhido)
{
    const QString copia =
        QDir(m_amb.pastaLog.isEmpty() ? m_amb.pastaPrograma : m_amb.pastaLog).filePath(QStringLiteral("LOG_ERROS.XML"));
    // the last run's own log, next to its files, when it is still there; else the copy
    const QString lembrado = ultimoLogLembrado();
    // Order of choice: the file given, then the last run's own log, then the copy in the log
    // folder.
    const QString arquivo = !escolhido.isEmpty() ? escolhido : !lembrado.isEmpty() ? lembrado : copia;
    if (!QFileInfo::exists(arquivo)) {
        Dialogos::mostrar(this, QStringLiteral("Arquivo de Log não Econtrado!"), TipoMensagem::Erro,
                          QStringLiteral("Atenção"));
        return;
    }
    LogErros log;
    log.carregarXML(arquivo);
    if (log.vazio()) {
        Dialogos::mostrar(
            this, QStringLiteral("Não existe(m) erro(s) para a última geração de arquivos\rdo módulo Orçamento."),
            TipoMensagem::Informacao, QStringLiteral("Aviso"));
        return;
    }
    // "Salvar PDF" offers the folder of the run's files (the copy's run is the remembered one)
    const QString pastaPdf = arquivo == copia ? (lembrado.isEmpty() ? QString() : QFileInfo(lembrado).absolutePath())
                                              : QFileInfo(arquivo).absolutePath();
    relatorioDoLog(log, m_amb.conexao, pastaPdf).visualizar(this);
}

void TFrmPrincipal::abrirOutroLog()
{
    const QString lembrado = ultimoLogLembrado();
    const QString inicial = lembrado.isEmpty() ? QDir::homePath() : QFileInfo(lembrado).absolutePath();
    // With no chooser set, or on Cancel, nothing is opened.
    const QString arquivo = escolherLog ? escolherLog(inicial) : QString();
    if (!arquivo.isEmpty())
        imprimirLogSalvo(arquivo);
}

void TFrmPrincipal::abrirEContas()
{
    // The address comes from the settings: only a web address is opened.
    const QUrl url(m_amb.urlEContas.trimmed(), QUrl::StrictMode);
    // StrictMode rejects malformed text, and the scheme test stops addresses such as file: from
    // being handed to the desktop.
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        Dialogos::mostrar(this, QStringLiteral("Endereço do E-Contas inválido nas configurações: ") + m_amb.urlEContas,
                          TipoMensagem::Advertencia, QStringLiteral("Atenção"));
        return;
    }
    QDesktopServices::openUrl(url);
}

void TFrmPrincipal::sair()
{
    QMdiSubWindow* ativa = mdi->activeSubWindow();
    // The exit button first closes a visible active child; only when there is none does it ask
    // whether to leave the program.
    if (ativa && ativa->isVisible()) {
        ativa->close();
        return;
    }
    if (Dialogos::perguntar(this, QStringLiteral("Deseja sair do Sistema?"), QStringLiteral("Atenção")))
        close();
}

void TFrmPrincipal::closeEvent(QCloseEvent* e)
{
    // A run in progress keeps the window (and the program) open.
    if (TFrmGerar* g = gerador(); g && g->gerando()) {
        e->ignore();
        Dialogos::mostrar(this, TFrmGerar::mensagemGerando(), TipoMensagem::Informacao);
        return;
    }
    mdi->closeAllSubWindows();
    // A child that refused to close stays in the list, and the main window then stays open too.
    if (!mdi->subWindowList().isEmpty()) {
        e->ignore();
        return;
    }
    // The clock stops only once the close goes ahead.
    m_relogio->stop();
    QMainWindow::closeEvent(e);
}
