/*
 * Builds the court revenue lookup. Its data module and grid are created in the constructor,
 * because the caller fills the rows through preencher before exec. Typing in Edit1 refilters the
 * list and moves to its first row. Enter on the grid, or a double click on a row, accepts the
 * dialog, and the caller then reads receitaEscolhida.
 */
#include "reference/FrmPesqRec.h"

#include "reference/Grade.h"
#include "reference/dados/DmPesqRec.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// m_dm is built in the initializer, before the body runs, because the grid binds to its
// CdsReceitaTCE.
Tfrm_pesq_rec::Tfrm_pesq_rec(QWidget* parent) : QDialog(parent), m_dm(std::make_unique<TdmPesqRec>())
{
    configurarJanela(*this, QStringLiteral("frm_pesq_rec"), QStringLiteral("Pesquisa da Receita do TCE"),
                     QStringLiteral("Tahoma"), QSize(788, 371), true);
    // The teal window background sits behind the search panel and the footer, where the labels are
    // drawn in white.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x00, 0x80, 0x80));
    setPalette(pal);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);
    raiz->setSpacing(4);
    pnTitulo = new FaixaTitulo(QStringLiteral("Selecione uma Rúbricas de Receita do TCE."), QColor(0x53, 0xA6, 0xA7),
                               Qt::black, this);
    raiz->addWidget(pnTitulo);

    auto* busca = new QWidget(this);
    busca->setObjectName(QStringLiteral("pnBusca"));
    auto* lb = new QVBoxLayout(busca);
    lb->setContentsMargins(6, 4, 6, 4);
    lblLocalizar = new QLabel(QStringLiteral("Localizar pelo código da Rúbrica ou Descrição"), busca);
    lblLocalizar->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    Edit1 = new QLineEdit(busca);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(150);
    lb->addWidget(lblLocalizar);
    lb->addWidget(Edit1);
    raiz->addWidget(busca);

    DBREC = new GradeReferencia(m_dm->CdsReceitaTCE,
                                {{QStringLiteral("RECEITA"), QStringLiteral("Receita TCE"), 110},
                                 {QStringLiteral("NOME"), QStringLiteral("Descrição"), 441},
                                 {QStringLiteral("NIVEL"), QStringLiteral("Nível"), 50},
                                 {QStringLiteral("REC_SUPERIOR"), QStringLiteral("Receita Superior"), 110}},
                                QColor(0xDA, 0xDA, 0xC5), QColor(0xF9, 0xF9, 0xF7), QColor(0xFF, 0xB6, 0x6C), this);
    DBREC->setObjectName(QStringLiteral("DBREC"));
    DBREC->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBREC->setSelectionMode(QAbstractItemView::SingleSelection);
    DBREC->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBREC->installEventFilter(this);
    raiz->addWidget(DBREC, 1);

    lblRodape =
        new QLabel(QStringLiteral("Selecione a grade e tecle: ESC - Sair / ENTER ou DUPLO CLICK - Confirmar."), this);
    lblRodape->setObjectName(QStringLiteral("lblRodape"));
    QFont fr(QStringLiteral("Tahoma"));
    fr.setPointSize(7);
    lblRodape->setFont(fr);
    lblRodape->setStyleSheet(QStringLiteral("color: white;"));
    raiz->addWidget(lblRodape);

    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString& t) { Edit1Change(t); });
    // A double click on empty grid space gives an invalid index and does not accept the dialog.
    connect(DBREC, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            accept();
    });
    connect(DBREC->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        // The clicked section's index selects the column's field for ordering, and the cursor goes
        // back to the first row.
        m_dm->CdsReceitaTCE.setOrdem(DBREC->modelo()->colunas()[size_t(coluna)].campo);
        DBREC->irPara(0);
    });
}

// The grid goes before the m_dm member, so its model detaches while the list still exists.
Tfrm_pesq_rec::~Tfrm_pesq_rec()
{
    delete DBREC;
    DBREC = nullptr;
}

void Tfrm_pesq_rec::preencher(const std::vector<QStringList>& linhas, const QString& ordem)
{
    // The steps run in this order: fill, then order, then filter with the box's current text, so a
    // search preset by the caller applies to the new rows. An empty ordem keeps the list's current
    // order.
    m_dm->preencher(linhas);
    if (!ordem.isEmpty())
        m_dm->CdsReceitaTCE.setOrdem(ordem);
    m_dm->filtrar(Edit1->text());
    DBREC->irPara(0, 0);
}

void Tfrm_pesq_rec::Edit1Change(const QString& texto)
{
    m_dm->filtrar(texto);
    // The cursor moves to the first matching row; when nothing matches, irPara does nothing.
    DBREC->irPara(0, 0);
}

QString Tfrm_pesq_rec::receitaEscolhida() const
{
    const int linha = DBREC->linhaAtual();
    // The row is checked against the filtered list's count. No row, or a row beyond the list,
    // gives an empty string, which the caller treats as no choice.
    if (linha < 0 || linha >= m_dm->CdsReceitaTCE.recordCount())
        return {};
    return m_dm->CdsReceitaTCE.valor(linha, QStringLiteral("RECEITA"));
}

bool Tfrm_pesq_rec::eventFilter(QObject* o, QEvent* e)
{
    if (o == DBREC && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Enter accepts only when the grid has a current row; otherwise the key goes on to the
        // dialog.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && DBREC->linhaAtual() >= 0) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void Tfrm_pesq_rec::keyPressEvent(QKeyEvent* e)
{
    // Enter in the search box does not close the window; Esc closes it without a result.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // The key is marked handled and is not passed to QDialog's handling of Enter.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}
