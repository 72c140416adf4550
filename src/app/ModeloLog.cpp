/*
 * Shows a LogErros as a flat table for Qt views, with FiltroLog narrowing its rows. The model
 * keeps only a pointer to the log and reads the entries live; setLog and atualizar reset it
 * whenever the log is replaced or changed in place. Texts are built in textoCelula; data adds
 * icons, tooltips and alignment, and exposes the trimmed status and file under UserRole and
 * UserRole + 1. FiltroLog compares those two values against the chosen status and file.
 */
#include "app/ModeloLog.h"

#include "comum/Funcoes.h"

#include "app/Imagens.h"

#include <QFont>
#include <QFontDatabase>

ModeloLog::ModeloLog(QObject* parent) : QAbstractTableModel(parent) {}

// Only the pointer is kept, so the log must outlive its use here; a null log shows no rows.
void ModeloLog::setLog(const LogErros* log)
{
    beginResetModel();
    m_log = log;
    endResetModel();
}

// An empty reset makes the views read the log again after it changed in place.
void ModeloLog::atualizar()
{
    beginResetModel();
    endResetModel();
}

// Field name for each column; an unknown column gives an empty string.
QString ModeloLog::campoDaColuna(int coluna)
{
    switch (coluna) {
    case ColMSG: return QStringLiteral("STATUS");
    case ColArquivo: return QStringLiteral("ARQUIVO");
    case ColDescricao: return QStringLiteral("DESCRICAO");
    case ColResolver: return QStringLiteral("RESOLVER");
    case ColLinha: return QStringLiteral("REGISTRO");
    case ColTipo: return QStringLiteral("TIPOARQUIVO");
    case ColData: return QStringLiteral("DATA");
    case ColHora: return QStringLiteral("HORA");
    default: return {};
    }
}

int ModeloLog::rowCount(const QModelIndex& parent) const
{
    // A flat table: child indexes have no rows.
    if (parent.isValid() || !m_log)
        return 0;
    return m_log->count();
}

int ModeloLog::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : NumColunas;
}

QString ModeloLog::textoCelula(int linha, int coluna) const
{
    // Out-of-range rows, or no log, give an empty text.
    if (!m_log || linha < 0 || linha >= m_log->count())
        return {};
    const EntradaLog& e = m_log->entrada(linha);
    // texts that carry data read from the database: shown with their control characters
    // made visible, never acting on the grid (line breaks, reordered text)
    switch (coluna) {
    case ColMSG: return e.STATUS;
    case ColArquivo: return TextoVisivel(e.ARQUIVO);
    case ColDescricao: return TextoVisivel(e.DESCRICAO);
    case ColResolver: return TextoVisivel(e.RESOLVER);
    case ColLinha:
        // the line of the file beside the record, where the record number is not that line
        return e.LINHA_ARQUIVO > 0 && e.LINHA_ARQUIVO != e.REGISTRO
                   ? QStringLiteral("%1 (linha %2)").arg(e.REGISTRO).arg(e.LINHA_ARQUIVO)
                   : QString::number(e.REGISTRO);
    case ColTipo: return e.TIPOARQUIVO;
    case ColData: return e.DATA.toString(QStringLiteral("dd/MM/yyyy"));
    case ColHora: return e.HORA.toString(QStringLiteral("HH:mm:ss"));
    default: return {};
    }
}

QVariant ModeloLog::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_log || index.row() >= m_log->count())
        return {};
    const int col = index.column();
    switch (role) {
    case Qt::DisplayRole:
        // The status column shows only its icon.
        if (col == ColMSG)
            return {};   // the icon stands for the text
        return textoCelula(index.row(), col);
    case Qt::ToolTipRole:
        if (col == ColMSG)
            return m_log->entrada(index.row()).STATUS;
        // the whole text, wrapped to the screen (a tooltip in rich text wraps; a plain one
        // runs off as one line)
        if (col == ColDescricao || col == ColResolver) {
            // Blank text gives no tooltip; escaping makes the log's text show literally instead of
            // being read as markup.
            const QString t = textoCelula(index.row(), col).trimmed();
            return t.isEmpty() ? QVariant()
                               : QVariant(QStringLiteral("<qt>") + t.toHtmlEscaped() + QStringLiteral("</qt>"));
        }
        return {};
    case Qt::DecorationRole:
        if (col == ColMSG) {
            // Built once and shared by every model instance.
            static const QIcon erro = Imagens::iconeErro();
            static const QIcon adv = Imagens::iconeAdvertencia();
            // Any status other than "ERRO", blank included, gets the warning icon.
            return m_log->entrada(index.row()).STATUS.trimmed() == QLatin1String("ERRO") ? erro : adv;
        }
        return {};
    case Qt::TextAlignmentRole:
        if (col == ColMSG || col == ColLinha || col == ColData || col == ColHora)
            return int(Qt::AlignCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    // Trimmed values for FiltroLog, independent of the displayed texts.
    case Qt::UserRole: return m_log->entrada(index.row()).STATUS.trimmed();
    case Qt::UserRole + 1: return m_log->entrada(index.row()).ARQUIVO.trimmed();
    default: return {};
    }
}

QVariant ModeloLog::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList titulos = {QStringLiteral("MSG"),
                                        QStringLiteral("Arquivo REM"),
                                        QStringLiteral("Descrição do Erro / Advertência"),
                                        QStringLiteral("Como Resolver"),
                                        QStringLiteral("N.º da Linha"),
                                        QStringLiteral("Tipo de Arquivo"),
                                        QStringLiteral("Data de Geração"),
                                        QStringLiteral("Hora")};
    // Sections outside the eight titles get no title.
    return section >= 0 && section < titulos.size() ? titulos.at(section) : QVariant();
}

void FiltroLog::setStatus(Status s)
{
    m_status = s;
    // invalidateFilter makes the proxy run filterAcceptsRow again on every row.
    invalidateFilter();
}

void FiltroLog::setArquivo(const QString& arquivo)
{
    m_arquivo =
        arquivo.trimmed().compare(QLatin1String("TODOS"), Qt::CaseInsensitive) == 0 ? QString() : arquivo.trimmed();
    invalidateFilter();
}

bool FiltroLog::filterAcceptsRow(int linha, const QModelIndex& pai) const
{
    // Status and file are read from column 0's user roles, which data returns whatever the column.
    const QModelIndex i = sourceModel()->index(linha, 0, pai);
    const QString status = i.data(Qt::UserRole).toString();
    if (m_status == Status::Erros && status != QLatin1String("ERRO"))
        return false;
    if (m_status == Status::Advertencias && status != QLatin1String("ADVERTENCIA"))
        return false;
    // File names compare case-insensitively: "abc.rem" matches "ABC.REM".
    if (!m_arquivo.isEmpty() && i.data(Qt::UserRole + 1).toString().compare(m_arquivo, Qt::CaseInsensitive) != 0)
        return false;
    return true;
}
