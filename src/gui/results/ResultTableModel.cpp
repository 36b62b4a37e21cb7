#include "ResultTableModel.h"

#include "vocabulary/SpokenText.h"
#include "widgets/Colours.h"

#include <QBrush>
#include <QFont>

#include <algorithm>
#include <utility>

namespace {

// The header row and the station column, drawn apart from the figures.
bool isFixedCell(const QModelIndex &index)
{
    return index.row() == 0 || index.column() == 0;
}

} // namespace

ResultTableModel::ResultTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void ResultTableModel::setTable(ResultTable table)
{
    // Another shape of table is another grid.
    if (table.header.isEmpty() || table.header.size() != m_table.header.size()) {
        beginResetModel();
        m_table = std::move(table);
        endResetModel();
        return;
    }
    const int before = rowCount();
    const int after = 1 + int(table.rows.size());
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        m_table = std::move(table);
        endInsertRows();
    } else if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_table = std::move(table);
        endRemoveRows();
    } else {
        m_table = std::move(table);
    }
    Q_EMIT dataChanged(index(0, 0), index(std::min(before, after) - 1, columnCount() - 1));
}

int ResultTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || m_table.header.isEmpty() ? 0 : 1 + int(m_table.rows.size());
}

int ResultTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_table.header.size());
}

const ResultCell *ResultTableModel::cellAt(const QModelIndex &index) const
{
    const ResultRow &row = index.row() == 0 ? m_table.header : m_table.rows[index.row() - 1];
    // A row shorter than the header leaves its last cells blank.
    return index.column() < row.size() ? &row[index.column()] : nullptr;
}

QVariant ResultTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ResultCell *cell = cellAt(index);
    const bool highlighted = cell && cell->highlighted;
    switch (role) {
    case Qt::DisplayRole:
        return cell ? cell->text : QString();
    case Qt::AccessibleTextRole:
        return cell ? SpokenText::of(cell->text) : QString();
    case Qt::TextAlignmentRole:
        return cell ? int(cell->alignment) : QVariant();
    case Qt::FontRole:
        if (cell && cell->bold) {
            // Only the weight is given: the rest comes from the view's own face.
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::BackgroundRole:
        return isFixedCell(index) ? QBrush(Colours::lightBlue()) : QVariant();
    case Qt::ForegroundRole:
        if (highlighted)
            return QBrush(Colours::red());
        return isFixedCell(index) ? QBrush(Colours::darkRed()) : QVariant();
    case Qt::AccessibleDescriptionRole:
        // Red alone would tell nothing to someone who cannot see it.
        return highlighted ? QStringLiteral("High utilization: 80% or above, needs frequent breaks") : QVariant();
    default:
        return {};
    }
}

QVariant ResultTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    const QModelIndex cell = orientation == Qt::Horizontal ? index(0, section) : index(section, 0);
    return cell.isValid() ? data(cell, Qt::DisplayRole) : QVariant();
}

Qt::ItemFlags ResultTableModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
