#include "PrintedText.h"

#include "PrintSurface.h"

namespace PrintedText {

void setFont(PrintSurface &printer, double points, bool bold)
{
    printer.setFontSize(points);
    printer.setFontBold(bold);
}

void heading(PrintSurface &printer, const QString &text, double left, double gap)
{
    printer.currentY += gap;
    setFont(printer, 11, true);
    printer.currentX = left;
    printer.print(text, PrintSurface::Ending::EndLine);
    setFont(printer, 10, false);
}

void row(PrintSurface &printer, double left, std::span<const double> columnX, const QStringList &cells)
{
    const double y = printer.currentY;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        printer.currentX = left + columnX[std::size_t(i)];
        printer.currentY = y;
        printer.print(cells[i], PrintSurface::Ending::EndLine);
    }
}

} // namespace PrintedText
