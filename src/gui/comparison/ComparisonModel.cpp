#include "ComparisonModel.h"

#include "ComparisonMarks.h"
#include "widgets/Colours.h"

#include <QBrush>
#include <QFont>

namespace {

QFont boldFont()
{
    // Only the weight is given: the rest comes from the view's own face.
    QFont bold;
    bold.setBold(true);
    return bold;
}

} // namespace

ComparisonModel::ComparisonModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void ComparisonModel::setTable(ComparisonTable table)
{
    beginResetModel();
    m_table = std::move(table);
    m_lines.clear();
    QString section;
    for (int row = 0; row < m_table.rows.size(); ++row) {
        if (m_table.rows[row].section != section) {
            section = m_table.rows[row].section;
            m_lines.append({section});
        }
        m_lines.append({QString(), row});
    }
    endResetModel();
}

bool ComparisonModel::isHeading(int row) const
{
    return row >= 0 && row < m_lines.size() && m_lines[row].row < 0;
}

std::optional<int> ComparisonModel::scenarioOf(int column) const
{
    if (column < 1 || column > m_table.titles.size())
        return std::nullopt;
    return column - 1;
}

int ComparisonModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || m_table.titles.isEmpty() ? 0 : int(m_lines.size());
}

int ComparisonModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || m_table.titles.isEmpty() ? 0 : 1 + int(m_table.titles.size());
}

QVariant ComparisonModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Line &line = m_lines[index.row()];
    if (line.row < 0)
        return headingData(line, index.column(), role);
    return figureData(m_table.rows[line.row], index.column(), role);
}

QVariant ComparisonModel::headingData(const Line &line, int column, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return column == 0 ? line.heading : QString();
    case Qt::FontRole:
        return boldFont();
    case Qt::BackgroundRole:
        return QBrush(Colours::lightBlue());
    case Qt::ForegroundRole:
        return QBrush(Colours::darkRed());
    default:
        return {};
    }
}

QVariant ComparisonModel::figureData(const ComparisonRow &row, int column, int role) const
{
    if (column == 0)
        return role == Qt::DisplayRole ? row.label : QVariant();
    const ComparisonCell &cell = row.cells.at(column - 1);
    switch (role) {
    case Qt::DisplayRole:
        return ComparisonMarks::shown(cell);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    case Qt::FontRole:
        return cell.better ? boldFont() : QVariant();
    case Qt::BackgroundRole:
        return cell.differsFromFirst ? QBrush(Colours::lightYellow()) : QVariant();
    case Qt::AccessibleDescriptionRole: {
        const QString marks = ComparisonMarks::spoken(cell, m_table.titles.first());
        return marks.isEmpty() ? QVariant() : marks;
    }
    default:
        return {};
    }
}

QVariant ComparisonModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (const std::optional<int> scenario = scenarioOf(section))
        return m_table.titles.at(*scenario);
    return section == 0 ? QStringLiteral("Item") : QVariant();
}

Qt::ItemFlags ComparisonModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
