/*
 * Builds the revenue settings window in two stages. The constructor lays out the title strip, an
 * empty body and the button row; the data module and its grid are only created on the first show.
 * F3 and Delete reach the commands through an event filter on the grid, and the buttons reach them
 * through lambdas. Each command first checks that the data module exists, and those that read rows
 * also check that its list is open. Every way of closing goes through reject, which offers to save
 * pending changes through the shared prompt.
 */
#include "reference/FrmConfigREC.h"

#include "reference/FrmPesqRec.h"
#include "reference/Grade.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The environment is copied into a member because the data module is built from it later, in
// FormShow, not here.
TFrmConfigREC::TFrmConfigREC(const AmbienteConfigREC& ambiente, QWidget* parent) : QDialog(parent), m_amb(ambiente)
{
    configurarJanela(*this, QStringLiteral("FrmConfigREC"), QStringLiteral("Configurar Receitas (TAVO x TCE)"),
                     QStringLiteral("Tahoma"), QSize(898, 516), false);

    // Zero margins and spacing put the strip, body, help line and footer edge to edge. Stretch 1
    // on the body makes it the only part that grows with the window.
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    pnTitulo =
        new FaixaTitulo(QStringLiteral("Configurar Receitas (TAVO x TCE)"), QColor(0x53, 0xA6, 0xA7), Qt::black, this);
    raiz->addWidget(pnTitulo);
    // The body's layout stays empty until FormShow adds the grid to it.
    m_corpo = new QWidget(this);
    auto* lg = new QVBoxLayout(m_corpo);
    lg->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(m_corpo, 1);

    lblAjuda = new QLabel(QStringLiteral("     F3 - Pesquisa uma Conta de Receita do TCE. / DELETE - Apaga o Código da "
                                         "Receita do TCE selecionada."),
                          this);
    lblAjuda->setObjectName(QStringLiteral("lblAjuda"));
    lblAjuda->setStyleSheet(QStringLiteral("color: #008080; font-weight: bold; padding: 3px;"));
    raiz->addWidget(lblAjuda);

    auto* rodape = new QHBoxLayout;
    rodape->setContentsMargins(8, 6, 8, 6);
    btnAutomatico = new QPushButton(QStringLiteral("Fazer Relacionamento Automático"), this);
    btnAutomatico->setObjectName(QStringLiteral("btnAutomatico"));
    BtnImportar = new QPushButton(QStringLiteral("Importar Relacionamento"), this);
    BtnImportar->setObjectName(QStringLiteral("BtnImportar"));
    BtnExportar = new QPushButton(QStringLiteral("Exportar Relacionamento"), this);
    BtnExportar->setObjectName(QStringLiteral("BtnExportar"));
    BtnConfirma = new QPushButton(QStringLiteral("Confirmar"), this);
    BtnConfirma->setObjectName(QStringLiteral("BtnConfirma"));
    BtnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    // With auto-default off, Enter pressed in the grid does not press a focused button on the
    // dialog's behalf.
    for (QPushButton* b : {btnAutomatico, BtnImportar, BtnExportar, BtnConfirma, BtnFechar})
        b->setAutoDefault(false);
    // The window itself offers neither import nor export (the command line does).
    BtnImportar->setVisible(false);
    BtnExportar->setVisible(false);
    rodape->addWidget(btnAutomatico);
    rodape->addWidget(BtnImportar);
    rodape->addWidget(BtnExportar);
    rodape->addStretch(1);
    rodape->addWidget(BtnConfirma);
    rodape->addWidget(BtnFechar);
    raiz->addLayout(rodape);

    connect(btnAutomatico, &QPushButton::clicked, this, [this]() { btnAutomaticoClick(); });
    connect(BtnConfirma, &QPushButton::clicked, this, [this]() { BtnConfirmaClick(); });
    // Fechar goes straight to reject, the same path as Escape and the close box, so the
    // pending-changes check lives in one place.
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnExportar, &QPushButton::clicked, this, [this]() { BtnExportarClick(); });
    connect(BtnImportar, &QPushButton::clicked, this, [this]() { BtnImportarClick(); });
}

// The grid is deleted here, before the m_dm member is destroyed. Its model holds a reference to
// the data module's list and clears that list's callback in its own destructor, so the list must
// still exist at that point.
TFrmConfigREC::~TFrmConfigREC()
{
    delete DbgFichas;
    DbgFichas = nullptr;
}

void TFrmConfigREC::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A null m_dm marks the first show, so hiding and showing the window again does not build a
    // second grid.
    if (!m_dm)
        FormShow();
}

void TFrmConfigREC::FormShow()
{
    // The data module must exist before the grid, which binds to its CdsConfigRec by reference.
    m_dm = std::make_unique<TdmConfigREC>(m_amb);
    // The widths give 105 + 98 + 580 + 60 = 843 pixels before the last column stretches. The
    // colours are the odd-record, even-record and selected backgrounds.
    DbgFichas =
        new GradeReferencia(m_dm->CdsConfigRec,
                            {{QStringLiteral("COD_TCE"), QStringLiteral("Receita TCE"), 105},
                             {QStringLiteral("CODRE"), QStringLiteral("Código Receita"), 98},
                             {QStringLiteral("nomre"), QStringLiteral("Descrição da Receita"), 580},
                             {QStringLiteral("FICHA"), QStringLiteral("Ficha"), 60}},
                            QColor(0xDA, 0xDA, 0xC5), QColor(0xF9, 0xF9, 0xF7), QColor(0xFF, 0xB6, 0x6C), m_corpo);
    DbgFichas->setObjectName(QStringLiteral("DbgFichas"));
    // The grid is read-only with whole-row selection, so a row's code changes only through F3,
    // Delete or the automatic button.
    DbgFichas->setSelectionBehavior(QAbstractItemView::SelectRows);
    DbgFichas->setSelectionMode(QAbstractItemView::SingleSelection);
    DbgFichas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The filter sees F3 and Delete before the table view's own key handling does.
    DbgFichas->installEventFilter(this);
    connect(DbgFichas->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int coluna) { DbgFichasTitleClick(coluna); });
    m_corpo->layout()->addWidget(DbgFichas);
    DbgFichas->setFocus();
    // A reference file that cannot be loaded leaves the list closed (the grid empty); the error
    // goes on to the global handler.
    m_dm->iniciaForm();
    // When the list has no rows, this call does nothing, because irPara ignores a row outside the
    // model.
    DbgFichas->irPara(0, 0);
}

bool TFrmConfigREC::eventFilter(QObject* o, QEvent* e)
{
    // Other keys, and events for other objects, fall through to the dialog's own filter.
    if (o == DbgFichas && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F3) {
            pesquisar();
            return true;
        }
        if (k->key() == Qt::Key_Delete) {
            apagar();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFrmConfigREC::reject()
{
    // The prompt appears only when the list is open, so a list that failed to load closes without
    // asking. The save lambda returns botaoConfirmar's result, so a failed save keeps the window
    // open.
    if (m_dm && m_dm->CdsConfigRec.ativo() &&
        !podeFecharComPendentes(m_dm->CdsConfigRec.ChangeCount(), QStringLiteral("Configurar Receitas"),
                                [this] { return m_dm->botaoConfirmar(); }))
        return;
    QDialog::reject();
}

void TFrmConfigREC::btnAutomaticoClick()
{
    if (!m_dm)
        return;
    m_dm->botaoAutomatico();
}

void TFrmConfigREC::BtnConfirmaClick()
{
    if (m_dm)
        m_dm->botaoConfirmar();
}

void TFrmConfigREC::pesquisar()
{
    if (!m_dm || !m_dm->CdsConfigRec.ativo())
        return;
    const int linha = DbgFichas->linhaAtual();
    // linhaAtual gives -1 when the grid has no current cell, and the lookup needs a row to fill.
    if (linha < 0)
        return;
    const TdmConfigREC::ListaPesquisa lista = m_dm->listaPesquisa(linha);
    Tfrm_pesq_rec pesquisa(this);
    // The search text is set before the rows are filled. preencher then filters with the box's
    // text, so the lookup opens already narrowed to it.
    if (!lista.busca.isEmpty())
        pesquisa.Edit1->setText(lista.busca);
    pesquisa.preencher(lista.linhas, QStringLiteral("RECEITA"));
    if (pesquisa.exec() != QDialog::Accepted)
        return;
    const QString receita = pesquisa.receitaEscolhida();
    // A cancelled lookup, or one with no current row, leaves the row unchanged.
    if (receita.isEmpty())
        return;
    m_dm->aplicarPesquisa(linha, receita);
    // With the column argument omitted, the cursor returns to the same row and keeps its current
    // column.
    DbgFichas->irPara(linha);
}

void TFrmConfigREC::apagar()
{
    if (m_dm && m_dm->CdsConfigRec.ativo())
        m_dm->apagarCodigo(DbgFichas->linhaAtual());
}

void TFrmConfigREC::DbgFichasTitleClick(int coluna)
{
    if (!m_dm || !m_dm->CdsConfigRec.ativo())
        return;
    // The clicked section's index selects that column's field. The cursor then returns to the
    // first row, because the old row number would now point at another record.
    m_dm->CdsConfigRec.setOrdem(DbgFichas->modelo()->colunas()[size_t(coluna)].campo);
    DbgFichas->irPara(0);
}

void TFrmConfigREC::BtnExportarClick()
{
    if (!m_dm)
        return;
    QFileDialog d(this, QStringLiteral("Salvando Arquivo XML"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    // The default suffix appends .xml to a name typed without an extension.
    d.setDefaultSuffix(QStringLiteral("xml"));
    d.setNameFilter(QStringLiteral("Arquivo XML (*.xml)"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    const QString caminho = d.selectedFiles().first();
    // Nothing is written when the chosen file's folder does not exist.
    if (QFileInfo(caminho).absoluteDir().exists())
        m_dm->botaoExportar(caminho);
}

void TFrmConfigREC::BtnImportarClick()
{
    if (!m_dm)
        return;
    const QString caminho =
        QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("*.xml (*.xml *.XML);;*.* (*)"));
    // Only an existing regular file is imported; a cancelled dialog gives an empty path.
    if (!caminho.isEmpty() && QFileInfo(caminho).isFile())
        m_dm->botaoImportar(caminho);
}
