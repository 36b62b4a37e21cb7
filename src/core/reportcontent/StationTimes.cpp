/*
 * Puts station times into words and lists the stations whose times in a planner's set differ from
 * the shipped set. minutes turns a value in thousandths of a minute into text. of picks the
 * wording by station and by which of the two times is zero. changedFromShipped compares the two
 * sets station by station and uses of for both sides.
 */
#include "StationTimes.h"

#include "numbers/Numbers.h"
#include "vocabulary/StationNames.h"

#include <QStringList>

namespace StationTimes {

namespace {

using rostrel::model::Station;
using rostrel::model::StationParameters;
using rostrel::model::Thousandths;

// Values are thousandths of a minute: 1500 prints as the plain text of 1.5 followed by "minutes";
// only exactly 1000 takes the singular.
QString minutes(Thousandths value)
{
    return Numbers::plainText(double(value) / 1000.0)
           + (value == 1000 ? QStringLiteral(" minute") : QStringLiteral(" minutes"));
}

bool sameTime(const StationParameters &a, const StationParameters &b)
{
    return a.minutesPerFamily == b.minutesPerFamily && a.minutesPerPerson == b.minutesPerPerson;
}

} // namespace

QString of(Station station, const StationParameters &parameters)
{
    // Orientation is one session for a roomful of families, whatever their size.
    if (station == Station::Orientation)
        return QStringLiteral("%1 a session").arg(minutes(parameters.minutesPerFamily));
    // Outside orientation, a zero family time leaves the per-person wording; when both times are
    // zero, this branch still wins and prints the zero time a person.
    if (parameters.minutesPerFamily == 0)
        return QStringLiteral("%1 a person").arg(minutes(parameters.minutesPerPerson));
    if (parameters.minutesPerPerson == 0)
        return QStringLiteral("%1 a family").arg(minutes(parameters.minutesPerFamily));
    return QStringLiteral("%1 a family and %2 a person")
        .arg(minutes(parameters.minutesPerFamily), minutes(parameters.minutesPerPerson));
}

QString changedFromShipped(const rostrel::model::ClinicParameters &set, const rostrel::model::ClinicParameters &shipped)
{
    QStringList changes;
    for (const Station station : rostrel::model::kAllStations) {
        // Vaccination is skipped; any other station is listed when either its family time or its
        // person time differs from the shipped one.
        if (station == Station::Vaccinator || sameTime(set.station(station), shipped.station(station)))
            continue;
        changes << QStringLiteral("%1 %2 (shipped: %3)")
                       .arg(StationNames::activity(station), of(station, set.station(station)),
                            of(station, shipped.station(station)));
    }
    if (changes.isEmpty())
        return {};
    // All the changes are joined by semicolons into one sentence.
    return QStringLiteral("Station times that differ from the shipped set: %1.").arg(changes.join(QStringLiteral("; ")));
}

} // namespace StationTimes
