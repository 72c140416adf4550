#pragma once
// The log grid of the generation window: a table model over the validation log, in the
// log's current order, with the columns of the "LOG de Erros" tab, and the filter of the two
// lists above the grid ("Filtrar por: " and "Arquivo:").

#include "generation/LogErros.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

class ModeloLog : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Coluna { ColMSG, ColArquivo, ColDescricao, ColResolver, ColLinha, ColTipo, ColData, ColHora, NumColunas };

    explicit ModeloLog(QObject* parent = nullptr);
    void setLog(const LogErros* log);
    const LogErros* log() const { return m_log; }
    // The log changed (entries, order): the grid reads it again.
    void atualizar();

    // The log field behind a column (the name ORDENA_GRID takes).
    static QString campoDaColuna(int coluna);
    // The full text of a cell, as the memo under the grid shows it.
    QString textoCelula(int linha, int coluna) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const LogErros* m_log = nullptr;
};

// Filters the grid by status and by file. Row numbers of the source are the positions in
// the log's current order.
class FiltroLog : public QSortFilterProxyModel {
    Q_OBJECT
public:
    enum class Status { Erros, Advertencias, Todos };
    explicit FiltroLog(QObject* parent = nullptr) : QSortFilterProxyModel(parent) {}
    void setStatus(Status s);
    void setArquivo(const QString& arquivo);   // "" or "TODOS": every file
    Status status() const { return m_status; }

protected:
    bool filterAcceptsRow(int linha, const QModelIndex& pai) const override;

private:
    Status m_status = Status::Todos;
    QString m_arquivo;
};
