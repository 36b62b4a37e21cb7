/*
 * Draws a result grid onto a print surface as a bold title followed by a ruled table. printGrid
 * first fixes the row count from the grid's name through printLength. It then asks printedWidths
 * for column widths that are at least the grid's designed widths converted to device units, and
 * wide enough for every cell's text at its printed weight. Each row is printed cell by cell, with
 * fitText trimming text to its cell. The outer box and the column rules are drawn last, once the
 * table's bottom is known.
 */
#include "GridPrinting.h"

#include "PrintSurface.h"
#include "results/ResultGrid.h"

#include <algorithm>
#include <vector>

namespace GridPrinting {

int printLength(const QString &gridName)
{
    if (gridName == QLatin1String("T1"))
        return 11;
    if (gridName == QLatin1String("T6"))
        return 15;
    for (const char *name : {"T2", "T3", "T4", "T5"}) {
        if (gridName == QLatin1String(name))
            return 10;
    }
    return -1;
}

QString fitText(const PrintSurface &surface, const QString &text, double width)
{
    QString fitted = text;
    // Drops one character from the end at a time until the rest fits; if even one character is too
    // wide, or width is negative, the result is empty.
    while (!fitted.isEmpty() && surface.textWidth(fitted) > width)
        fitted.chop(1);
    return fitted;
}

double printerColWidth(const PrintSurface &printer, const ResultGrid &grid, int col)
{
    // The designed width is in twips; 2 twips are added before dividing by the surface's twips per
    // pixel.
    return (grid.ColWidth(col) + 2) / printer.twipsPerPixelX();
}

namespace {

// Where a cell's text starts, from the cell's left edge; the room after a text matches the
// smaller inset.
constexpr double HeaderInset = 70;
constexpr double ValueInset = 160;

double insetOf(int row, int col)
{
    return row > 0 && col > 0 ? ValueInset : HeaderInset;
}

bool isBoldCell(const ResultGrid &grid, int row, const QString &text)
{
    // Bold covers the header row, and a last row whose first text is exactly Total.
    return row == 0 || (row == grid.Rows() - 1 && text == QLatin1String("Total"));
}

// The designed column widths were measured in a narrower face than the one that prints: a
// column takes the room its widest text needs, so that no text runs into the next cell.
std::vector<double> printedWidths(PrintSurface &printer, const ResultGrid &grid)
{
    std::vector<double> widths;
    for (int col = 0; col < grid.Cols(); ++col) {
        double width = printerColWidth(printer, grid, col);
        for (int row = 0; row < grid.Rows(); ++row) {
            const QString text = grid.TextMatrix(row, col);
            printer.setFontBold(isBoldCell(grid, row, text));
            // Bold text is measured in bold because it is wider. For example, a value cell with
            // text 500 wide needs 160 + 500 + 70 = 730, which replaces any smaller designed width.
            width = std::max(width, insetOf(row, col) + printer.textWidth(text) + HeaderInset);
        }
        widths.push_back(width);
    }
    // The measuring loop leaves the font at the last cell's weight, so it is reset here.
    printer.setFontBold(false);
    return widths;
}

} // namespace

void printGrid(PrintSurface &printer, ResultGrid &grid, double x, double y)
{
    printer.CurrentY = y;
    printer.CurrentX = x;
    printer.setFontBold(true);
    printer.setFontSize(12);
    printer.print(grid.Tag(), PrintSurface::Ending::EndLine);
    // The box and the column rules start here, below the title, so the title stays outside the
    // table.
    const double top = printer.CurrentY;

    printer.setFontName(grid.Font().family());
    printer.setFontSize(grid.Font().pointSizeF());
    printer.setFontBold(false);

    const int rows = printLength(grid.Name());
    if (rows >= 0)
        grid.setRows(rows);
    grid.Refresh();

    const std::vector<double> widths = printedWidths(printer, grid);
    // The extra 1 matches the one-unit gap after x from which each row's first cell is measured.
    double right = x + 1;
    for (double width : widths)
        right += width;

    for (int row = 0; row < grid.Rows(); ++row) {
        // Row 0 gets no rule above it, because the box drawn at the end gives it its top edge.
        if (row > 0)
            printer.line({x, printer.CurrentY}, {right, printer.CurrentY});
        printer.CurrentY += 1;
        double cellLeft = x + 1;
        for (int col = 0; col < grid.Cols(); ++col) {
            printer.CurrentX = cellLeft + insetOf(row, col);
            const QString text = grid.TextMatrix(row, col);
            printer.setFontBold(isBoldCell(grid, row, text));
            // The text is trimmed to the cell width minus its inset, so it stops short of the next
            // column.
            printer.print(fitText(printer, text, widths[col] - insetOf(row, col)), PrintSurface::Ending::KeepPosition);
            cellLeft += widths[col];
            printer.setFontBold(false);
        }
        printer.CurrentY += 1;
        // An empty text with EndLine draws nothing and only moves the position down a line.
        printer.print(QString(), PrintSurface::Ending::EndLine);
    }
    const double bottom = printer.CurrentY;

    printer.box({x, top}, {right, bottom});
    double rule = x;
    // Only the rules between columns are drawn; the last column's right edge is the box's side.
    for (std::size_t col = 0; col + 1 < widths.size(); ++col) {
        rule += widths[col];
        printer.line({rule, top}, {rule, bottom});
    }
}

} // namespace GridPrinting
