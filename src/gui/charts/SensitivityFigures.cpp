/*
 * Shows a ResultTable as a read-only grid that is reached by keyboard. The constructor fixes how
 * the grid looks and how focus moves, and each setFigures call rebuilds the captions and cells
 * from the table it is given.
 */
#include "SensitivityFigures.h"

#include "resulttables/ResultTable.h"
#include "sensitivity/SensitivityTable.h"

#include <QHeaderView>

SensitivityFigures::SensitivityFigures(QWidget *parent)
    : QTableWidget(parent)
{
    setObjectName(QStringLiteral("grdSensitivity"));
    setAccessibleName(SensitivityTable::title());
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    // The arrow keys walk the cells; Tab goes on to the buttons.
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::StrongFocus);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void SensitivityFigures::setFigures(const ResultTable &table)
{
    // clear removes every item and header label but keeps the row and column counts, which are set
    // again just below. A row shorter than the header leaves its last cells empty.
    clear();
    setColumnCount(int(table.header.size()));
    QStringList captions;
    for (const ResultCell &cell : table.header)
        captions.append(cell.text);
    setHorizontalHeaderLabels(captions);
    setRowCount(int(table.rows.size()));
    for (int row = 0; row < int(table.rows.size()); ++row) {
        for (int column = 0; column < int(table.rows[row].size()); ++column) {
            const ResultCell &cell = table.rows[row][column];
            auto *item = new QTableWidgetItem(cell.text);
            item->setTextAlignment(cell.alignment);
            setItem(row, column, item);
        }
    }
}
