#include "StaffingShortfall.h"

#include "explain/StaffingLimit.h"
#include "records/ScenarioRecord.h"
#include "table/ResultsTable.h"
#include "vocabulary/StaffTypeNames.h"

#include <QLocale>

namespace StaffingShortfall {

namespace {

bool capped(const StaffingFinder::Caps &caps)
{
    return caps.physicians || caps.nurses || caps.otherStaff;
}

QString staffOf(const StaffingFinder::Staffing &staffing)
{
    const auto counted = [&staffing](StaffType type) {
        const int count = staffing.inputs.staffOf(type);
        return QStringLiteral("%1 %2").arg(count).arg(StaffTypeNames::counted(type, count));
    };
    return QStringLiteral("%1, %2 and %3 per shift")
        .arg(counted(StaffType::Physician), counted(StaffType::Nurse), counted(StaffType::Other));
}

} // namespace

QString reason(const ResultsTable &table, const StaffingFinder::Request &request, const StaffingFinder::Result &result)
{
    StaffingFinder::Result uncapped = result;
    if (capped(request.caps)) {
        uncapped = StaffingFinder::find(table, {request.like, request.target, {}});
        if (uncapped.reached())
            return QStringLiteral("The limits given rule it out: the cheapest staffing that reaches it has %1.")
                .arg(staffOf(uncapped.reaching.front()));
        if (!result.closest && uncapped.closest)
            return QStringLiteral("The limits given exclude every staffing the data file holds for these stations, "
                                  "room, shifts and percentages.");
    }
    if (!uncapped.closest)
        return QStringLiteral("No scenario in the data file has these stations, room, shifts and percentages.");

    const StaffingFinder::Staffing &most = *uncapped.closest;
    QString said = QStringLiteral("No staffing in the data file treats more than %1 people in 24 hours with these "
                                  "stations, room, shifts and percentages; the most comes with %2.")
                       .arg(QLocale(QLocale::English).toString(qRound64(most.peopleTreated)), staffOf(most));
    // What holds that staffing back holds back every one: the room, or a type of staff.
    if (const std::optional<ScenarioRecord> record = table.getResultsFor(most.inputs))
        said += QLatin1Char(' ') + StaffingLimit::sentence(*record, most.inputs);
    return said;
}

} // namespace StaffingShortfall
