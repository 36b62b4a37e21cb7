#include "StaffingFinder.h"

#include "records/ScenarioRecord.h"
#include "scenario/ScenarioKey.h"
#include "table/DataRow.h"
#include "table/ResultsTable.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cstring>
#include <tuple>

namespace StaffingFinder {

namespace {

// The staff counts follow the stations in the key, one byte a staff type; every other byte is
// kept from the planner's.
constexpr int FirstStaffByte = ScenarioKey::StationCount;
constexpr int StaffByteCount = StaffTypeCount;

// A key with its staff bytes blanked: what every candidate of a clinic shares with the planner's.
using ClinicBytes = std::array<char, ScenarioKey::Length>;

ClinicBytes clinicOf(QByteArrayView key)
{
    ClinicBytes clinic;
    std::copy(key.begin(), key.end(), clinic.begin());
    std::fill_n(clinic.begin() + FirstStaffByte, StaffByteCount, '\0');
    return clinic;
}

// The order of clinicOf(key) against a clinic, without making it: the index holds many keys.
int compareClinics(const ClinicBytes &clinic, QByteArrayView key)
{
    constexpr std::size_t afterStaff = FirstStaffByte + StaffByteCount;
    if (const int stations = std::memcmp(clinic.data(), key.data(), FirstStaffByte))
        return stations;
    return std::memcmp(clinic.data() + afterStaff, key.data() + afterStaff, ScenarioKey::Length - afterStaff);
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

// People treated and staff used lead a row's results: a record of the fields up to them is
// all the search needs to rank a row, and costs a fraction of cutting all 137.
constexpr int LeadingFields = DataRow::InputFieldCount + 2;

ScenarioRecord leadingRecordOf(QByteArrayView row)
{
    qsizetype end = -1;
    for (int comma = 0; comma < LeadingFields; ++comma) {
        end = row.indexOf(',', end + 1);
        if (end < 0)
            return ScenarioRecord::fromFields(DataRow::fields(row));
    }
    return ScenarioRecord::fromFields(DataRow::fields(row.first(end)));
}

Staffing staffingOf(const ScenarioInputs &inputs, const ScenarioRecord &record)
{
    Staffing staffing;
    staffing.inputs = inputs;
    staffing.peopleTreated = record.peopleTreated.number.value_or(0);
    staffing.staffUsed = record.staffUsed.number.value_or(0);
    for (Station station : kAllStations) {
        const std::optional<double> busy = utilisation(at(record.stations, station));
        // Strictly busier, so that a tie names the station that comes first in the results.
        if (busy && (!staffing.busiestStation || *busy > staffing.busiestUtilisationPercent)) {
            staffing.busiestStation = station;
            staffing.busiestUtilisationPercent = *busy;
        }
    }
    return staffing;
}

using Cost = decltype(costOf(ScenarioInputs{}));
using Costed = std::vector<std::pair<Cost, ScenarioKey>>;

// The candidates of every request in one walk of the index, each request's cheapest first.
// Requests of one clinic are found together by a binary search on the clinic's bytes.
std::vector<std::vector<ScenarioKey>> candidatesCheapestFirst(const ResultsTable &table,
                                                              const std::vector<Request> &requests)
{
    std::vector<std::pair<ClinicBytes, std::size_t>> clinics;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (const std::optional<ScenarioKey> like = ScenarioKey::fromInputs(requests[i].like))
            clinics.emplace_back(clinicOf(like->bytes()), i);
    }
    // Bytes compare unsigned, as memcmp and the index order them.
    std::sort(clinics.begin(), clinics.end(), [](const auto &a, const auto &b) {
        return std::memcmp(a.first.data(), b.first.data(), ScenarioKey::Length) < 0;
    });
    std::vector<Costed> costed(requests.size());
    table.keyIndex().forEachKey([&](QByteArrayView key) {
        if (key.size() != ScenarioKey::Length)
            return;
        auto match = std::lower_bound(clinics.begin(), clinics.end(), key, [](const auto &clinic, QByteArrayView k) {
            return compareClinics(clinic.first, k) < 0;
        });
        if (match == clinics.end() || compareClinics(match->first, key) != 0)
            return;
        const std::optional<ScenarioKey> candidate = ScenarioKey::fromBytes(key);
        for (; candidate && match != clinics.end() && compareClinics(match->first, key) == 0; ++match) {
            if (withinCaps(candidate->inputs(), requests[match->second].caps))
                costed[match->second].emplace_back(costOf(candidate->inputs()), *candidate);
        }
    });
    std::vector<std::vector<ScenarioKey>> candidates(requests.size());
    for (std::size_t i = 0; i < requests.size(); ++i) {
        // Staffings of equal cost are the same staffing, so the order among them cannot matter.
        std::sort(costed[i].begin(), costed[i].end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        candidates[i].reserve(costed[i].size());
        for (const auto &[cost, key] : costed[i])
            candidates[i].push_back(key);
    }
    return candidates;
}

Result ranked(const ResultsTable &table, const Request &request, const std::vector<ScenarioKey> &candidates)
{
    Result result;
    // Only the leading fields of every candidate are cut; the rows kept are read whole at the
    // end, through the lookup that checks the file still holds them.
    std::vector<ScenarioKey> reaching;
    std::optional<ScenarioKey> closest;
    double closestPeople = 0;
    // Cheapest first, so that the search stops once the list is full.
    for (const ScenarioKey &key : candidates) {
        const std::optional<QByteArrayView> row = table.rowTextFor(key.bytes());
        if (!row)
            continue;
        const double people = leadingRecordOf(*row).peopleTreated.number.value_or(0);
        if (people >= request.target) {
            reaching.push_back(key);
            if (reaching.size() == MaxListed)
                break;
        } else if (!closest || people > closestPeople) {
            closest = key;
            closestPeople = people;
        }
    }
    // Every key kept was found in the index above, so each lookup gives a record or throws.
    const auto staffingOfKey = [&table](const ScenarioKey &key) {
        return staffingOf(key.inputs(), *table.getResultsFor(key));
    };
    for (const ScenarioKey &key : reaching)
        result.reaching.push_back(staffingOfKey(key));
    if (reaching.empty() && closest)
        result.closest = staffingOfKey(*closest);
    return result;
}

} // namespace

Result find(const ResultsTable &table, const Request &request)
{
    return findEach(table, {request}).front();
}

std::vector<Result> findEach(const ResultsTable &table, const std::vector<Request> &requests)
{
    const std::vector<std::vector<ScenarioKey>> candidates = candidatesCheapestFirst(table, requests);
    std::vector<Result> results;
    results.reserve(requests.size());
    for (std::size_t i = 0; i < requests.size(); ++i)
        results.push_back(ranked(table, requests[i], candidates[i]));
    return results;
}

} // namespace StaffingFinder
