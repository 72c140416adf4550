#include "app/Gerar.h"
#include "filekinds/Geradores.h"

#include "app/Dialogos.h"
#include "app/Imagens.h"
#include "app/ModeloLog.h"
#include "app/Protecao.h"
#include "app/RelatorioLog.h"
#include "database/Conexao.h"
#include "generation/DmGerar.h"
#include "generation/TabelaExecucao.h"
#include "comum/Excecoes.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The tick list of "Escolha os Arquivos", laid out in four columns whatever its width.
class ListaQuatroColunas : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void resizeEvent(QResizeEvent* e) override {
        QListWidget::resizeEvent(e);
        const int largura = qMax(120, (viewport()->width() - 4) / 4);
        setGridSize(QSize(largura, fontMetrics().height() + 8));
    }
};

QString comSeparador(const QString& pasta) {
    if (pasta.isEmpty() || pasta.endsWith(QLatin1Char('\\')) || pasta.endsWith(QLatin1Char('/')))
        return pasta;
    return pasta + QDir::separator();
}

}  // namespace

TFrmGerar::TFrmGerar(const Ambiente& ambiente, QWidget* parent) : QWidget(parent), m_amb(ambiente) {
    setObjectName(QStringLiteral("FrmGerar"));
    setWindowTitle(QStringLiteral("Gerar Arquivos E-CONTAS"));
    setAttribute(Qt::WA_DeleteOnClose);

    for (const DefinicaoGrupo& g : gruposExecucao())
        m_listasOcultas[g.listaOculta] = g.entradas;

    pageGeral = new QTabWidget(this);
    pageGeral->setObjectName(QStringLiteral("pageGeral"));
    montarPaginaGerar();
    montarPaginaLog();
    montarPaginaEscolha();
    montarPaginaSQL();

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);
    raiz->addWidget(pageGeral);

    escolherDiretorio = [this](const QString& inicial) {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Pasta onde os arquivos serão salvos"), inicial);
    };
}

TFrmGerar::~TFrmGerar() {
    // The model must stop reading the log before the data module goes.
    if (modeloLog)
        modeloLog->setLog(nullptr);
}

// ------------------------------------------------------------------ layout

void TFrmGerar::montarPaginaGerar() {
    tabGerar = new QWidget;
    tabGerar->setObjectName(QStringLiteral("tabGerar"));

    // selection panel
    auto* painel = new QFrame;
    painel->setObjectName(QStringLiteral("pnSelecao"));
    painel->setFrameShape(QFrame::StyledPanel);
    pnSelecao = painel;
    auto* grade = new QGridLayout(painel);

    CbEnt = new QComboBox;
    CbEnt->setObjectName(QStringLiteral("CbEnt"));
    CbEnt->setMinimumWidth(380);
    CbMes = new QComboBox;
    CbMes->setObjectName(QStringLiteral("CbMes"));
    CbMes->addItems(mesesReferencia());
    CbMes->setCurrentIndex(0);
    EdPasta = new QLineEdit;
    EdPasta->setObjectName(QStringLiteral("EdPasta"));
#ifdef Q_OS_WIN
    EdPasta->setText(QStringLiteral("C:\\TEMP\\E-CONTAS\\"));
#else
    EdPasta->setText(comSeparador(QDir::toNativeSeparators(QDir::tempPath() + QStringLiteral("/E-CONTAS"))));
#endif
    btnAbre = new QToolButton;
    btnAbre->setObjectName(QStringLiteral("btnAbre"));
    btnAbre->setText(QStringLiteral("..."));
    btnAbre->setToolTip(QStringLiteral("Escolher a pasta"));
    btnAbre->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));

    auto* lblEnt = new QLabel(QStringLiteral("Entidade"));
    lblEnt->setBuddy(CbEnt);
    auto* lblMes = new QLabel(QStringLiteral("Mês de Referência"));
    lblMes->setBuddy(CbMes);
    auto* lblPasta = new QLabel(QStringLiteral("Pasta onde os arquivos serão salvos"));
    lblPasta->setBuddy(EdPasta);
    grade->addWidget(lblEnt, 0, 0);
    grade->addWidget(lblMes, 0, 1);
    grade->addWidget(CbEnt, 1, 0);
    grade->addWidget(CbMes, 1, 1);
    grade->addWidget(lblPasta, 2, 0, 1, 2);
    auto* linhaPasta = new QHBoxLayout;
    linhaPasta->addWidget(EdPasta, 1);
    linhaPasta->addWidget(btnAbre);
    grade->addLayout(linhaPasta, 3, 0, 1, 2);

    auto* caixaGrupos = new QGroupBox(QStringLiteral("Selecione o que será gerado"));
    auto* lg = new QHBoxLayout(caixaGrupos);
    auto novaCaixa = [&](Controle c, const char* nome) {
        auto* cb = new QCheckBox(definicaoGrupo([c] {
            for (const DefinicaoGrupo& g : gruposExecucao())
                if (g.checkbox == c)
                    return g.grupo;
            return Grupo::Obras;
        }()).caption);
        cb->setObjectName(QString::fromLatin1(nome));
        cb->setChecked(true);
        lg->addWidget(cb);
        connect(cb, &QCheckBox::clicked, this, [this, c]() { cliqueGrupo(c); });
        return cb;
    };
    CkOrcam = novaCaixa(Controle::CkOrcam, "CkOrcam");
    CkContab = novaCaixa(Controle::CkContab, "CkContab");
    CkExecucao = novaCaixa(Controle::CkExecucao, "CkExecucao");
    CkJurid = novaCaixa(Controle::CkJurid, "CkJurid");
    ckObras = novaCaixa(Controle::ckObras, "ckObras");
    lg->addStretch(1);
    CheckVazio = new QCheckBox(QStringLiteral("Gerar Arquivos sem Registros"));
    CheckVazio->setObjectName(QStringLiteral("CheckVazio"));
    CheckVazio->setVisible(false);
    CheckPastasAuto = new QCheckBox(QStringLiteral("Pastas Automáticas?"));
    CheckPastasAuto->setObjectName(QStringLiteral("CheckPastasAuto"));
    CheckPastasAuto->setVisible(false);
    lg->addWidget(CheckVazio);
    lg->addWidget(CheckPastasAuto);
    grade->addWidget(caixaGrupos, 4, 0, 1, 2);
    grade->setColumnStretch(0, 3);
    grade->setColumnStretch(1, 1);

    // file list
    lstArqs = new QTreeWidget;
    lstArqs->setObjectName(QStringLiteral("lstArqs"));
    lstArqs->setRootIsDecorated(false);
    lstArqs->setUniformRowHeights(true);
    lstArqs->setAlternatingRowColors(false);
    lstArqs->setSelectionMode(QAbstractItemView::SingleSelection);
    lstArqs->setHeaderLabels({QStringLiteral("Arquivo"), QStringLiteral("Status"), QStringLiteral("Tipo de Arquivo"),
                              QStringLiteral("Linhas"), QStringLiteral("Data"), QStringLiteral("Tamanho"),
                              QStringLiteral("Status")});
    lstArqs->setColumnWidth(0, 240);
    lstArqs->setColumnWidth(1, 90);
    lstArqs->setColumnWidth(2, 200);
    lstArqs->setColumnWidth(3, 110);
    lstArqs->setColumnWidth(4, 90);
    lstArqs->setColumnWidth(5, 80);
    lstArqs->header()->setStretchLastSection(true);
    connect(lstArqs, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        abrirArquivo(lstArqs->indexOfTopLevelItem(item));
    });

    // legend and error counter
    auto* legenda = new QHBoxLayout;
    const QStringList textos = {QStringLiteral("Sendo Preenchido"), QStringLiteral("Gerado com Sucesso"),
                                QStringLiteral("Criado com Erros"), QStringLiteral("Com Advertências"),
                                QStringLiteral("Sem Registros")};
    const int imagens[] = {Imagens::EstadoPreenchendo, Imagens::EstadoSucesso, Imagens::EstadoErro,
                           Imagens::EstadoAdvertencia, Imagens::EstadoSemRegistros};
    for (int i = 0; i < textos.size(); ++i) {
        auto* ic = new QLabel;
        ic->setPixmap(Imagens::estado(imagens[i]).pixmap(16, 16));
        legenda->addWidget(ic);
        legenda->addWidget(new QLabel(textos.at(i)));
        legenda->addSpacing(14);
    }
    legenda->addStretch(1);
    LabErroIgnorado = new QLabel;
    LabErroIgnorado->setObjectName(QStringLiteral("LabErroIgnorado"));
    LabErroIgnorado->setVisible(false);
    legenda->addWidget(LabErroIgnorado);
    LabContaErros = new QLabel(QStringLiteral("..."));
    LabContaErros->setObjectName(QStringLiteral("LabContaErros"));
    QFont fErros = LabContaErros->font();
    fErros.setBold(true);
    fErros.setPointSizeF(fErros.pointSizeF() + 2);
    LabContaErros->setFont(fErros);
    LabContaErros->setStyleSheet(QStringLiteral("color: red;"));
    legenda->addWidget(LabContaErros);

    // bottom bar
    p1 = new QProgressBar;
    p1->setObjectName(QStringLiteral("p1"));
    p1->setFormat(QStringLiteral("Progresso Geral %p%"));
    p1->setRange(0, 0);
    p1->setValue(0);
    p1->setVisible(false);
    btnGerar = new QPushButton(QStringLiteral("&Gerar Arquivos"));
    btnGerar->setObjectName(QStringLiteral("btnGerar"));
    btnGerar->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    btnGerar->setMinimumHeight(32);
    btnCancelar = new QPushButton(QStringLiteral("Cancela&r"));
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    btnCancelar->setMinimumHeight(32);
    connect(btnGerar, &QPushButton::clicked, this, [this]() { gerar(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this]() { cancelar(); });
    connect(btnAbre, &QToolButton::clicked, this, [this]() { protegido([this] { escolherPasta(); }); });
    auto* barra = new QHBoxLayout;
    barra->addWidget(p1, 1);
    barra->addStretch(p1->isVisible() ? 0 : 1);
    barra->addWidget(btnGerar);
    barra->addWidget(btnCancelar);

    auto* l = new QVBoxLayout(tabGerar);
    l->addWidget(pnSelecao);
    l->addWidget(lstArqs, 1);
    l->addLayout(legenda);
    l->addLayout(barra);
    pageGeral->addTab(tabGerar, QStringLiteral("Gerador de Arquivos E-CONTAS"));
}

void TFrmGerar::montarPaginaLog() {
    tabErros = new QWidget;
    tabErros->setObjectName(QStringLiteral("tabErros"));

    comboFiltro = new QComboBox;
    comboFiltro->setObjectName(QStringLiteral("comboFiltro"));
    comboFiltro->addItems({QStringLiteral("Erros"), QStringLiteral("Advertências"),
                           QStringLiteral("Erros e Advertências"), QString()});
    comboFiltro->setCurrentIndex(2);
    comboXML = new QComboBox;
    comboXML->setObjectName(QStringLiteral("comboXML"));
    comboXML->setMinimumWidth(260);
    comboXML->addItem(QStringLiteral("TODOS"));
    connect(comboFiltro, &QComboBox::currentIndexChanged, this, [this]() { aplicarFiltroLog(); });
    connect(comboXML, &QComboBox::currentIndexChanged, this, [this]() { aplicarFiltroLog(); });

    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Filtrar por: ")));
    topo->addWidget(comboFiltro);
    topo->addSpacing(20);
    topo->addWidget(new QLabel(QStringLiteral("Arquivo:")));
    topo->addWidget(comboXML);
    topo->addStretch(1);

    modeloLog = new ModeloLog(this);
    filtroLog = new FiltroLog(this);
    filtroLog->setSourceModel(modeloLog);
    gridLog = new QTableView;
    gridLog->setObjectName(QStringLiteral("gridLog"));
    gridLog->setModel(filtroLog);
    gridLog->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    gridLog->setSelectionBehavior(QAbstractItemView::SelectItems);
    gridLog->setSelectionMode(QAbstractItemView::SingleSelection);
    gridLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridLog->setSortingEnabled(false);
    gridLog->setWordWrap(false);
    gridLog->verticalHeader()->setDefaultSectionSize(22);
    gridLog->verticalHeader()->setVisible(false);
    gridLog->horizontalHeader()->setSectionsClickable(true);
    gridLog->horizontalHeader()->setHighlightSections(false);
    gridLog->setColumnWidth(ModeloLog::ColMSG, 44);
    gridLog->setColumnWidth(ModeloLog::ColArquivo, 190);
    gridLog->setColumnWidth(ModeloLog::ColDescricao, 420);
    gridLog->setColumnWidth(ModeloLog::ColResolver, 320);
    gridLog->setColumnWidth(ModeloLog::ColLinha, 95);
    gridLog->setColumnWidth(ModeloLog::ColTipo, 200);
    gridLog->setColumnWidth(ModeloLog::ColData, 120);
    gridLog->setColumnWidth(ModeloLog::ColHora, 90);
    connect(gridLog->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int coluna) { protegido([&] { ordenarLog(coluna); }); });
    connect(gridLog, &QTableView::clicked, this, [this]() { mostrarCelulaNoMemo(); });
    gridLog->installEventFilter(this);

    memoLog = new QPlainTextEdit;
    memoLog->setObjectName(QStringLiteral("memoLog"));
    memoLog->setReadOnly(true);
    memoLog->setMaximumHeight(90);

    btnImprimir = new QPushButton(QStringLiteral("Imprimir"));
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnImprimir->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    connect(btnImprimir, &QPushButton::clicked, this, [this]() { protegido([this] { imprimirLOG(); }); });
    auto* baixo = new QHBoxLayout;
    baixo->addStretch(1);
    baixo->addWidget(btnImprimir);

    auto* l = new QVBoxLayout(tabErros);
    l->addLayout(topo);
    l->addWidget(gridLog, 1);
    l->addWidget(memoLog);
    l->addLayout(baixo);
    pageGeral->addTab(tabErros, QStringLiteral("LOG de Erros"));
}

void TFrmGerar::montarPaginaEscolha() {
    tabEscolha = new QWidget;
    tabEscolha->setObjectName(QStringLiteral("tabEscolha"));
    auto* titulo = new QLabel(QStringLiteral("Escolha de Arquivos REM (E-Contas) a serem gerados."));
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() + 2);
    titulo->setFont(f);
    auto* lista = new ListaQuatroColunas;
    lista->setObjectName(QStringLiteral("CheckREM"));
    lista->setFlow(QListView::LeftToRight);
    lista->setWrapping(true);
    lista->setResizeMode(QListView::Adjust);
    lista->setUniformItemSizes(true);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    CheckREM = lista;
    auto* nota = new QLabel(
        QStringLiteral("  Mesmo marcando todos os Arquivos o sistema só irá gerar os que forem referentes ao Tipo escolhido."));
    nota->setStyleSheet(QStringLiteral("color: #a00000;"));
    CheckBoxREM = new QCheckBox(QStringLiteral("Marcar/Desmarcar Todos."));
    CheckBoxREM->setObjectName(QStringLiteral("CheckBoxREM"));
    CheckBoxREM->setChecked(true);
    connect(CheckBoxREM, &QCheckBox::clicked, this, [this]() {
        if (m_dm)
            protegido([this] { m_dm->MarcarDesmarcarTodos(); });
    });
    auto* l = new QVBoxLayout(tabEscolha);
    l->addWidget(titulo);
    l->addWidget(CheckREM, 1);
    l->addWidget(nota);
    l->addWidget(CheckBoxREM);
    pageGeral->addTab(tabEscolha, QStringLiteral("Escolha os Arquivos"));
}

void TFrmGerar::montarPaginaSQL() {
    tabSQL = new QWidget;
    tabSQL->setObjectName(QStringLiteral("tabSQL"));
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* l = new QVBoxLayout(tabSQL);
    l->addWidget(Memo1);
    pageGeral->addTab(tabSQL, QStringLiteral("SQL dos Arquivos"));
}

// ------------------------------------------------------------------ opening and closing

void TFrmGerar::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!m_dm)
        protegido([this] { abrir(); });
}

void TFrmGerar::abrir() {
    if (m_dm)
        return;
    TdmGerar::Ambiente a;
    a.conexao = m_amb.conexao;
    a.conexaoPCASP = m_amb.conexaoPCASP;
    a.pastaTabDef = m_amb.pastaTabDef;
    a.pastaLog = m_amb.pastaPrograma;
    a.salvarParametros = [this]() { salvarParametros(); };
    a.geradores = m_amb.geradores.isEmpty() ? geradores() : m_amb.geradores;
    m_dm = std::make_unique<TdmGerar>(*this, a);
    modeloLog->setLog(&m_dm->log());

    pageGeral->setTabVisible(pageGeral->indexOf(tabSQL), false);
    pageGeral->setTabVisible(pageGeral->indexOf(tabErros), false);
    pageGeral->setCurrentWidget(tabGerar);
    if (m_amb.modoDesign)
        pageGeral->setTabVisible(pageGeral->indexOf(tabSQL), true);

    m_dm->lerExercicio();
    m_dm->preencherEntidades();
    CbEnt->setCurrentIndex(CbEnt->count() > 0 ? 0 : -1);
    CbMes->setCurrentIndex(0);

    aplicarParametros(lerParametrosGerar(m_amb.arquivoParametros));
    if (CbMes->currentIndex() < 0)
        CbMes->setCurrentIndex(0);

    // Empty court codes become nulls; a failure here is not the user's concern.
    if (m_amb.conexao) {
        try {
            m_amb.conexao->executar(
                QStringLiteral("update CONPLA_TCE A set A.CODIGO_TCE = null where A.CODIGO_TCE = '' "));
        } catch (...) {
        }
    }

    m_dm->MarcarDesmarcarTodos();
    m_dm->PreencheEscolheArq();
}

void TFrmGerar::closeEvent(QCloseEvent* e) {
    // The run holds the data module on the call stack: the window goes only when it is idle.
    if (m_gerando) {
        e->ignore();
        mensagem(mensagemGerando(), TipoMensagem::Informacao);
        return;
    }
    QWidget::closeEvent(e);
}

QString TFrmGerar::mensagemGerando() {
    return QStringLiteral("Há uma geração de arquivos em andamento.\rAguarde o término ou clique em \"Cancelar\" antes "
                          "de fechar a janela.");
}

// ------------------------------------------------------------------ settings

ParametrosGerar TFrmGerar::parametrosDaTela() const {
    ParametrosGerar p;
    p.caminho = EdPasta->text();
    p.entidade = CbEnt->currentIndex();
    p.referencia = CbMes->currentIndex();
    p.vazio = CheckVazio->isChecked();
    p.ckOrcamento = CkOrcam->isChecked();
    p.ckContabil = CkContab->isChecked();
    p.ckJuridico = CkJurid->isChecked();
    p.ckExecucao = CkExecucao->isChecked();
    return p;
}

void TFrmGerar::aplicarParametros(const ParametrosGerar& p) {
    EdPasta->setText(p.caminho);
    CbEnt->setCurrentIndex(p.entidade >= 0 && p.entidade < CbEnt->count() ? p.entidade : -1);
    CbMes->setCurrentIndex(p.referencia >= 0 && p.referencia < CbMes->count() ? p.referencia : -1);
    CheckVazio->setChecked(p.vazio);
    CkOrcam->setChecked(p.ckOrcamento);
    CkContab->setChecked(p.ckContabil);
    CkJurid->setChecked(p.ckJuridico);
    CkExecucao->setChecked(p.ckExecucao);
}

void TFrmGerar::salvarParametros() { gravarParametrosGerar(m_amb.arquivoParametros, parametrosDaTela()); }

// ------------------------------------------------------------------ commands

void TFrmGerar::gerar() {
    // One run at a time: a press while a run is going does nothing.
    if (!m_dm || m_gerando || m_dm->emExecucao())
        return;
    m_gerando = true;
    try {
        m_dm->botaoGerar();
    } catch (...) {
        m_gerando = false;
        const std::exception_ptr erro = std::current_exception();
        // The run ended on an error: the window goes back to idle, then the error is shown.
        QString texto;
        try {
            std::rethrow_exception(erro);
        } catch (const ErroZomir& e) {
            texto = e.mensagem();
        } catch (...) {
        }
        try {
            m_dm->encerrarAposErro(texto);
        } catch (...) {
        }
        tratarExcecaoGlobal(erro);
        return;
    }
    m_gerando = false;
}

void TFrmGerar::cancelar() {
    if (m_dm && m_dm->emExecucao()) {
        protegido([this] { m_dm->Cancelar(); });
        return;
    }
    if (!m_gerando)
        close();
}

void TFrmGerar::imprimirLOG() {
    if (!m_dm || m_dm->log().vazio()) {
        mensagem(QStringLiteral("Não há registros para Imprimir!!!"), TipoMensagem::Advertencia);
        return;
    }
    DadosEntidade dados;
    if (m_amb.conexao)
        dados = lerDadosEntidade(*m_amb.conexao);
    RelatorioLog(m_dm->log().entradas(), dados).visualizar(this);
}

void TFrmGerar::abrirArquivo(int linha) {
    // Any failure here leaves things as they are: the double click just does nothing.
    try {
        QTreeWidgetItem* item = itemDaLinha(linha);
        if (!item || !m_dm || item->text(0).trimmed().isEmpty())
            return;
        const QString editor = lerValorIni(m_amb.arquivoIniUsuario, QStringLiteral("DRAKE2013"),
                                           QStringLiteral("BLOCO_NOTAS")).trimmed();
        const QString arquivo = m_dm->getCaminho() + item->text(0).trimmed();
        if (editor.isEmpty() || !QFileInfo(editor).isFile() || !QFileInfo(arquivo).isFile())
            return;
        // The editor is the program and the file its one argument: no shell reads either.
        QProcess::startDetached(editor, {arquivo});
    } catch (...) {
    }
}

void TFrmGerar::ordenarLog(int coluna) {
    if (!m_dm)
        return;
    const QString campo = ModeloLog::campoDaColuna(coluna);
    if (campo.isEmpty())
        return;
    m_dm->log().ORDENA_GRID(campo);
    m_dm->log().primeiro();
    logAlterado();
}

void TFrmGerar::cliqueGrupo(Controle) {
    if (m_dm)
        protegido([this] { m_dm->PreencheEscolheArq(); });
}

void TFrmGerar::mostrarCelulaNoMemo() {
    const QModelIndex i = gridLog->currentIndex();
    if (!i.isValid())
        return;
    const QModelIndex fonte = filtroLog->mapToSource(i);
    if (m_dm)
        m_dm->log().setCursor(fonte.row());
    memoLog->setPlainText(modeloLog->textoCelula(fonte.row(), fonte.column()));
}

void TFrmGerar::aplicarFiltroLog() {
    if (!filtroLog)
        return;
    switch (comboFiltro->currentIndex()) {
    case 0: filtroLog->setStatus(FiltroLog::Status::Erros); break;
    case 1: filtroLog->setStatus(FiltroLog::Status::Advertencias); break;
    default: filtroLog->setStatus(FiltroLog::Status::Todos); break;
    }
    filtroLog->setArquivo(comboXML->currentText());
}

bool TFrmGerar::eventFilter(QObject* obj, QEvent* e) {
    if (obj == gridLog && e->type() == QEvent::KeyRelease)
        mostrarCelulaNoMemo();
    return QWidget::eventFilter(obj, e);
}

// ------------------------------------------------------------------ screen operations

QCheckBox* TFrmGerar::caixa(Controle c) const {
    switch (c) {
    case Controle::CkOrcam: return CkOrcam;
    case Controle::CkContab: return CkContab;
    case Controle::CkExecucao: return CkExecucao;
    case Controle::CkJurid: return CkJurid;
    case Controle::ckObras: return ckObras;
    case Controle::CheckVazio: return CheckVazio;
    case Controle::CheckBoxREM: return CheckBoxREM;
    default: return nullptr;
    }
}

QComboBox* TFrmGerar::combo(Controle c) const {
    switch (c) {
    case Controle::CbEnt: return CbEnt;
    case Controle::CbMes: return CbMes;
    case Controle::comboXML: return comboXML;
    default: return nullptr;
    }
}

QTreeWidgetItem* TFrmGerar::itemDaLinha(int linha) const {
    return linha >= 0 && linha < lstArqs->topLevelItemCount() ? lstArqs->topLevelItem(linha) : nullptr;
}

QProgressBar* TFrmGerar::barraDaLinha(int linha) const { return m_barras.value(itemDaLinha(linha), nullptr); }

void TFrmGerar::gerenciaListaArquivos(const QString& op, Controle c) {
    if (op == QLatin1String("LIMPAR") && c == Controle::lstArqs) {
        m_barras.clear();
        lstArqs->clear();
    }
}

void TFrmGerar::gerenciaPanels(const QString& op, Controle c, bool valor) {
    if (op == QLatin1String("ATIVAR") && c == Controle::pnSelecao)
        pnSelecao->setEnabled(valor);
}

void TFrmGerar::gerenciaLabels(const QString& op, Controle c, const QString& valor) {
    if (op != QLatin1String("MUDA_TEXTO"))
        return;
    if (c == Controle::LabContaErros)
        LabContaErros->setText(valor);
    else if (c == Controle::LabErroIgnorado)
        LabErroIgnorado->setText(valor);
}

QVariant TFrmGerar::gerenciaCombos(const QString& op, Controle c, const QVariant& valor) {
    if (c == Controle::EdPasta) {
        if (op == QLatin1String("PEGA_TEXTO"))
            return EdPasta->text();
        if (op == QLatin1String("MUDA_TEXTO") || op == QLatin1String("ADD_ITEM"))
            EdPasta->setText(valor.toString());
        return {};
    }
    QComboBox* cb = combo(c);
    if (!cb)
        return {};
    if (op == QLatin1String("LIMPAR")) {
        cb->clear();
        if (c == Controle::comboXML)
            cb->addItem(QStringLiteral("TODOS"));
    } else if (op == QLatin1String("ADD_ITEM")) {
        cb->addItem(valor.toString());
    } else if (op == QLatin1String("MUDA_INDEX")) {
        const int i = valor.toInt();
        cb->setCurrentIndex(i >= 0 && i < cb->count() ? i : -1);
    } else if (op == QLatin1String("PEGA_INDEX")) {
        return cb->currentIndex();
    } else if (op == QLatin1String("PEGA_TEXTO")) {
        return cb->currentIndex() >= 0 ? cb->currentText() : QString();
    }
    return {};
}

void TFrmGerar::gerenciaPage(const QString& op, Controle c, int indice) {
    if (op != QLatin1String("ATIVAR_ABA"))
        return;
    QWidget* pagina = nullptr;
    if (c == Controle::pageGeral)
        pagina = pageGeral->widget(indice);
    else if (c == Controle::tabErros)
        pagina = tabErros;
    else if (c == Controle::tabSQL)
        pagina = tabSQL;
    if (pagina && pageGeral->isTabVisible(pageGeral->indexOf(pagina)))
        pageGeral->setCurrentWidget(pagina);
}

void TFrmGerar::gerenciaAbas(const QString& op, Controle c, bool valor) {
    if (op != QLatin1String("MOSTRAR"))
        return;
    QWidget* pagina = c == Controle::tabErros ? tabErros : c == Controle::tabSQL ? tabSQL : nullptr;
    if (pagina)
        pageGeral->setTabVisible(pageGeral->indexOf(pagina), valor);
}

QVariant TFrmGerar::gerenciaCheckBox(const QString& op, Controle c) {
    QCheckBox* cb = caixa(c);
    if (!cb)
        return {};
    if (op == QLatin1String("MARCADO?"))
        return cb->isChecked();
    if (op == QLatin1String("CLICK") && m_dm) {
        if (c == Controle::CheckBoxREM)
            m_dm->MarcarDesmarcarTodos();
        else if (c != Controle::CheckVazio)
            m_dm->PreencheEscolheArq();
    }
    return {};
}

QVariant TFrmGerar::gerenciaCheckList(const QString& op, Controle c, const QVariant& valor, const QVariant& valor2) {
    if (c == Controle::CheckREM) {
        if (op == QLatin1String("LIMPAR")) {
            CheckREM->clear();
        } else if (op == QLatin1String("CONTAGEM")) {
            return CheckREM->count();
        } else if (op == QLatin1String("ADD_ITEM")) {
            auto* item = new QListWidgetItem(valor.toString(), CheckREM);
            item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setCheckState(Qt::Unchecked);
        } else if (op == QLatin1String("PEGA_ITEM")) {
            const int i = valor.toInt();
            return i >= 0 && i < CheckREM->count() ? CheckREM->item(i)->text() : QString();
        } else if (op == QLatin1String("PEGA_INDEX")) {
            const QString t = valor.toString();
            for (int i = 0; i < CheckREM->count(); ++i)
                if (CheckREM->item(i)->text().compare(t, Qt::CaseInsensitive) == 0)
                    return i;
            return -1;
        } else if (op == QLatin1String("MARCADO?")) {
            const int i = valor.toInt();
            return i >= 0 && i < CheckREM->count() && CheckREM->item(i)->checkState() == Qt::Checked;
        } else if (op == QLatin1String("MARCAR")) {
            const int i = valor.toInt();
            if (i >= 0 && i < CheckREM->count())
                CheckREM->item(i)->setCheckState(valor2.toBool() ? Qt::Checked : Qt::Unchecked);
        } else if (op == QLatin1String("HABILITAR")) {
            const int i = valor.toInt();
            if (i >= 0 && i < CheckREM->count()) {
                QListWidgetItem* it = CheckREM->item(i);
                it->setFlags(valor2.toBool() ? (it->flags() | Qt::ItemIsEnabled) : (it->flags() & ~Qt::ItemIsEnabled));
            }
        }
        return {};
    }
    if (!m_listasOcultas.contains(c))
        return {};
    QStringList& lista = m_listasOcultas[c];
    if (op == QLatin1String("LIMPAR")) {
        lista.clear();
    } else if (op == QLatin1String("CONTAGEM")) {
        return int(lista.size());
    } else if (op == QLatin1String("ADD_ITEM")) {
        lista << valor.toString();
    } else if (op == QLatin1String("PEGA_ITEM")) {
        const int i = valor.toInt();
        return i >= 0 && i < lista.size() ? lista.at(i) : QString();
    } else if (op == QLatin1String("PEGA_INDEX")) {
        for (int i = 0; i < lista.size(); ++i)
            if (lista.at(i).compare(valor.toString(), Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    } else if (op == QLatin1String("MARCADO?")) {
        return false;
    }
    return {};
}

void TFrmGerar::gerenciaProgressBar(const QString& op, Controle c, int valor) {
    if (c != Controle::p1)
        return;
    if (op == QLatin1String("TOTAL")) {
        p1->setRange(0, qMax(0, valor));
        p1->setValue(0);
    } else if (op == QLatin1String("INCREMENTA")) {
        if (p1->value() >= p1->maximum())
            p1->setMaximum(p1->value() + 1);
        p1->setValue(p1->value() + 1);
    }
}

void TFrmGerar::gerenciaMemo(const QString& op, Controle c, const QString& valor) {
    if (c != Controle::Memo1)
        return;
    if (op == QLatin1String("LIMPAR"))
        Memo1->clear();
    else if (op == QLatin1String("ADD_LINHA"))
        Memo1->appendPlainText(valor);
}

int TFrmGerar::linhaAdicionar(const QString& arquivo, int imagem) {
    auto* item = new QTreeWidgetItem(lstArqs);
    item->setText(0, arquivo);
    item->setIcon(0, Imagens::estado(imagem));
    item->setData(0, Qt::UserRole, imagem);
    item->setData(1, Qt::UserRole, 0);   // sub-items added so far
    lstArqs->scrollToItem(item);
    lstArqs->setCurrentItem(item);
    lstArqs->setFocus();
    return lstArqs->indexOfTopLevelItem(item);
}

void TFrmGerar::linhaSubItem(int linha, const QString& texto) {
    QTreeWidgetItem* item = itemDaLinha(linha);
    if (!item)
        return;
    const int n = item->data(1, Qt::UserRole).toInt();
    const int coluna = 1 + n;
    if (coluna >= lstArqs->columnCount())
        return;
    item->setText(coluna, texto);
    item->setData(1, Qt::UserRole, n + 1);
    if (coluna == 3 || coluna == 4 || coluna == 5)
        item->setTextAlignment(coluna, Qt::AlignRight | Qt::AlignVCenter);
    if (coluna == lstArqs->columnCount() - 1)
        colorirLinha(item);
}

void TFrmGerar::colorirLinha(QTreeWidgetItem* item) {
    const QString status = item->text(lstArqs->columnCount() - 1);
    QBrush fundo;
    if (status.endsWith(QLatin1String("COM ERROS!")))
        fundo = QColor(255, 230, 230);
    else if (status.endsWith(QStringLiteral("COM ADVERTÊNCIA!")))
        fundo = palette().color(QPalette::Button);
    for (int i = 0; i < lstArqs->columnCount(); ++i)
        item->setBackground(i, fundo);
}

void TFrmGerar::linhaImagem(int linha, int imagem) {
    if (QTreeWidgetItem* item = itemDaLinha(linha)) {
        item->setIcon(0, Imagens::estado(imagem));
        item->setData(0, Qt::UserRole, imagem);
    }
}

void TFrmGerar::linhaBarra(int linha, const QString& op, int valor) {
    QTreeWidgetItem* item = itemDaLinha(linha);
    if (!item)
        return;
    QProgressBar* barra = m_barras.value(item, nullptr);
    if (op == QLatin1String("CRIAR")) {
        if (barra)
            return;
        barra = new QProgressBar;
        barra->setObjectName(QStringLiteral("PB"));
        barra->setRange(0, 1);
        barra->setValue(0);
        barra->setTextVisible(true);
        barra->setFixedHeight(16);
        barra->setStyleSheet(QStringLiteral(
            "QProgressBar { border: 1px solid #8a8a8a; border-radius: 2px; background: white; text-align: center; }"
            "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #9be39b, stop:1 #2e9b2e); }"));
        barra->setVisible(false);
        m_barras.insert(item, barra);
        return;
    }
    if (!barra)
        return;
    if (op == QLatin1String("MOSTRAR")) {
        if (!lstArqs->itemWidget(item, ColunaBarra))
            lstArqs->setItemWidget(item, ColunaBarra, barra);   // the list now owns the bar
        barra->setVisible(true);
    } else if (op == QLatin1String("ESCONDER")) {
        barra->setVisible(false);
        if (lstArqs->itemWidget(item, ColunaBarra) == barra) {
            lstArqs->removeItemWidget(item, ColunaBarra);   // deletes the bar
        } else {
            delete barra;
        }
        m_barras.remove(item);
    } else if (op == QLatin1String("TOTAL")) {
        barra->setRange(0, qMax(1, valor));
        barra->setValue(0);
    } else if (op == QLatin1String("INCREMENTA")) {
        if (barra->value() < barra->maximum())
            barra->setValue(barra->value() + 1);
    }
}

int TFrmGerar::mensagem(const QString& texto, TipoMensagem tipo, const QString& titulo) {
    return Dialogos::mostrar(this, texto, tipo, titulo);
}

void TFrmGerar::ProcessMessages() { QCoreApplication::processEvents(); }

void TFrmGerar::escolherPasta() {
    const QString atual = EdPasta->text().trimmed();
    const QString escolhida = escolherDiretorio ? escolherDiretorio(atual.isEmpty() ? QString() : atual) : QString();
    if (escolhida.isEmpty())
        return;
    const QString nativa = QDir::toNativeSeparators(escolhida);
    EdPasta->setText(nativa.endsWith(QDir::separator()) ? nativa : nativa + QDir::separator());
}

void TFrmGerar::cursorNormal() {
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TFrmGerar::navegacaoPrincipal(bool ativa) {
    if (m_amb.navegacao)
        m_amb.navegacao(ativa);
}

void TFrmGerar::logAlterado() {
    if (!m_dm)
        return;
    modeloLog->atualizar();
    if (m_dm->log().vazio()) {
        // a log defined afresh: the file list of the log tab starts over
        const QSignalBlocker bloqueio(comboXML);
        comboXML->clear();
        comboXML->addItem(QStringLiteral("TODOS"));
        memoLog->clear();
        aplicarFiltroLog();
        return;
    }
    const int cursor = m_dm->log().cursor();
    if (cursor >= 0) {
        const QModelIndex i = filtroLog->mapFromSource(modeloLog->index(cursor, gridLog->currentIndex().isValid()
                                                                                    ? gridLog->currentIndex().column()
                                                                                    : ModeloLog::ColArquivo));
        if (i.isValid())
            gridLog->setCurrentIndex(i);
    }
}
