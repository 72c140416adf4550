#pragma once
// What the reference windows share: the title strip with its gradient, the grid over a
// reference list (`ConjuntoAlteravel`) with its columns, and the row painting (one colour for
// odd record numbers, one for even ones, one for the selected or focused cell; black text).

#include "reference/dados/ConjuntoAlteravel.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QDialog>
#include <QHash>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QWidget>
#include <functional>

// A reference window's name, caption, font (8 points) and client size; `soMenuDoSistema` leaves
// only the system menu and the close box among the border icons.
void configurarJanela(QDialog& janela, const QString& nome, const QString& titulo, const QString& fonte, QSize tamanho,
                      bool soMenuDoSistema);

// Whether a window may close with `pendentes` changes not saved: none, or the user's answer to
// "Salvar" (then `salvar` decides: a failed save keeps the window open), "Descartar" or
// "Voltar" (keeps it open).
bool podeFecharComPendentes(int pendentes, const QString& titulo, const std::function<bool()>& salvar);

// A strip with a horizontal gradient and a caption in white bold Tahoma 11.
class FaixaTitulo : public QWidget {
    Q_OBJECT
public:
    FaixaTitulo(const QString& texto, QColor de, QColor ate, QWidget* parent = nullptr);
    QString texto() const { return m_texto; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString m_texto;
    QColor m_de, m_ate;
};

struct ColunaGrade {
    QString campo;
    QString titulo;
    int largura = 0;   // 0: the rest of the grid
    int tamanho = 0;   // longest text the editor accepts (editable columns), 0: no limit
    bool editavel = false;
};

// The table model of a reference grid.
class ModeloConjunto : public QAbstractTableModel {
    Q_OBJECT
public:
    ModeloConjunto(ConjuntoAlteravel& conjunto, std::vector<ColunaGrade> colunas, QObject* parent = nullptr);
    ~ModeloConjunto() override;
    const std::vector<ColunaGrade>& colunas() const { return m_colunas; }
    // The list changed (rows, values, order, filter).
    void atualizar();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    ConjuntoAlteravel& m_conjunto;
    std::vector<ColunaGrade> m_colunas;
    int m_linhas = 0;
};

// Paints the rows by their record number and limits the editor of an editable column.
class PintorLinhas : public QStyledItemDelegate {
    Q_OBJECT
public:
    PintorLinhas(QColor impar, QColor par, QColor selecionada, QObject* parent = nullptr);
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The background of a cell (record number 1-based).
    QColor corDe(int registro, bool selecionada) const;

private:
    QColor m_impar, m_par, m_selecionada;
};

// A reference grid: the model, the painter, the column widths, titles centred in bold.
class GradeReferencia : public QTableView {
    Q_OBJECT
public:
    GradeReferencia(ConjuntoAlteravel& conjunto, std::vector<ColunaGrade> colunas, QColor impar, QColor par,
                    QColor selecionada, QWidget* parent = nullptr);
    ModeloConjunto* modelo() const { return m_modelo; }
    PintorLinhas* pintor() const { return m_pintor; }
    // The current row (visible position), -1 when none.
    int linhaAtual() const;
    void irPara(int linha, int coluna = -1);
    // The text of a cell as shown.
    QString texto(int linha, int coluna) const;
    // Posts the value being edited in a cell (before a save).
    void confirmarEdicao();

private:
    ModeloConjunto* m_modelo;
    PintorLinhas* m_pintor;
};
