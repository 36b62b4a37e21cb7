#include "ClinicDayPrinter.h"

#include "clinicday/ClinicDayCurves.h"
#include "clinicday/ClinicDayReport.h"
#include "clinicday/ClinicDayWords.h"
#include "clinicday/DayClock.h"
#include "explain/WholeNumbers.h"
#include "report/BriefingPrinter.h"
#include "report/PrintedText.h"
#include "report/PrintSurface.h"
#include "PrintedDayChart.h"

#include <QFileInfo>
#include <QStringList>

#include <array>

namespace ClinicDayPrinter {

namespace {

using namespace rostrel::model;
using Ending = PrintSurface::Ending;

constexpr double Margin = BriefingPrinter::Margin;
constexpr double Right = BriefingPrinter::PageWidth - Margin;
constexpr double Bottom = BriefingPrinter::PageHeight - Margin;
constexpr double SectionGap = 90;
// Station, servers, mean, median, p90, longest queue, when, busy.
constexpr std::array<double, 8> ColumnX{0, 1300, 1750, 2150, 2550, 2950, 3650, 3950};

using PrintedText::setFont;

void paragraph(PrintSurface &printer, const QString &text)
{
    printer.printWrapped(text, Margin, Right);
}

void heading(PrintSurface &printer, const QString &text)
{
    PrintedText::heading(printer, text, Margin, SectionGap);
}

QString settings(const ClinicDayReport &report)
{
    const ClinicDayPlan &plan = report.plan;
    return QStringLiteral("Doors open %1\u2013%2; %3; %4 families expected; %5 minutes' observation with %6 chairs; "
                          "%7 days simulated (seed %8). Figures from the %9.")
        .arg(DayClock::textOf(plan.opensAtMinute), DayClock::textOf(plan.closesAtMinute),
             ClinicDayWords::arrivals(plan), WholeNumbers::withSeparators(expectedFamilies(plan)),
             QString::number(plan.observationMinutes), QString::number(plan.observationChairs),
             QString::number(plan.replications), QString::number(plan.seed),
             report.assumptionSet.isEmpty() ? QStringLiteral("shipped assumptions")
                                            : QStringLiteral("assumption set \"%1\"").arg(report.assumptionSet));
}

void row(PrintSurface &printer, const QStringList &cells)
{
    PrintedText::row(printer, Margin, ColumnX, cells);
}

void stationTable(PrintSurface &printer, const ClinicDayResult &result)
{
    setFont(printer, 9, true);
    row(printer, {QStringLiteral("Station"), QStringLiteral("Servers"), QStringLiteral("Mean"), QStringLiteral("Median"),
                  QStringLiteral("p90"), QStringLiteral("Longest queue"), QStringLiteral("at"), QStringLiteral("Busy")});
    setFont(printer, 9, false);
    for (Station station : kAllStations) {
        const StationDay &day = at(result.stations, station);
        if (!day.visited)
            continue;
        row(printer, {ClinicDayWords::stationName(station), QString::number(day.servers),
                      ClinicDayWords::minutes(day.wait.mean), ClinicDayWords::minutes(day.wait.median),
                      ClinicDayWords::minutes(day.wait.p90), QString::number(day.longestQueue),
                      ClinicDayWords::timeOfDay(day.longestQueueAtMinute),
                      QStringLiteral("%1%").arg(QString::number(day.utilisationPercent, 'f', 0))});
    }
    const WaitFigures &doorToDoor = result.doorToDoorMinutes;
    setFont(printer, 9, true);
    row(printer, {QStringLiteral("Door to door"), QString(), ClinicDayWords::minutes(doorToDoor.mean),
                  ClinicDayWords::minutes(doorToDoor.median), ClinicDayWords::minutes(doorToDoor.p90)});
    setFont(printer, 10, false);
}

// The two charts of the window share what is left of the page, one above the other.
void charts(PrintSurface &printer, const ClinicDayResult &result)
{
    const double top = printer.currentY + 2 * SectionGap;
    const double height = (Bottom - top - 2 * SectionGap) / 2;
    PrintedDayChart::draw(printer, ClinicDayCurves::queues(result), QRectF(Margin, top, Right - Margin, height));
    PrintedDayChart::draw(printer, ClinicDayCurves::peopleOnSite(result),
                          QRectF(Margin, top + height + 2 * SectionGap, Right - Margin, height));
}

} // namespace

void print(PrintSurface &printer, const ClinicDayReport &report)
{
    const ClinicDayResult &result = report.result;
    printer.currentY = Margin;
    setFont(printer, 16, true);
    printer.currentX = Margin;
    printer.print(QStringLiteral("Clinic day: ") + QFileInfo(report.scenarioPath).fileName(), Ending::EndLine);
    setFont(printer, 10, false);
    paragraph(printer, settings(report));
    printer.currentY += 40;
    printer.line({Margin, printer.currentY}, {Right, printer.currentY});
    printer.currentY += 60;

    setFont(printer, 20, true);
    printer.currentX = Margin;
    printer.print(ClinicDayWords::peopleVaccinated(result.peopleVaccinated), Ending::EndLine);
    setFont(printer, 10, false);
    paragraph(printer, ClinicDayWords::lastFamily(report.plan, result));
    paragraph(printer, QStringLiteral("Observation chairs needed: %1 (95% of the time at most that many are in use).")
                           .arg(result.observationChairsNeeded));
    if (result.mostStanding.high > 0)
        paragraph(printer, QStringLiteral("The chairs run out: up to %1 people stand on the worst of the days.")
                               .arg(WholeNumbers::withSeparators(result.mostStanding.high)));

    heading(printer, QStringLiteral("Worst hour"));
    paragraph(printer, ClinicDayWords::worstHour(result));

    heading(printer, QStringLiteral("Waits in minutes, longest queues in families"));
    stationTable(printer, result);
    charts(printer, result);
    printer.endDoc();
}

} // namespace ClinicDayPrinter
