/*
 * Builds the entities window in two stages. The constructor lays out the title strip, an empty
 * body and the OK and Voltar buttons; the first show creates the data module over the connection
 * and an editable grid. Edits stay in the list until OK hands them to botaoOK, and closing asks
 * about any that were not applied.
 */
#include "reference/FrmEntidade.h"

#include "reference/Grade.h"
#include "reference/dados/DmEntidade.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

TFrmEntidade::TFrmEntidade(Conexao* conexao, QWidget* parent) : QDialog(parent), m_conexao(conexao)
{
    configurarJanela(*this, QStringLiteral("FrmEntidade"), QStringLiteral("Entidades"), QStringLiteral("Verdana"),
                     QSize(531, 340), true);

    m_corpo = new QWidget(this);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    pnTitulo = new FaixaTitulo(QStringLiteral("  Relacionamento de Unidades Orçamentárias por Entidade"),
                               QColor(0x00, 0x80, 0x80), QColor(0x00, 0x40, 0x40), this);
    raiz->addWidget(pnTitulo);
    auto* lg = new QVBoxLayout(m_corpo);
    lg->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(m_corpo, 1);

    auto* rodape = new QHBoxLayout;
    rodape->setContentsMargins(8, 6, 8, 6);
    rodape->addStretch(1);
    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setAutoDefault(false);
    btnVoltar = new QPushButton(QStringLiteral("&Voltar"), this);
    btnVoltar->setObjectName(QStringLiteral("btnVoltar"));
    btnVoltar->setAutoDefault(false);
    rodape->addWidget(btnOK);
    rodape->addWidget(btnVoltar);
    raiz->addLayout(rodape);

    connect(btnOK, &QPushButton::clicked, this, [this]() { btnOKClick(); });
    connect(btnVoltar, &QPushButton::clicked, this, &QDialog::reject);
}

// Deleting the grid before m_dm lets its model detach from the list while the list still exists.
TFrmEntidade::~TFrmEntidade()
{
    // the grid's model reads the data module: the grid goes first
    delete DBGrid1;
    DBGrid1 = nullptr;
}

void TFrmEntidade::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A null m_dm marks the first show, so the window's contents are built only once.
    if (!m_dm)
        FormShow();
}

void TFrmEntidade::FormShow()
{
    m_dm = std::make_unique<TdmEntidade>(m_conexao);
    // The third column is the only editable one. Its editor accepts at most kTamanhoUnidade
    // characters, a limit applied by the grid's painter.
    DBGrid1 = new GradeReferencia(
        m_dm->cdsEntidade,
        {{QStringLiteral("EMPRESA"), QStringLiteral("Empresa"), 58},
         {QStringLiteral("NOME"), QStringLiteral("Descrição da Unidade"), 336},
         {QStringLiteral("CODLO_TCE"), QStringLiteral("Unid. Orç. Padrão"), 105, TdmEntidade::kTamanhoUnidade, true}},
        QColor(0xEF, 0xEF, 0xE6), QColor(0xF7, 0xF7, 0xEF), QColor(0xF7, 0xDE, 0x9C), m_corpo);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed starts editing as soon as the user types in the current cell.
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    DBGrid1->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section { background: #2F6F6F; color: white; font-family: Tahoma; font-weight: bold; }"
        "QHeaderView::section:first { background: #FFFFC0; color: #2F6F6F; }"));
    m_corpo->layout()->addWidget(DBGrid1);
    m_dm->iniciaForm();
    // Placing the cursor on column 2 lets the user type the first row's unit code at once. On an
    // empty list the call does nothing.
    DBGrid1->irPara(0, 2);
    DBGrid1->setFocus();
}

void TFrmEntidade::reject()
{
    if (m_dm && m_dm->cdsEntidade.ativo()) {
        // an edit in progress counts as a pending change
        DBGrid1->confirmarEdicao();
        // The count is read after the open edit was posted, so that edit is included in it.
        if (!podeFecharComPendentes(m_dm->cdsEntidade.ChangeCount(), QStringLiteral("Entidades"),
                                    [this] { return m_dm->botaoOK(); }))
            return;
    }
    QDialog::reject();
}

void TFrmEntidade::btnOKClick()
{
    if (!m_dm)
        return;
    // an edit in progress is posted first
    DBGrid1->confirmarEdicao();
    // The focus returns to the grid after its editor is closed.
    DBGrid1->setFocus();
    m_dm->botaoOK();
}
