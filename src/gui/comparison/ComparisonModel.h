#pragma once

#include "comparison/ComparisonTable.h"

#include <QAbstractTableModel>

#include <optional>

// A comparison as the window shows it: a column of item names, then a column per scenario,
// with a heading line where a section starts. Differences to the first scenario are tinted,
// better values starred and bold, and both are told in words to a screen reader.
class ComparisonModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ComparisonModel)

public:
    explicit ComparisonModel(QObject *parent = nullptr);

    void setTable(ComparisonTable table);
    const ComparisonTable &table() const { return m_table; }

    bool isHeading(int row) const;
    // The scenario a model column shows; none for the column of names.
    std::optional<int> scenarioOf(int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Line
    {
        // The section's name for a heading line.
        QString heading;
        // The row of the table otherwise.
        int row = -1;
    };

    QVariant headingData(const Line &line, int column, int role) const;
    QVariant figureData(const ComparisonRow &row, int column, int role) const;

    ComparisonTable m_table;
    QList<Line> m_lines;
};
