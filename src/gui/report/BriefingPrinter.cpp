#include "BriefingPrinter.h"

#include "GridPrinting.h"
#include "PrintedText.h"
#include "PrintSurface.h"
#include "reportcontent/BriefingContent.h"
#include "results/ResultColumns.h"
#include "resulttables/ResultTables.h"

#include <QStringList>

#include <algorithm>

namespace BriefingPrinter {

namespace {

using Ending = PrintSurface::Ending;

constexpr double Right = PageWidth - Margin;
// The staff table stands beside the big figure, where a reader's eye goes next.
constexpr double StaffTableX = Margin + 2050;
constexpr double SectionGap = 90;

using PrintedText::setFont;

void printWrapped(PrintSurface &printer, const QString &text, double x = Margin)
{
    printer.printWrapped(text, x, Right);
}

void heading(PrintSurface &printer, const QString &text)
{
    PrintedText::heading(printer, text, Margin, SectionGap);
}

void printHeader(PrintSurface &printer, const BriefingContent &content)
{
    printer.currentY = Margin;
    setFont(printer, 16, true);
    printer.currentX = Margin;
    printer.print(content.scenarioName, Ending::EndLine);
    setFont(printer, 10, false);
    printer.currentX = Margin;
    printer.print(QStringLiteral("Staffing briefing, ") + content.date, Ending::EndLine);
    // Why the scenario was made, before the figures that answer it; the planner's line breaks stand.
    if (!content.notes.isEmpty()) {
        for (const QString &line : content.notes.split(QLatin1Char('\n')))
            printWrapped(printer, line.trimmed());
    }
    printer.currentY += 40;
    printer.line({Margin, printer.currentY}, {Right, printer.currentY});
    printer.currentY += 60;
}

void printTable(PrintSurface &printer, const ResultTable &table, const GridPrinting::TableLayout &layout, double x,
                double y)
{
    GridPrinting::printTable(printer, table, layout, x, y);
    setFont(printer, 10, false);
}

// The big figure at the left, the staff beside it; continues under whichever is lower.
void printFigures(PrintSurface &printer, const BriefingContent &content)
{
    const double top = printer.currentY;
    setFont(printer, 11, false);
    printer.currentX = Margin;
    printer.print(QStringLiteral("People per 24 hours"), Ending::EndLine);
    // Without results the words take the figure's place, smaller so that they keep clear of the staff.
    setFont(printer, content.hasResults ? 36 : 24, true);
    printer.currentX = Margin;
    printer.print(content.hasResults ? content.peoplePer24Hours : QStringLiteral("No results"), Ending::EndLine);
    const double figureBottom = printer.currentY;

    printTable(printer, content.staff, {{1700, 1000, 1000, 1000}, 4}, StaffTableX, top);
    printer.currentY = std::max(printer.currentY, figureBottom);
}

void printResults(PrintSurface &printer, const BriefingContent &content)
{
    heading(printer, QStringLiteral("What limits the clinic"));
    printWrapped(printer, content.limit);
    for (const QString &line : content.plusOne)
        printWrapped(printer, line);

    heading(printer, QStringLiteral("Time door to door"));
    printWrapped(printer, content.doorToDoor);

    printTable(printer, content.placement, {ResultColumns::widths(0), 11}, Margin, printer.currentY + SectionGap);
    printTable(printer, content.utilisation, {ResultColumns::widths(1), 10, true}, Margin,
               printer.currentY + SectionGap);
    printer.currentY += 30;
    printWrapped(printer, content.busyPosts);
    printWrapped(printer, ResultTables::notApplicableNote());
}

} // namespace

void print(PrintSurface &printer, const BriefingContent &content)
{
    printHeader(printer, content);
    printFigures(printer, content);
    if (content.hasResults) {
        printResults(printer, content);
    } else {
        printer.currentY += SectionGap;
        printWrapped(printer, content.limit);
    }
    heading(printer, QStringLiteral("Key assumptions"));
    for (const QString &line : content.assumptions)
        printWrapped(printer, line);
    printer.endDoc();
}

} // namespace BriefingPrinter
