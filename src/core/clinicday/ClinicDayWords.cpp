#include "ClinicDayWords.h"

#include "DayClock.h"
#include "explain/WholeNumbers.h"
#include "vocabulary/StationNames.h"

#include <cmath>

namespace ClinicDayWords {

using namespace rostrel::model;

QString peopleVaccinated(const SpreadOverDays &vaccinated)
{
    return QStringLiteral("People vaccinated: %1 (90% range %2\u2013%3)")
        .arg(WholeNumbers::withSeparators(vaccinated.mean), WholeNumbers::withSeparators(vaccinated.low),
             WholeNumbers::withSeparators(vaccinated.high));
}

QString minutes(double minutes)
{
    return QString::number(minutes, 'f', 1);
}

QString stationName(Station station)
{
    return StationNames::activity(station);
}

QString timeOfDay(double minute)
{
    constexpr int kMinutesPerDay = 24 * 60;
    const int whole = int(std::lround(minute));
    const int day = whole / kMinutesPerDay;
    const QString clock = DayClock::textOf(whole % kMinutesPerDay);
    return day == 0 ? clock : QStringLiteral("%1 (+%2)").arg(clock).arg(day);
}

QString lastFamily(const ClinicDayPlan &plan, const ClinicDayResult &result)
{
    const SpreadOverDays &after = result.lastFamilyLeavesAfterClosingMinutes;
    const QString closing = DayClock::textOf(plan.closesAtMinute);
    if (after.high <= 0)
        return QStringLiteral("The site is empty when the doors close at %1.").arg(closing);
    return QStringLiteral("The doors close at %1; the last family leaves %2 minutes later on average "
                          "(90% range %3\u2013%4).")
        .arg(closing, WholeNumbers::withSeparators(after.mean), WholeNumbers::withSeparators(after.low),
             WholeNumbers::withSeparators(after.high));
}

QString worstHour(const ClinicDayResult &result)
{
    if (!result.worstHour)
        return QStringLiteral("Nobody waits at any station all day.");
    const WorstHour &worst = *result.worstHour;
    const QString hour = QStringLiteral("%1\u2013%2").arg(timeOfDay(worst.startMinute), timeOfDay(worst.startMinute + 60));
    const QString where = QStringLiteral("The worst hour is %1 at %2, with %3 families waiting on average")
                              .arg(hour, stationName(worst.station), QString::number(worst.meanQueue, 'f', 1));
    switch (worst.cause) {
    case WorstHourCause::DemandAboveCapacity:
        return where
            + QStringLiteral(": %1 families came to it in the hour and its staff serve %2 an hour.")
                  .arg(WholeNumbers::withSeparators(worst.familiesArriving),
                       WholeNumbers::withSeparators(worst.familiesPerHourServed));
    case WorstHourCause::BacklogFromEarlier:
        return where + QStringLiteral(": the queue built up earlier and was still being worked off.");
    case WorstHourCause::Bunching:
        break;
    }
    return where
        + QStringLiteral(": its staff keep up over the hour (%1 came, %2 an hour served), but families came in bunches.")
              .arg(WholeNumbers::withSeparators(worst.familiesArriving),
                   WholeNumbers::withSeparators(worst.familiesPerHourServed));
}

QString arrivals(const ClinicDayPlan &plan)
{
    switch (plan.pattern) {
    case ArrivalPattern::Steady:
        return QStringLiteral("steady walk-ins");
    case ArrivalPattern::MorningSurge:
        return QStringLiteral("%1% of the families in the first %2 hours")
            .arg(QString::number(plan.surgePercent), QString::number(plan.surgeHours));
    case ArrivalPattern::Appointments:
        return QStringLiteral("appointments every %1 minutes for %2 families, %3% missed")
            .arg(plan.appointmentEveryMinutes)
            .arg(plan.familiesPerAppointment)
            .arg(QString::number(plan.noShowPercent));
    case ArrivalPattern::HourlyProfile:
        break;
    }
    return QStringLiteral("an hourly profile");
}

} // namespace ClinicDayWords
