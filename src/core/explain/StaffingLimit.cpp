#include "StaffingLimit.h"

#include "records/ScenarioRecord.h"
#include "scenario/ScenarioInputs.h"
#include "vocabulary/StaffTypeNames.h"
#include "vocabulary/StationNames.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

// The data file does not say which station sets the pace, so the sentence reads it from the
// figures the planner also sees. The model gives every station the fewest staff that keep up
// with the clinic's pace and then adds staff where that raises the pace, so:
//
// - a staff type limits the clinic when one more of it would treat more people: its best cell
//   on Impact/Plus One is above 0. That cell is exactly the gain of the scenario with one more
//   of that type, so the claim can be checked on the next row of the data file.
// - the limiting station is, among the stations where that best gain is found, the busiest one.
//   A newcomer at a quiet station can free a colleague to move to the bottleneck (the triage
//   nurse who goes to vaccinate), so the gain shows at both; the bottleneck is the busy one.
// - when no single newcomer would help, the limit is not one type of staff: the orientation
//   room is full, or two stations that need different people are tied. The sentence then
//   names the busiest stations and says so, rather than blaming a type that cannot help alone.
//
// Busiest means the highest utilisation as the tables show it, in whole percent, so that
// stations the planner sees at the same figure are named together.
namespace StaffingLimit {

namespace {

using StaffCounts = ByStaffType<int>;

int whole(double value)
{
    return int(std::lround(value));
}

int number(const ResultValue &value)
{
    return whole(value.number.value_or(0));
}

StaffCounts placed(const ScenarioRecord &record)
{
    StaffCounts counts{};
    for (const StationResults &station : record.stations) {
        for (StaffType type : kAllStaffTypes)
            at(counts, type) += number(at(station.staff, type).placed);
    }
    return counts;
}

// The station's utilisation in whole percent; none when nobody works there.
std::optional<int> utilisation(const StationResults &station)
{
    std::optional<int> busiest;
    for (const StaffResults &staff : station.staff) {
        if (number(staff.placed) > 0 && staff.utilisationPercent.number)
            busiest = std::max(busiest.value_or(0), whole(*staff.utilisationPercent.number));
    }
    return busiest;
}

// The best gain of one more staff member of each type, over the stations.
StaffCounts bestGains(const ScenarioRecord &record)
{
    StaffCounts gains{};
    for (const StationResults &station : record.stations) {
        for (StaffType type : kAllStaffTypes)
            at(gains, type) = std::max(at(gains, type), number(at(station.staff, type).impactOfAddingOne));
    }
    return gains;
}

QString listed(const QStringList &items)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
}

// The stations at the highest utilisation among those `considered` accepts, in results order.
QString busiestStations(const ScenarioRecord &record, auto considered)
{
    int highest = -1;
    for (Station station : kAllStations) {
        if (considered(station))
            highest = std::max(highest, utilisation(at(record.stations, station)).value_or(-1));
    }
    QStringList names;
    for (Station station : kAllStations) {
        if (considered(station) && utilisation(at(record.stations, station)) == highest)
            names << StationNames::activity(station).toLower();
    }
    if (names.isEmpty())
        return QString();
    const QString verb = names.size() == 1 ? QStringLiteral("is") : QStringLiteral("are");
    return QStringLiteral("%1 %2 at %3%").arg(listed(names), verb).arg(highest);
}

QString limit(const ScenarioRecord &record)
{
    const StaffCounts gains = bestGains(record);
    QStringList limitingTypes;
    for (StaffType type : kAllStaffTypes) {
        if (at(gains, type) > 0)
            limitingTypes << StaffTypeNames::several(type);
    }
    if (limitingTypes.isEmpty()) {
        const auto busy = [&](Station station) { return utilisation(at(record.stations, station)).has_value(); };
        const QString busiest = busiestStations(record, busy);
        return QStringLiteral("No single extra staff member would help: %1.").arg(busiest);
    }
    const auto gainsMost = [&](Station s) {
        const StationResults &station = at(record.stations, s);
        if (!utilisation(station))
            return false;
        for (StaffType type : kAllStaffTypes) {
            const int gain = at(gains, type);
            if (gain > 0 && number(at(station.staff, type).impactOfAddingOne) == gain)
                return true;
        }
        return false;
    };
    return QStringLiteral("Limited by %1: %2.").arg(listed(limitingTypes), busiestStations(record, gainsMost));
}

QString spare(const ScenarioRecord &record, const ScenarioInputs &inputs)
{
    const StaffCounts used = placed(record);
    QStringList spareStaff;
    for (StaffType type : kAllStaffTypes) {
        const int count = inputs.staffOf(type) - at(used, type);
        if (count > 0)
            spareStaff << QStringLiteral("%1 %2").arg(count).arg(StaffTypeNames::counted(type, count));
    }
    if (spareStaff.isEmpty())
        return QStringLiteral("Nobody is spare.");
    return QStringLiteral("Spare: %1.").arg(spareStaff.join(QStringLiteral(", ")));
}

} // namespace

QString sentence(const ScenarioRecord &record, const ScenarioInputs &inputs)
{
    // Counting everyone as spare would suggest the opposite of the truth.
    if (number(record.peopleTreated) <= 0) {
        const StaffCounts used = placed(record);
        if (std::any_of(used.begin(), used.end(), [](int count) { return count > 0; }))
            return QStringLiteral("Nobody can be treated: staff are placed at every station, but the clinic assumptions "
                                  "leave them too little time to finish a family.");
        return QStringLiteral("Nobody can be treated: the staff cannot cover every station that families visit.");
    }
    const bool anyoneBusy = std::any_of(record.stations.cbegin(), record.stations.cend(),
                                        [](const StationResults &station) { return utilisation(station).has_value(); });
    // A record that names no busy station gives nothing to blame; the spare staff still count.
    if (!anyoneBusy)
        return spare(record, inputs);
    return limit(record) + QLatin1Char(' ') + spare(record, inputs);
}

} // namespace StaffingLimit
