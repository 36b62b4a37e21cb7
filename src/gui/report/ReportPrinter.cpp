#include "ReportPrinter.h"

#include "GridPrinting.h"
#include "numbers/Numbers.h"
#include "PrintSurface.h"
#include "program/Version.h"
#include "reportcontent/ReportContent.h"
#include "resulttables/ResultTables.h"
#include "vocabulary/StationNames.h"

#include <QRectF>

#include <algorithm>

namespace {

using Ending = PrintSurface::Ending;

const QString Rule(85, QLatin1Char('_'));
const QString IconPicture = QStringLiteral(":/images/app-icon.svg");
const QString DiagramPicture = QStringLiteral(":/images/station-diagram.svg");

QChar separatorIn(const QString &format, QChar fallback)
{
    for (const QChar c : format) {
        if (!c.isLetter() && !c.isSpace())
            return c;
    }
    return fallback;
}

void printAt(PrintSurface &printer, double x, double y, const QString &text)
{
    printer.currentX = x;
    printer.currentY = y;
    printer.print(text, Ending::EndLine);
}

void printAtX(PrintSurface &printer, double x, const QString &text)
{
    printer.currentX = x;
    printer.print(text, Ending::EndLine);
}

// A small line under the tables, for what paper cannot show on hovering.
void printNote(PrintSurface &printer, const QString &note)
{
    printer.setFontSize(8);
    printAtX(printer, ReportPrinter::LeftMargin, note);
    printer.setFontSize(10);
}

} // namespace

ReportPrinter::ReportPrinter(Clock clock, QLocale locale)
    : m_clock(std::move(clock))
    , m_locale(std::move(locale))
{
}

QString ReportPrinter::headerTimestamp() const
{
    const QChar date = separatorIn(m_locale.dateFormat(QLocale::ShortFormat), QLatin1Char('/'));
    const QChar time = separatorIn(m_locale.timeFormat(QLocale::ShortFormat), QLatin1Char(':'));
    const QDateTime now = m_clock();
    return now.toString(QStringLiteral("MM%1dd%1yy  HH%2mm").arg(date, time));
}

void ReportPrinter::printReport(PrintSurface &printer, const ReportContent &content)
{
    m_pageNumber = 0;
    printPageHeader(printer, LeftMargin, content);
    printScenarioPage(printer, LeftMargin, content);
    printer.newPage();
    printResultsPage(printer, content);
    printer.newPage();
    printTablesPage(printer, content);
    printer.endDoc();
}

void ReportPrinter::printPageHeader(PrintSurface &printer, double margin, const ReportContent &content)
{
    printer.setFontBold(false);
    printer.currentX = margin;
    printer.currentY = 500;
    printer.setFontSize(12);
    printer.print(QStringLiteral("Tarnell/Wexmoor Rostrel v") + Version::majorMinor(), Ending::EndLine);
    const double secondLine = printer.currentY;

    printer.setFontBold(true);
    printAtX(printer, margin, content.title.isEmpty() ? QStringLiteral("Scenario: ") + content.scenarioPath : content.title);

    printer.currentY = secondLine;
    printer.setFontBold(false);
    printer.setFontSize(8);
    printAtX(printer, 3700, headerTimestamp());
    ++m_pageNumber;
    printAtX(printer, 3700, QStringLiteral("Page %1 of 3").arg(m_pageNumber));
    // Small under the scenario's line: figures from other assumptions are other figures.
    if (!content.assumptions.isEmpty())
        printAtX(printer, margin, content.assumptions);
    printer.setFontSize(12);
    printer.print(QString(), Ending::EndLine);
}

void ReportPrinter::printScenarioPage(PrintSurface &printer, double margin, const ReportContent &content)
{
    printer.setFontSize(10);
    printer.setFontBold(false);

    const double a = printer.currentY;
    printAt(printer, margin, a, QStringLiteral("Number of physicians per shift: ") + content.physicians);
    printAt(printer, 2900, a, QStringLiteral("Total staff per shift: ") + content.totalStaffPerShift);
    const double b = printer.currentY;
    printAt(printer, margin, b, QStringLiteral("Number of nurses per shift: ") + content.nurses);
    printAt(printer, 2900, b, QStringLiteral("Total staff in 24 hrs: ") + content.totalStaffPer24Hours);
    printAtX(printer, margin, QStringLiteral("Number of other medical staff per shift: ") + content.otherStaff);
    printAtX(printer, margin, QStringLiteral("Orientation room size: ") + content.roomSize);
    printer.print(QString(), Ending::EndLine);

    const QString percentageLabels[] = {
        QStringLiteral("Percentage of families turned away at triage:"),
        QStringLiteral("Percentage of families that need to be treated elsewhere:"),
        QStringLiteral("Percentage of families sent to medical screener:"),
        QStringLiteral("Percentage of families to see physician evaluator:"),
    };
    for (int i = 0; i < 4; ++i) {
        const double p = printer.currentY;
        printAt(printer, margin, p, percentageLabels[i]);
        printAt(printer, 2800, p, content.percentages[i]);
    }
    printAtX(printer, margin, Rule);
    printer.print(QString(), Ending::EndLine);
    printer.print(QString(), Ending::EndLine);

    printer.setFontSize(10);
    printStationLayout(printer, margin, content);
}

void ReportPrinter::printStationLayout(PrintSurface &printer, double margin, const ReportContent &content)
{
    const double g = Numbers::roundHalfEven(printer.currentY);
    const auto runs = [&content](Station station) { return at(content.stationRuns, station); };
    const auto labelOf = [](Station station) { return StationNames::report(station) + QLatin1Char(':'); };
    // The icon keeps the size it has in the window's units, taken as device pixels.
    printer.paintPicture(IconPicture, margin + 3600, g, 480, 480);
    printAt(printer, margin + 1100, g, labelOf(Station::Triage) + QLatin1Char(' ') + runs(Station::Triage));
    const QRectF plan(margin + 1200, printer.currentY, 1800, 2000);
    printer.paintPicture(DiagramPicture, plan.x(), plan.y(), plan.width(), plan.height());
    // The form helper's name is broken over two lines beside the plan, its last word with the answer.
    const QString formHelper = StationNames::report(Station::FormHelp);
    const qsizetype lastSpace = formHelper.lastIndexOf(QLatin1Char(' '));

    struct Label
    {
        double x, y;
        QString label;
        double valueX;
        QString value;
    };
    // The designed positions were measured in a narrower face: a label that would run into
    // the floor plan moves away from it, its value with it.
    const auto printStation = [&](const Label &station, double shiftX, double top) {
        printAt(printer, margin + station.x + shiftX, top, station.label);
        printAtX(printer, margin + station.valueX + shiftX, station.value);
    };
    constexpr double LabelGap = 30;

    const Label leftSide[] = {
        {600, 400, labelOf(Station::Orientation), 700, runs(Station::Orientation)},
        {500, 1100, labelOf(Station::Referral), 700, runs(Station::Referral)},
        {600, 1400, formHelper.left(lastSpace) + QLatin1Char(':'), 600,
         formHelper.mid(lastSpace + 1) + QStringLiteral(": ") + runs(Station::FormHelp)},
        {600, 1850, labelOf(Station::Screener), 700, runs(Station::Screener)},
    };
    for (const Label &station : leftSide) {
        const double overlap = margin + station.x + printer.textWidth(station.label) - (plan.left() - LabelGap);
        printStation(station, -std::max(0.0, overlap), g + station.y);
    }

    // The right-hand labels start where the plan ends: they widen away from it.
    printAt(printer, margin + 3000, g + 300, QStringLiteral("Orientation:"));
    printAtX(printer, margin + 3010, QStringLiteral("room size"));
    printAtX(printer, margin + 3100, content.roomSize);
    const Label rightSide[] = {
        {3000, 700, labelOf(Station::Evaluator), 3100, runs(Station::Evaluator)},
        {3000, 1400, labelOf(Station::Vaccinator), 3100, runs(Station::Vaccinator)},
        {3000, 1700, labelOf(Station::Witness), 3100, runs(Station::Witness)},
    };
    for (const Label &station : rightSide)
        printStation(station, 0, g + station.y);

    // Exit review stands under the plan, which a taller face pushes further down.
    const Label exitReview{2400, 2100, labelOf(Station::ExitReview), 2600, runs(Station::ExitReview)};
    printStation(exitReview, 0, std::max(g + exitReview.y, plan.bottom()));
}

void ReportPrinter::printResultsPage(PrintSurface &printer, const ReportContent &content)
{
    printPageHeader(printer, LeftMargin, content);
    printer.setFontBold(true);
    printer.setFontSize(14);
    printAtX(printer, LeftMargin, QStringLiteral("Results:"));

    printer.setFontBold(false);
    printer.setFontSize(10);
    printer.currentX = LeftMargin;
    printer.print(QStringLiteral("Maximum number of people that can be treated in a 24-hour period: "), Ending::KeepPosition);
    printer.setFontBold(true);
    printer.print(content.maxPeople, Ending::EndLine);
    printer.setFontBold(false);

    printer.currentX = LeftMargin;
    printer.print(QStringLiteral("Actual number of staff used per shift:  "), Ending::KeepPosition);
    printer.setFontBold(true);
    printer.print(content.staffUsed, Ending::EndLine);
    printer.setFontBold(false);
    for (const QString &line : content.explanation)
        printer.printWrapped(line, LeftMargin, PageWidth - LeftMargin);
    printAtX(printer, LeftMargin, Rule);

    printTable(printer, content, 0, printer.currentY + 100);
    for (int table : {1, 2})
        printTable(printer, content, table, Numbers::roundHalfEven(printer.currentY + 150));
    printNote(printer, ResultTables::notApplicableNote());
}

void ReportPrinter::printTablesPage(PrintSurface &printer, const ReportContent &content)
{
    printPageHeader(printer, LeftMargin, content);
    for (int table : {3, 4, 5})
        printTable(printer, content, table, Numbers::roundHalfEven(printer.currentY + 150));
    printNote(printer, ResultTables::notApplicableNote());
}

void ReportPrinter::printTable(PrintSurface &printer, const ReportContent &content, int table, double y)
{
    GridPrinting::printTable(printer, content.tables[table], GridPrinting::layoutOf(table), LeftMargin, y);
    // On paper there is no tooltip to tell the unit.
    if (const QString note = ResultTables::unitNote(table); !note.isEmpty())
        printNote(printer, note);
}

