#include "StaffingFinder.h"

#include "scenario/ScenarioKey.h"
#include "records/ScenarioRecord.h"
#include "table/ResultsTable.h"

#include <QByteArray>

#include <algorithm>
#include <tuple>

namespace StaffingFinder {

namespace {

// Key bytes 9 to 11 hold the three staff counts; every other byte is kept from the planner's.
constexpr int FirstStaffByte = ScenarioKey::StationCount;
constexpr int StaffByteCount = 3;

bool sharesKeptInputs(QByteArrayView candidate, QByteArrayView like)
{
    const qsizetype afterStaff = FirstStaffByte + StaffByteCount;
    return candidate.size() == ScenarioKey::Length && candidate.first(FirstStaffByte) == like.first(FirstStaffByte)
        && candidate.sliced(afterStaff) == like.sliced(afterStaff);
}

bool withinCaps(const ScenarioInputs &inputs, const Caps &caps)
{
    const auto within = [](int count, std::optional<int> cap) { return !cap || count <= *cap; };
    return within(inputs.physicians, caps.physicians) && within(inputs.nurses, caps.nurses)
        && within(inputs.otherStaff, caps.otherStaff);
}

auto costOf(const ScenarioInputs &inputs)
{
    return std::make_tuple(inputs.staffPerShift(), inputs.physicians, inputs.nurses);
}

// A station's utilisation is that of its busiest staff type among those placed there.
std::optional<double> utilisation(const StationResults &station)
{
    std::optional<double> busiest;
    for (const StaffResults &staff : station.staff) {
        if (staff.placed.number.value_or(0) > 0 && staff.utilisationPercent.number)
            busiest = std::max(busiest.value_or(0), *staff.utilisationPercent.number);
    }
    return busiest;
}

Staffing staffingOf(const ScenarioInputs &inputs, const ScenarioRecord &record)
{
    Staffing staffing;
    staffing.inputs = inputs;
    staffing.peopleTreated = record.peopleTreated.number.value_or(0);
    staffing.staffUsed = record.staffUsed.number.value_or(0);
    for (int s = 0; s < StationCount; ++s) {
        const std::optional<double> busy = utilisation(record.stations[s]);
        // Strictly busier, so that a tie names the station that comes first.
        if (busy && (!staffing.busiestStation || *busy > staffing.busiestUtilisationPercent)) {
            staffing.busiestStation = s;
            staffing.busiestUtilisationPercent = *busy;
        }
    }
    return staffing;
}

std::vector<ScenarioKey> candidatesCheapestFirst(const ResultsTable &table, const Request &request, const ScenarioKey &like)
{
    std::vector<ScenarioKey> candidates;
    table.keyIndex().forEachKey([&](QByteArrayView key) {
        if (!sharesKeptInputs(key, like.bytes()))
            return;
        const std::optional<ScenarioKey> candidate = ScenarioKey::fromBytes(key);
        if (candidate && withinCaps(candidate->inputs(), request.caps))
            candidates.push_back(*candidate);
    });
    std::stable_sort(candidates.begin(), candidates.end(), [](const ScenarioKey &a, const ScenarioKey &b) {
        return costOf(a.inputs()) < costOf(b.inputs());
    });
    return candidates;
}

} // namespace

Result find(const ResultsTable &table, const Request &request)
{
    Result result;
    const std::optional<ScenarioKey> like = ScenarioKey::fromInputs(request.like);
    if (!like)
        return result;
    // Read cheapest first, so that the rows of dearer staffings are read only while the list
    // is short of its best, or while nothing has reached the target and the closest is sought.
    for (const ScenarioKey &key : candidatesCheapestFirst(table, request, *like)) {
        const std::optional<ScenarioRecord> record = table.getResultsFor(key);
        if (!record)
            continue;
        const Staffing staffing = staffingOf(key.inputs(), *record);
        if (staffing.peopleTreated >= request.target) {
            result.reaching.push_back(staffing);
            if (result.reaching.size() == MaxListed)
                break;
        } else if (!result.closest || staffing.peopleTreated > result.closest->peopleTreated) {
            result.closest = staffing;
        }
    }
    if (result.reached())
        result.closest.reset();
    return result;
}

} // namespace StaffingFinder
