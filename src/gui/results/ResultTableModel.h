#pragma once

#include "resulttables/ResultTable.h"

#include <QAbstractTableModel>

// A result table as the page's grids show it: the header row above the rows of figures, the
// header row and the first column drawn as fixed cells, a high utilisation in red and told
// in words as well.
class ResultTableModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultTableModel)

public:
    explicit ResultTableModel(QObject *parent = nullptr);

    const ResultTable &table() const { return m_table; }
    // Rows come and go as inserted and removed rather than by a reset, so that someone
    // walking the grid with the keys keeps their place when the page is shown again.
    void setTable(ResultTable table);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // The header row's captions and each row's first cell, as the headers a screen reader
    // names a cell by; the grid hides its header bars and draws these as cells instead.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    const ResultCell *cellAt(const QModelIndex &index) const;

    ResultTable m_table;
};
