#include "GridPrinting.h"

#include "PrintSurface.h"
#include "results/ResultColumns.h"
#include "resulttables/ResultTable.h"

#include <algorithm>
#include <array>
#include <vector>

namespace GridPrinting {

namespace {

// Header and rows of every table, as many as the page has room for; the tables of a
// scenario the data file lacks print as many empty rows.
constexpr std::array<int, 6> PrintedRows{11, 10, 10, 10, 10, 15};

// The face the grids are printed in, as the page shows them.
constexpr double GridPointSize = 9.75;

// Where a cell's text starts, from the cell's left edge; the room after a text matches the
// smaller inset.
constexpr double HeaderInset = 70;
constexpr double ValueInset = 160;

double insetOf(int row, int col)
{
    return row > 0 && col > 0 ? ValueInset : HeaderInset;
}

// Row 0 is the header; a row or cell the table lacks prints as an empty cell.
ResultCell cellAt(const ResultTable &table, int row, int col)
{
    const ResultRow &cells = row == 0 ? table.header : table.rows.value(row - 1);
    return cells.value(col);
}

double pixelsOf(const PrintSurface &printer, double twips)
{
    return (twips + 2) / printer.twipsPerPixelX();
}

// The designed column widths were measured in a narrower face than the one that prints: a
// column takes the room its widest text needs, so that no text runs into the next cell.
std::vector<double> printedWidths(PrintSurface &printer, const ResultTable &table, const TableLayout &layout)
{
    std::vector<double> widths;
    for (int col = 0; col < layout.columnTwips.size(); ++col) {
        double width = pixelsOf(printer, layout.columnTwips[col]);
        for (int row = 0; row < layout.rows; ++row) {
            const ResultCell cell = cellAt(table, row, col);
            printer.setFontBold(cell.bold);
            width = std::max(width, insetOf(row, col) + printer.textWidth(cell.text) + HeaderInset);
        }
        widths.push_back(width);
    }
    printer.setFontBold(false);
    return widths;
}

} // namespace

TableLayout layoutOf(int table)
{
    return {ResultColumns::widths(table), PrintedRows.at(table)};
}

QString fitText(const PrintSurface &surface, const QString &text, double width)
{
    QString fitted = text;
    while (!fitted.isEmpty() && surface.textWidth(fitted) > width)
        fitted.chop(1);
    return fitted;
}

void printTable(PrintSurface &printer, const ResultTable &table, const TableLayout &layout, double x, double y)
{
    printer.currentY = y;
    printer.currentX = x;
    printer.setFontBold(true);
    printer.setFontSize(12);
    printer.print(table.title, PrintSurface::Ending::EndLine);
    const double top = printer.currentY;

    printer.setFontSize(GridPointSize);
    printer.setFontBold(false);

    const std::vector<double> widths = printedWidths(printer, table, layout);
    double right = x + 1;
    for (double width : widths)
        right += width;

    for (int row = 0; row < layout.rows; ++row) {
        if (row > 0)
            printer.line({x, printer.currentY}, {right, printer.currentY});
        printer.currentY += 1;
        double cellLeft = x + 1;
        for (std::size_t col = 0; col < widths.size(); ++col) {
            const double inset = insetOf(row, int(col));
            const ResultCell cell = cellAt(table, row, int(col));
            printer.currentX = cellLeft + inset;
            printer.setFontBold(cell.bold);
            if (cell.highlighted && layout.highlightInRed)
                printer.setTextColour(Qt::red);
            printer.print(fitText(printer, cell.text, widths[col] - inset), PrintSurface::Ending::KeepPosition);
            cellLeft += widths[col];
            printer.setFontBold(false);
            printer.setTextColour(Qt::black);
        }
        printer.currentY += 1;
        printer.print(QString(), PrintSurface::Ending::EndLine);
    }
    const double bottom = printer.currentY;

    printer.box({x, top}, {right, bottom});
    double rule = x;
    for (std::size_t col = 0; col + 1 < widths.size(); ++col) {
        rule += widths[col];
        printer.line({rule, top}, {rule, bottom});
    }
}

} // namespace GridPrinting
