#include "ComparisonPrinter.h"

#include "comparison/ComparisonTable.h"
#include "ComparisonMarks.h"
#include "report/PrintSurface.h"
#include "report/PrintedText.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ComparisonPrinter {

namespace {

using Ending = PrintSurface::Ending;

// The size the grids print in; the table only gets smaller than this when it must to fit.
constexpr double LargestPoints = 9.75;
constexpr double SmallestPoints = 4;
// Of the page's shorter side, on every side, so that both orientations have the same margins.
constexpr double MarginShare = 0.06;
constexpr double TitlePoints = 14;
constexpr double LegendPoints = 8;
// Line spacing does not shrink quite in step with the face; this keeps the last line on the page.
constexpr double FitSafety = 0.97;

double padding(const PrintSurface &surface)
{
    return surface.textWidth(QStringLiteral("  "));
}

double widthOf(PrintSurface &surface, const QString &text, bool bold)
{
    surface.setFontBold(bold);
    const double width = surface.textWidth(text);
    surface.setFontBold(false);
    return width;
}

// At the surface's current size: each column as wide as its widest text, bold or not.
std::vector<double> columnWidths(PrintSurface &surface, const ComparisonTable &table)
{
    std::vector<double> widths(1 + table.titles.size(), 0.0);
    for (int column = 0; column < table.titles.size(); ++column)
        widths[column + 1] = widthOf(surface, table.titles[column], true);
    for (const ComparisonRow &row : table.rows) {
        widths[0] = std::max({widths[0], widthOf(surface, row.section, true), widthOf(surface, row.label, false)});
        for (int column = 0; column < row.cells.size(); ++column) {
            const ComparisonCell &cell = row.cells[column];
            const double width = widthOf(surface, ComparisonMarks::shown(cell), cell.better);
            widths[column + 1] = std::max(widths[column + 1], width);
        }
    }
    for (double &width : widths)
        width += padding(surface);
    return widths;
}

int lineCount(const ComparisonTable &table)
{
    int lines = 1;
    QString section;
    for (const ComparisonRow &row : table.rows) {
        if (row.section != section) {
            section = row.section;
            ++lines;
        }
        ++lines;
    }
    return lines;
}

// The largest size at which the table fits the room, found from its size at the largest.
double fittingPoints(PrintSurface &surface, const ComparisonTable &table, QSizeF room)
{
    PrintedText::setFont(surface, LargestPoints, false);
    const std::vector<double> widths = columnWidths(surface, table);
    double width = 0;
    for (double column : widths)
        width += column;
    const double height = lineCount(table) * surface.lineSpacing();
    const double scale = std::min({1.0, FitSafety * room.width() / width, FitSafety * room.height() / height});
    return std::max(SmallestPoints, LargestPoints * scale);
}

void printCell(PrintSurface &surface, const QString &text, double x, bool bold, bool underlined = false)
{
    surface.currentX = x;
    surface.setFontBold(bold);
    const double top = surface.currentY;
    surface.print(text, Ending::KeepPosition);
    if (underlined) {
        const double under = top + surface.lineSpacing() * 0.92;
        surface.line({x, under}, {surface.currentX, under});
    }
    surface.setFontBold(false);
}

void endLine(PrintSurface &surface)
{
    surface.print(QString(), Ending::EndLine);
}

void printTable(PrintSurface &surface, const ComparisonTable &table, double left, double points)
{
    PrintedText::setFont(surface, points, false);
    const std::vector<double> widths = columnWidths(surface, table);
    const double inset = padding(surface) / 2;
    double right = left;
    for (double width : widths)
        right += width;
    const auto rule = [&] { surface.line({left, surface.currentY}, {right, surface.currentY}); };

    double x = left + widths[0];
    for (int column = 0; column < table.titles.size(); ++column) {
        printCell(surface, table.titles[column], x + inset, true);
        x += widths[column + 1];
    }
    endLine(surface);
    rule();

    QString section;
    for (const ComparisonRow &row : table.rows) {
        if (row.section != section) {
            section = row.section;
            rule();
            printCell(surface, section, left + inset, true);
            endLine(surface);
        }
        printCell(surface, row.label, left + inset, false);
        x = left + widths[0];
        for (int column = 0; column < row.cells.size(); ++column) {
            const ComparisonCell &cell = row.cells[column];
            printCell(surface, ComparisonMarks::shown(cell), x + inset, cell.better, cell.differsFromFirst);
            x += widths[column + 1];
        }
        endLine(surface);
    }
    rule();
}

double marginOf(QSizeF page)
{
    return std::min(page.width(), page.height()) * MarginShare;
}

QString legendOf(const ComparisonTable &table)
{
    return ComparisonMarks::legend(QStringLiteral("Underlined"), table.titles.value(0));
}

// Under the title and the legend.
QSizeF roomUnder(QSizeF page, double top)
{
    const double margin = marginOf(page);
    return {page.width() - 2 * margin, page.height() - margin - top};
}

// What the title and the legend take of a page, with a line to spare for where the legend's
// words happen to break.
double headingHeight(PrintSurface &surface, const ComparisonTable &table, double lineWidth)
{
    PrintedText::setFont(surface, TitlePoints, true);
    const double title = surface.lineSpacing();
    PrintedText::setFont(surface, LegendPoints, false);
    const double legendLines = std::ceil(surface.textWidth(legendOf(table)) / lineWidth) + 1;
    return title + (legendLines + 0.5) * surface.lineSpacing();
}

} // namespace

QPageLayout::Orientation orientationFor(PrintSurface &probe, const ComparisonTable &table, QSizeF upright)
{
    const auto points = [&](QSizeF page) {
        const double margin = marginOf(page);
        const double top = margin + headingHeight(probe, table, page.width() - 2 * margin);
        return fittingPoints(probe, table, roomUnder(page, top));
    };
    return points(upright.transposed()) > points(upright) ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void print(PrintSurface &surface, const ComparisonTable &table, QSizeF page)
{
    const double margin = marginOf(page);
    surface.currentY = margin;
    surface.currentX = margin;
    PrintedText::setFont(surface, TitlePoints, true);
    surface.print(QStringLiteral("Scenario comparison"), Ending::EndLine);
    PrintedText::setFont(surface, LegendPoints, false);
    surface.printWrapped(legendOf(table), margin, page.width() - margin);
    surface.currentY += surface.lineSpacing() / 2;

    printTable(surface, table, margin, fittingPoints(surface, table, roomUnder(page, surface.currentY)));
    surface.endDoc();
}

} // namespace ComparisonPrinter
