// The generation window's pages: "Gerador de Arquivos E-CONTAS", "LOG de Erros",
// "Escolha os Arquivos" and "SQL dos Arquivos", with their controls and connections.

#include "app/Gerar.h"
#include "app/tela/TelaOuvinte.h"

#include "app/Imagens.h"
#include "app/ModeloLog.h"
#include "app/Protecao.h"
#include "generation/DmGerar.h"
#include "generation/TabelaExecucao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The tick list of "Escolha os Arquivos", laid out in four columns when the window is wide
// enough for every name whole, in fewer otherwise (a name is never cut).
class ListaQuatroColunas : public QListWidget {
public:
    ListaQuatroColunas()
    {
        // room above the first row: its tick and frame are never cut by the list's edge
        setViewportMargins(0, 4, 0, 0);
    }

protected:
    // The base class lays the list out first; the grid is then worked out again because the column
    // width depends on the viewport width. Without this, a wider or narrower window would keep the
    // old number of columns.
    void resizeEvent(QResizeEvent* e) override
    {
        QListWidget::resizeEvent(e);
        ajustarGrade();
    }
    // New items may be longer than any name already in the list, so the widest name is measured
    // again after every insertion.
    void rowsInserted(const QModelIndex& pai, int inicio, int fim) override
    {
        QListWidget::rowsInserted(pai, inicio, fim);
        ajustarGrade();
    }

private:
    // The cell width is the largest of 120 px, the widest name plus its tick box, and a quarter of
    // the usable width. Four columns therefore appear only when a quarter of the width holds the
    // widest name. For example, with util 1000, maior 180 and caixa 40, the width is max(220, 250)
    // = 250, which gives four columns. With util 600 the width is max(220, 150) = 220, and 600 /
    // 220 gives two columns.
    void ajustarGrade()
    {
        // The widths are measured in the list's own font. An empty list leaves maior at 0, so the
        // 120 px floor decides the width.
        int maior = 0;
        for (int i = 0; i < count(); ++i)
            maior = qMax(maior, fontMetrics().horizontalAdvance(item(i)->text()));
        // the tick box and the margins around the text
        const int caixa = style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                          4 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 16;
        // four columns in the width the list has, counting the scroll bar that a long list may
        // still need (a column a few pixels too wide wraps to three)
        const int barra = verticalScrollBar()->isVisible() ? 0 : style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // The scroll bar's width is taken off only while the bar is hidden. When it is visible,
        // the viewport width already excludes it. Reserving it ahead means a bar that appears
        // later does not push a column onto the next row.
        const int util = viewport()->width() - barra - 2 * spacing() - 8;
        const int largura = qMax(qMax(120, maior + caixa), util / 4);
        // The row height is the taller of a text line and the tick box, plus 8 px of padding.
        const int altura = qMax(fontMetrics().height(), style()->pixelMetric(QStyle::PM_IndicatorHeight)) + 8;
        // With left-to-right flow and wrapping, every item fills one cell of this size. The number
        // of columns is the viewport width divided by largura, rounded down.
        setGridSize(QSize(largura, altura));
    }
};

// Adds the native separator unless the path is empty or already ends in either slash. An empty
// path stays empty, so no root folder is made up. For example, "/tmp/E-CONTAS" becomes
// "/tmp/E-CONTAS/", and "C:\\X\\" is kept as it is.
QString comSeparador(const QString& pasta)
{
    if (pasta.isEmpty() || pasta.endsWith(QLatin1Char('\\')) || pasta.endsWith(QLatin1Char('/')))
        return pasta;
    return pasta + QDir::separator();
}

}   // namespace

// ------------------------------------------------------------------ layout

void TFrmGerar::montarPaginaGerar()
{
    // Builds the first tab: the selection panel, the file list, the legend and the bottom bar.
    // Each control is kept in a member that the screen operations (caixa, combo, the gerencia…
    // methods and the linha… methods) reach through a Controle value.
    tabGerar = new QWidget;
    tabGerar->setObjectName(QStringLiteral("tabGerar"));

    // selection panel
    auto* painel = new QFrame;
    painel->setObjectName(QStringLiteral("pnSelecao"));
    painel->setFrameShape(QFrame::StyledPanel);
    // Kept as pnSelecao so that gerenciaPanels can enable or disable the entity, month, folder and
    // group choices together.
    pnSelecao = painel;
    auto* grade = new QGridLayout(painel);

    CbEnt = new QComboBox;
    CbEnt->setObjectName(QStringLiteral("CbEnt"));
    CbEnt->setMinimumWidth(380);
    CbMes = new QComboBox;
    CbMes->setObjectName(QStringLiteral("CbMes"));
    // The months come from mesesReferencia(), and the first entry starts selected.
    CbMes->addItems(mesesReferencia());
    CbMes->setCurrentIndex(0);
    EdPasta = new QLineEdit;
    EdPasta->setObjectName(QStringLiteral("EdPasta"));
#ifdef Q_OS_WIN
    // Windows starts from a fixed folder that already ends in a separator.
    EdPasta->setText(QStringLiteral("C:\\TEMP\\E-CONTAS\\"));
#else
    // Other systems use the temporary folder plus E-CONTAS, with native separators and a trailing
    // separator added by comSeparador.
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
    // The folder label and the folder line span both grid columns.
    grade->addWidget(lblPasta, 2, 0, 1, 2);
    auto* linhaPasta = new QHBoxLayout;
    linhaPasta->addWidget(EdPasta, 1);
    linhaPasta->addWidget(btnAbre);
    grade->addLayout(linhaPasta, 3, 0, 1, 2);

    auto* caixaGrupos = new QGroupBox(QStringLiteral("Selecione o que será gerado"));
    auto* lg = new QHBoxLayout(caixaGrupos);
    // Each group box takes its caption from the gruposExecucao() entry whose controlesGrupo
    // checkbox is c. When no entry matches, the Grupo::Obras caption is used. Each box starts
    // checked, and a click reports the box's Controle to cliqueGrupo.
    auto novaCaixa = [&](Controle c, const char* nome) {
        auto* cb = new QCheckBox(definicaoGrupo([c] {
                                     for (const DefinicaoGrupo& g : gruposExecucao())
                                         if (controlesGrupo(g.grupo).checkbox == c)
                                             return g.grupo;
                                     return Grupo::Obras;
                                 }())
                                     .caption);
        cb->setObjectName(QString::fromLatin1(nome));
        cb->setChecked(true);
        lg->addWidget(cb);
        connect(cb, &QCheckBox::clicked, this, [this, c]() { cliqueGrupo(c); });
        return cb;
    };
    // The order of these calls sets the left-to-right order of the boxes.
    CkOrcam = novaCaixa(Controle::CkOrcam, "CkOrcam");
    CkContab = novaCaixa(Controle::CkContab, "CkContab");
    CkExecucao = novaCaixa(Controle::CkExecucao, "CkExecucao");
    CkJurid = novaCaixa(Controle::CkJurid, "CkJurid");
    ckObras = novaCaixa(Controle::ckObras, "ckObras");
    lg->addStretch(1);
    CheckVazio = new QCheckBox(QStringLiteral("Gerar Arquivos sem Registros"));
    CheckVazio->setObjectName(QStringLiteral("CheckVazio"));
    // CheckVazio and CheckPastasAuto are created but kept hidden. caixa() still returns
    // CheckVazio, so its checked state can be read.
    CheckVazio->setVisible(false);
    CheckPastasAuto = new QCheckBox(QStringLiteral("Pastas Automáticas?"));
    CheckPastasAuto->setObjectName(QStringLiteral("CheckPastasAuto"));
    CheckPastasAuto->setVisible(false);
    lg->addWidget(CheckVazio);
    lg->addWidget(CheckPastasAuto);
    grade->addWidget(caixaGrupos, 4, 0, 1, 2);
    // A 3:1 stretch gives the entity column three quarters of any extra width.
    grade->setColumnStretch(0, 3);
    grade->setColumnStretch(1, 1);

    // file list
    lstArqs = new QTreeWidget;
    lstArqs->setObjectName(QStringLiteral("lstArqs"));
    lstArqs->setRootIsDecorated(false);
    lstArqs->setUniformRowHeights(true);
    lstArqs->setAlternatingRowColors(false);
    lstArqs->setSelectionMode(QAbstractItemView::SingleSelection);
    // There are seven columns, and "Status" heads both column 1 and the last one. linhaSubItem
    // fills the columns from 1 onward in order, and the text in the last column decides the row's
    // colour in colorirLinha.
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
    // The row's top-level index is the same index that linhaAdicionar returns, so abrirArquivo
    // gets the row number the engine knows.
    connect(lstArqs, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item, int) { abrirArquivo(lstArqs->indexOfTopLevelItem(item)); });

    // legend and error counter
    auto* legenda = new QHBoxLayout;
    const QStringList textos = {QStringLiteral("Sendo Preenchido"), QStringLiteral("Gerado com Sucesso"),
                                QStringLiteral("Criado com Erros"), QStringLiteral("Com Advertências"),
                                QStringLiteral("Sem Registros")};
    // Matched to textos by position, five each. The loop below relies on both having the same
    // length.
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
    // Shows "..." until gerenciaLabels sets the count. The text is bold, two points larger than
    // the label font, and red.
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
    // A range of 0 to 0 is Qt's busy state. The bar stays hidden until gerenciaProgressBar sets a
    // total with Op::TOTAL.
    p1->setRange(0, 0);
    p1->setValue(0);
    p1->setVisible(false);
    LabProgressoGeral = new QLabel;
    LabProgressoGeral->setObjectName(QStringLiteral("LabProgressoGeral"));
    LabProgressoGeral->setVisible(false);
    // Once a second the overall line is redrawn with terminou false, so the elapsed time advances
    // even while no kind finishes. The timer starts on Op::TOTAL and stops when
    // mostrarProgressoGeral(true) runs.
    m_tique = new QTimer(this);
    m_tique->setInterval(1000);
    connect(m_tique, &QTimer::timeout, this, [this]() { mostrarProgressoGeral(false); });
    btnGerar = new QPushButton(QStringLiteral("&Gerar Arquivos"));
    btnGerar->setObjectName(QStringLiteral("btnGerar"));
    btnGerar->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    btnGerar->setMinimumHeight(32);
    btnCancelar = new QPushButton(QStringLiteral("Cancela&r"));
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    btnCancelar->setMinimumHeight(32);
    btnVerificar = new QPushButton(QStringLiteral("&Verificar Pasta"));
    btnVerificar->setObjectName(QStringLiteral("btnVerificar"));
    btnVerificar->setToolTip(QStringLiteral("Confere os arquivos .REM da pasta antes do envio ao tribunal: larguras, "
                                            "CR LF, Windows-1252, campos, datas, valores, CPF/CNPJ e competência"));
    btnVerificar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    btnVerificar->setMinimumHeight(32);
    btnAbrirPasta = new QPushButton(QStringLiteral("Abrir &pasta"));
    btnAbrirPasta->setObjectName(QStringLiteral("btnAbrirPasta"));
    btnAbrirPasta->setToolTip(QStringLiteral("Abre a pasta dos arquivos da última geração"));
    btnAbrirPasta->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    btnAbrirPasta->setMinimumHeight(32);
    btnAbrirPasta->setEnabled(false);   // until a run has written a folder
    // The folder, check, compare and choose-folder handlers run inside protegido, while gerar and
    // cancelar are connected directly.
    connect(btnAbrirPasta, &QPushButton::clicked, this, [this]() { protegido([this] { abrirPasta(); }); });
    connect(btnVerificar, &QPushButton::clicked, this, [this]() { protegido([this] { verificarPasta(); }); });
    btnComparar = new QPushButton(QStringLiteral("Comparar com…"));
    btnComparar->setObjectName(QStringLiteral("btnComparar"));
    btnComparar->setToolTip(QStringLiteral("Compara os arquivos que acabaram de ser gerados com os de outra pasta (a "
                                           "remessa enviada): registros incluídos, excluídos e alterados"));
    btnComparar->setMinimumHeight(32);
    // Starts disabled, like btnAbrirPasta.
    btnComparar->setEnabled(false);
    connect(btnComparar, &QPushButton::clicked, this, [this]() { protegido([this] { compararCom(); }); });
    connect(btnGerar, &QPushButton::clicked, this, [this]() { gerar(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this]() { cancelar(); });
    connect(btnAbre, &QToolButton::clicked, this, [this]() { protegido([this] { escolherPasta(); }); });
    auto* barra = new QHBoxLayout;
    barra->addWidget(p1, 1);
    barra->addWidget(LabProgressoGeral);
    // p1 was hidden above, so this stretch factor is 1. It pushes the buttons to the right while
    // the bar is not shown.
    barra->addStretch(p1->isVisible() ? 0 : 1);
    barra->addWidget(btnAbrirPasta);
    barra->addWidget(btnVerificar);
    barra->addWidget(btnComparar);
    barra->addWidget(btnGerar);
    barra->addWidget(btnCancelar);

    // The file list gets stretch 1 and takes all the extra height. The panel, legend and bar keep
    // their natural heights.
    auto* l = new QVBoxLayout(tabGerar);
    l->addWidget(pnSelecao);
    l->addWidget(lstArqs, 1);
    l->addLayout(legenda);
    l->addLayout(barra);
    pageGeral->addTab(tabGerar, QStringLiteral("Gerador de Arquivos E-CONTAS"));
}

void TFrmGerar::montarPaginaLog()
{
    // Builds the log tab: a filter and file choice at the top, the log grid, a memo for the
    // selected cell, and a path label with a print button.
    tabErros = new QWidget;
    tabErros->setObjectName(QStringLiteral("tabErros"));

    comboFiltro = new QComboBox;
    comboFiltro->setObjectName(QStringLiteral("comboFiltro"));
    // Four filter entries, the last one empty. Index 2 ("Erros e Advertências") is chosen before
    // the signals are connected, so the initial choice does not call aplicarFiltroLog.
    comboFiltro->addItems(
        {QStringLiteral("Erros"), QStringLiteral("Advertências"), QStringLiteral("Erros e Advertências"), QString()});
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

    // The grid shows the filter proxy, not modeloLog. Grid indices are therefore proxy indices,
    // and logAlterado maps the log's row through mapFromSource.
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
    // The view does not sort by itself. A header click goes to ordenarLog below.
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
    // A click copies the cell's content into memoLog, where long descriptions can be read whole.
    connect(gridLog, &QTableView::clicked, this, [this]() { mostrarCelulaNoMemo(); });
    // The window's event filter also sees the grid's events.
    gridLog->installEventFilter(this);

    memoLog = new QPlainTextEdit;
    memoLog->setObjectName(QStringLiteral("memoLog"));
    memoLog->setReadOnly(true);
    // The memo's height is capped at 90 px so that the grid keeps most of the tab.
    memoLog->setMaximumHeight(90);

    btnImprimir = new QPushButton(QStringLiteral("Imprimir"));
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnImprimir->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    connect(btnImprimir, &QPushButton::clicked, this, [this]() { protegido([this] { imprimirLOG(); }); });
    LabCaminhoLog = new QLabel;
    LabCaminhoLog->setObjectName(QStringLiteral("LabCaminhoLog"));
    // The log path can be selected and copied with the mouse, but not edited.
    LabCaminhoLog->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(LabCaminhoLog, 1);
    baixo->addWidget(btnImprimir);

    auto* l = new QVBoxLayout(tabErros);
    l->addLayout(topo);
    l->addWidget(gridLog, 1);
    l->addWidget(memoLog);
    l->addLayout(baixo);
    pageGeral->addTab(tabErros, QStringLiteral("LOG de Erros"));
}

void TFrmGerar::montarPaginaEscolha()
{
    // Builds the tab with the REM file choices and a "check all" box.
    tabEscolha = new QWidget;
    tabEscolha->setObjectName(QStringLiteral("tabEscolha"));
    auto* titulo = new QLabel(QStringLiteral("Escolha de Arquivos REM (E-Contas) a serem gerados."));
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() + 2);
    titulo->setFont(f);
    // Left-to-right flow with wrapping and Adjust turns the list into a grid that is laid out
    // again on resize. ListaQuatroColunas sets the cell size for that grid.
    auto* lista = new ListaQuatroColunas;
    lista->setObjectName(QStringLiteral("CheckREM"));
    lista->setFlow(QListView::LeftToRight);
    lista->setWrapping(true);
    lista->setResizeMode(QListView::Adjust);
    lista->setUniformItemSizes(false);   // each name at its own width: the longest is never cut
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    CheckREM = lista;
    auto* nota = new QLabel(QStringLiteral(
        "  Mesmo marcando todos os Arquivos o sistema só irá gerar os que forem referentes ao Tipo escolhido."));
    nota->setStyleSheet(QStringLiteral("color: #a00000;"));
    CheckBoxREM = new QCheckBox(QStringLiteral("Marcar/Desmarcar Todos."));
    CheckBoxREM->setObjectName(QStringLiteral("CheckBoxREM"));
    // Starts checked. A click runs MarcarDesmarcarTodos only once m_dm exists; before that, it
    // only toggles the box.
    CheckBoxREM->setChecked(true);
    connect(CheckBoxREM, &QCheckBox::clicked, this, [this]() {
        if (m_dm)
            protegido([this] { MarcarDesmarcarTodos(*this); });
    });
    auto* l = new QVBoxLayout(tabEscolha);
    l->addWidget(titulo);
    l->addWidget(CheckREM, 1);
    l->addWidget(nota);
    l->addWidget(CheckBoxREM);
    pageGeral->addTab(tabEscolha, QStringLiteral("Escolha os Arquivos"));
}

void TFrmGerar::montarPaginaSQL()
{
    // A read-only, unwrapped, fixed-width view of the lines that gerenciaMemo adds to Memo1. These
    // include the notes written by kindSemGerador.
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
