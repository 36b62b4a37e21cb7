#include "ClinicDayCsv.h"

#include "ClinicDayWords.h"
#include "DayClock.h"
#include "files/FileOutput.h"
#include "reportcontent/CsvDocument.h"

namespace ClinicDayCsv {

namespace {

using namespace rostrel::model;

QString number(double value)
{
    return QString::number(value, 'f', 1);
}

void addSettings(CsvDocument &csv, const ClinicDayReport &report)
{
    const ClinicDayPlan &plan = report.plan;
    csv.addRecord({QStringLiteral("Scenario"), report.scenarioPath});
    csv.addRecord({QStringLiteral("Assumption set"),
                   report.assumptionSet.isEmpty() ? QStringLiteral("shipped") : report.assumptionSet});
    csv.addRecord({QStringLiteral("Doors open"), DayClock::textOf(plan.opensAtMinute)});
    csv.addRecord({QStringLiteral("Doors close"), DayClock::textOf(plan.closesAtMinute)});
    csv.addRecord({QStringLiteral("Arrivals"), ClinicDayWords::arrivals(plan)});
    csv.addRecord({QStringLiteral("Families expected"), QString::number(expectedFamilies(plan), 'f', 0)});
    csv.addRecord({QStringLiteral("Observation minutes"), QString::number(plan.observationMinutes)});
    csv.addRecord({QStringLiteral("Observation chairs"), QString::number(plan.observationChairs)});
    csv.addRecord({QStringLiteral("Replications"), QString::number(plan.replications)});
    csv.addRecord({QStringLiteral("Seed"), QString::number(plan.seed)});
}

void addDayFigures(CsvDocument &csv, const ClinicDayResult &result)
{
    csv.addRecord({QStringLiteral("Figure"), QStringLiteral("Mean"), QStringLiteral("5th percentile"),
                   QStringLiteral("95th percentile")});
    const auto spread = [&csv](const QString &name, const SpreadOverDays &figure) {
        csv.addRecord({name, number(figure.mean), number(figure.low), number(figure.high)});
    };
    spread(QStringLiteral("People vaccinated"), result.peopleVaccinated);
    spread(QStringLiteral("Last family leaves after closing (minutes)"), result.lastFamilyLeavesAfterClosingMinutes);
    spread(QStringLiteral("People standing in observation"), result.mostStanding);
    csv.addRecord({QStringLiteral("Observation chairs needed"), QString::number(result.observationChairsNeeded)});
    csv.addRecord({QStringLiteral("Worst hour"), ClinicDayWords::worstHour(result)});
}

void addStations(CsvDocument &csv, const ClinicDayResult &result)
{
    csv.addRecord({QStringLiteral("Station"), QStringLiteral("Servers"), QStringLiteral("Mean wait (minutes)"),
                   QStringLiteral("Median wait"), QStringLiteral("90th percentile wait"),
                   QStringLiteral("Longest queue (families)"), QStringLiteral("Longest queue at"),
                   QStringLiteral("Utilization %")});
    for (Station station : kAllStations) {
        const StationDay &day = at(result.stations, station);
        if (!day.visited)
            continue;
        csv.addRecord({ClinicDayWords::stationName(station), QString::number(day.servers), number(day.wait.mean),
                       number(day.wait.median), number(day.wait.p90), QString::number(day.longestQueue),
                       ClinicDayWords::timeOfDay(day.longestQueueAtMinute), number(day.utilisationPercent)});
    }
    const WaitFigures &doorToDoor = result.doorToDoorMinutes;
    csv.addRecord({QStringLiteral("Door to door"), QString(), number(doorToDoor.mean), number(doorToDoor.median),
                   number(doorToDoor.p90)});
}

void addSteps(CsvDocument &csv, const ClinicDayResult &result)
{
    QStringList header{QStringLiteral("Time"), QStringLiteral("People on site"), QStringLiteral("People in observation")};
    QList<Station> visited;
    for (Station station : kAllStations) {
        if (at(result.stations, station).visited) {
            visited << station;
            header << QStringLiteral("Waiting at %1").arg(ClinicDayWords::stationName(station));
        }
    }
    csv.addRecord(header);
    for (std::size_t step = 0; step < result.meanPeopleOnSiteByStep.size(); ++step) {
        QStringList record{ClinicDayWords::timeOfDay(result.firstStepMinute + double(step) * result.stepMinutes),
                           number(result.meanPeopleOnSiteByStep[step]),
                           number(step < result.meanPeopleInObservationByStep.size()
                                      ? result.meanPeopleInObservationByStep[step] : 0.0)};
        for (Station station : visited) {
            const std::vector<double> &queue = at(result.stations, station).meanQueueByStep;
            record << number(step < queue.size() ? queue[step] : 0.0);
        }
        csv.addRecord(record);
    }
}

} // namespace

QByteArray of(const ClinicDayReport &report)
{
    CsvDocument csv;
    addSettings(csv, report);
    csv.addBlankLine();
    addDayFigures(csv, report.result);
    csv.addBlankLine();
    addStations(csv, report.result);
    csv.addBlankLine();
    addSteps(csv, report.result);
    return csv.bytes();
}

QString write(const QString &path, const ClinicDayReport &report)
{
    return FileOutput::replaceOrSayWhy(path, of(report));
}

} // namespace ClinicDayCsv
