/*
 * Holds the pieces shared by the reference windows. GradeReferencia owns a ModeloConjunto and a
 * PintorLinhas. The model reads and writes the ConjuntoAlteravel by field name and sets the list's
 * aoMudar callback, so any change to the list refreshes the view. The list must outlive the model,
 * which keeps a reference to it and clears the callback when destroyed. podeFecharComPendentes is
 * the close-time prompt that the windows' reject methods use.
 */
#include "reference/Grade.h"

#include "database/Avisos.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>

void configurarJanela(QDialog& janela, const QString& nome, const QString& titulo, const QString& fonte, QSize tamanho,
                      bool soMenuDoSistema)
{
    janela.setObjectName(nome);
    janela.setWindowTitle(titulo);
    // Without this flag, the dialog keeps the platform's default title-bar buttons.
    if (soMenuDoSistema)
        janela.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint);
    QFont f(fonte);
    f.setPointSize(8);
    janela.setFont(f);
    janela.resize(tamanho);
}

FaixaTitulo::FaixaTitulo(const QString& texto, QColor de, QColor ate, QWidget* parent)
    : QWidget(parent), m_texto(texto), m_de(de), m_ate(ate)
{
    setObjectName(QStringLiteral("pnTitulo"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(11);
    f.setBold(true);
    setFont(f);
    // The height is the font's line height plus 7 pixels above and 7 below the caption.
    setFixedHeight(QFontMetrics(f).height() + 14);
}

void FaixaTitulo::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The gradient runs from m_de at the left edge to m_ate at the right edge.
    QLinearGradient g(0, 0, width(), 0);
    g.setColorAt(0, m_de);
    g.setColorAt(1, m_ate);
    p.fillRect(rect(), g);
    p.setPen(Qt::white);
    p.setFont(font());
    p.drawText(rect().adjusted(6, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter, m_texto);
}

ModeloConjunto::ModeloConjunto(ConjuntoAlteravel& conjunto, std::vector<ColunaGrade> colunas, QObject* parent)
    : QAbstractTableModel(parent), m_conjunto(conjunto), m_colunas(std::move(colunas))
{
    // m_linhas caches the row count, so atualizar can tell a change in count from a change in
    // values alone.
    m_linhas = m_conjunto.recordCount();
    // Assigning the callback replaces any that the list held, so the last model built over a list
    // is the one it notifies.
    m_conjunto.aoMudar = [this]() { atualizar(); };
}

ModeloConjunto::~ModeloConjunto()
{
    // The callback is cleared so the list does not call into a destroyed model.
    m_conjunto.aoMudar = {};
}

void ModeloConjunto::atualizar()
{
    const int linhas = m_conjunto.recordCount();
    // A change in count resets the whole model. With the same count, for example 10 rows after a
    // reorder, the view repaints cells (0,0) through (9, last column). An empty list with an
    // unchanged count emits nothing.
    if (linhas != m_linhas) {
        beginResetModel();
        m_linhas = linhas;
        endResetModel();
    } else if (linhas > 0) {
        emit dataChanged(index(0, 0), index(linhas - 1, columnCount() - 1));
    }
}

int ModeloConjunto::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_linhas;
}

int ModeloConjunto::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_colunas.size());
}

QVariant ModeloConjunto::data(const QModelIndex& index, int role) const
{
    // Rows beyond the list's current count return nothing, in case the list shrank before
    // atualizar ran.
    if (!index.isValid() || index.row() >= m_conjunto.recordCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_conjunto.valor(index.row(), m_colunas[size_t(index.column())].campo);
    return {};
}

bool ModeloConjunto::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only the edit role on a column marked editable is stored, and the value is written to the
    // list as text.
    if (!index.isValid() || role != Qt::EditRole || !m_colunas[size_t(index.column())].editavel)
        return false;
    m_conjunto.setValor(index.row(), m_colunas[size_t(index.column())].campo, value.toString());
    return true;
}

Qt::ItemFlags ModeloConjunto::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && m_colunas[size_t(index.column())].editavel)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant ModeloConjunto::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnCount())
        return m_colunas[size_t(section)].titulo;
    return QAbstractTableModel::headerData(section, orientation, role);
}

PintorLinhas::PintorLinhas(QColor impar, QColor par, QColor selecionada, QObject* parent)
    : QStyledItemDelegate(parent), m_impar(impar), m_par(par), m_selecionada(selecionada)
{
}

QColor PintorLinhas::corDe(int registro, bool selecionada) const
{
    if (selecionada)
        return m_selecionada;
    // Record numbers start at 1, so row 0 is record 1 and gets the odd colour.
    return registro % 2 == 1 ? m_impar : m_par;
}

void PintorLinhas::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // A cell that has focus gets the selected colour even when it is not selected.
    const bool selecionada = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    p->fillRect(option.rect, corDe(index.row() + 1, selecionada));
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    // Clearing these states, the background brush and the text colours keeps the style from
    // drawing its own highlight or light text over the fill above.
    o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    o.backgroundBrush = Qt::NoBrush;
    o.palette.setColor(QPalette::Text, Qt::black);
    o.palette.setColor(QPalette::HighlightedText, Qt::black);
    QStyledItemDelegate::paint(p, o, index);
}

QWidget* PintorLinhas::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
    const auto* modelo = qobject_cast<const ModeloConjunto*>(index.model());
    if (auto* e = qobject_cast<QLineEdit*>(w); e && modelo) {
        const int tamanho = modelo->colunas()[size_t(index.column())].tamanho;
        // Only text-line editors are limited, and a size of 0 leaves them unlimited.
        if (tamanho > 0)
            e->setMaxLength(tamanho);
    }
    return w;
}

GradeReferencia::GradeReferencia(ConjuntoAlteravel& conjunto, std::vector<ColunaGrade> colunas, QColor impar,
                                 QColor par, QColor selecionada, QWidget* parent)
    : QTableView(parent)
{
    m_modelo = new ModeloConjunto(conjunto, std::move(colunas), this);
    m_pintor = new PintorLinhas(impar, par, selecionada, this);
    setModel(m_modelo);
    setItemDelegate(m_pintor);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 6);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setHighlightSections(false);
    QFont ft = horizontalHeader()->font();
    ft.setBold(true);
    horizontalHeader()->setFont(ft);
    const auto& cols = m_modelo->colunas();
    // Columns with a width of 0 keep the default width, and the last section stretches in every
    // case.
    for (int c = 0; c < int(cols.size()); ++c) {
        if (cols[size_t(c)].largura > 0)
            setColumnWidth(c, cols[size_t(c)].largura);
    }
    horizontalHeader()->setStretchLastSection(true);
}

int GradeReferencia::linhaAtual() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void GradeReferencia::irPara(int linha, int coluna)
{
    if (linha < 0 || linha >= m_modelo->rowCount())
        return;
    // A negative coluna keeps the current column, or uses column 0 when there is no current cell.
    // A row outside the model is ignored, so irPara(0) on an empty list is harmless.
    const int c = coluna >= 0 ? coluna : qMax(0, currentIndex().column());
    setCurrentIndex(m_modelo->index(linha, c));
}

QString GradeReferencia::texto(int linha, int coluna) const
{
    return m_modelo->data(m_modelo->index(linha, coluna), Qt::DisplayRole).toString();
}

void GradeReferencia::confirmarEdicao()
{
    // Outside the editing state there is no editor to post. commitData writes the editor's text
    // through setData, and NoHint closes the editor without moving to another cell.
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool podeFecharComPendentes(int pendentes, const QString& titulo, const std::function<bool()>& salvar)
{
    // With nothing pending, the window closes without asking.
    if (pendentes <= 0)
        return true;
    // For example, 3 pending changes give "Há 3 alterações que não foram gravadas." followed by
    // the question on a new line.
    const QString texto = (pendentes == 1 ? QStringLiteral("Há 1 alteração que não foi gravada.")
                                          : QStringLiteral("Há %1 alterações que não foram gravadas.").arg(pendentes)) +
                          QStringLiteral("\rSalvar antes de fechar, descartar as alterações ou voltar à janela?");
    // Salvar returns salvar's result, Descartar allows the close, and Voltar falls through to
    // false.
    switch (avisos().perguntarPendentes(texto, titulo)) {
    case DestinoPendentes::Salvar: return salvar();
    case DestinoPendentes::Descartar: return true;
    case DestinoPendentes::Voltar: break;
    }
    return false;
}
