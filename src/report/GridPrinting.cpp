#include "GridPrinting.h"

#include "PrintSurface.h"
#include "results/ResultGrid.h"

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
    while (!fitted.isEmpty() && surface.textWidth(fitted) > width)
        fitted.chop(1);
    return fitted;
}

double printerColWidth(const PrintSurface &printer, const ResultGrid &grid, int col)
{
    return (grid.ColWidth(col) + 2) / printer.twipsPerPixelX();
}

void printGrid(PrintSurface &printer, ResultGrid &grid, double x, double y)
{
    printer.CurrentY = y;
    printer.CurrentX = x;
    printer.setFontBold(true);
    printer.setFontSize(12);
    printer.print(grid.Tag(), PrintSurface::Ending::EndLine);
    const double top = printer.CurrentY;

    printer.setFontName(grid.Font().family());
    printer.setFontSize(grid.Font().pointSizeF());
    printer.setFontBold(false);

    const int rows = printLength(grid.Name());
    if (rows >= 0)
        grid.setRows(rows);
    grid.Refresh();

    double right = x + 1;
    for (int col = 0; col < grid.Cols(); ++col)
        right += printerColWidth(printer, grid, col);

    for (int row = 0; row < grid.Rows(); ++row) {
        if (row > 0)
            printer.line({x, printer.CurrentY}, {right, printer.CurrentY});
        printer.CurrentY += 1;
        double cellLeft = x + 1;
        for (int col = 0; col < grid.Cols(); ++col) {
            printer.CurrentX = cellLeft + (row > 0 && col > 0 ? 160 : 70);
            const QString text = grid.TextMatrix(row, col);
            const bool isTotal = row == grid.Rows() - 1 && text == QLatin1String("Total");
            printer.setFontBold(row == 0 || isTotal);
            printer.print(fitText(printer, text, printerColWidth(printer, grid, col)), PrintSurface::Ending::KeepPosition);
            cellLeft += printerColWidth(printer, grid, col);
            printer.setFontBold(false);
        }
        printer.CurrentY += 1;
        printer.print(QString(), PrintSurface::Ending::EndLine);
    }
    const double bottom = printer.CurrentY;

    printer.box({x, top}, {right, bottom});
    double rule = x;
    for (int col = 0; col + 1 < grid.Cols(); ++col) {
        rule += printerColWidth(printer, grid, col);
        printer.line({rule, top}, {rule, bottom});
    }
}

} // namespace GridPrinting
