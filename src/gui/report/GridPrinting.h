#pragma once

#include <QList>
#include <QString>

class PrintSurface;
struct ResultTable;

// A result table printed as a ruled grid under its bold title.
namespace GridPrinting {

// How a table is laid out on paper.
struct TableLayout
{
    // One designed width per column, in twips.
    QList<double> columnTwips;
    // Header included: rows the table lacks print empty, rows beyond are left out.
    int rows = 0;
    // The three-page report keeps its tables black; the briefing shows the busy posts in red.
    bool highlightInRed = false;
};

// The designed layout of result table `table` (0 to 5).
TableLayout layoutOf(int table);

// Prints the title at (x, y), then the grid below it. Leaves the surface's current y under
// the grid and its font at the grid's face and size, not bold.
void printTable(PrintSurface &printer, const ResultTable &table, const TableLayout &layout, double x, double y);

// The longest leading part of the text that is no wider than width on the surface.
QString fitText(const PrintSurface &surface, const QString &text, double width);

} // namespace GridPrinting
