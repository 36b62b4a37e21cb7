#include "ClinicModel.h"

#include "StaffingImpacts.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace rostrel::model {

namespace {

constexpr double kMinutesPerDay = 24.0 * 60.0;
constexpr double kCapacityUnitsPerFamily = 1000.0;

// No station is planned for more than a billion families a day; the cap keeps the people count
// below within 64 bits for any visit share.
constexpr Capacity kMostCapacity = 1'000'000'000'000;

// A station's arrivals per minute as arriving families a day that the clinic can take.
Capacity capacityFrom(double stationArrivalsPerMinute, std::int64_t visitShare)
{
    const double clinicArrivalsPerDay = stationArrivalsPerMinute * kMinutesPerDay * static_cast<double>(kWholeShare)
                                        / static_cast<double>(visitShare);
    return std::min<Capacity>(std::llround(clinicArrivalsPerDay * kCapacityUnitsPerFamily), kMostCapacity);
}

double clinicArrivalsPerMinute(Capacity throughput)
{
    return static_cast<double>(throughput) / kCapacityUnitsPerFamily / kMinutesPerDay;
}

// People vaccinated in 24 hours at this throughput, rounded down: families turned away or
// treated elsewhere are not counted. Whole-number arithmetic, so that neighbouring scenarios
// with the same throughput show exactly the same count.
int peopleTreated(Capacity throughput, const ClinicParameters &parameters, const Scenario &scenario)
{
    const std::int64_t people =
        throughput * scenario.treatedHerePercent() * parameters.peoplePerFamily / (100 * 1000 * 1000);
    return static_cast<int>(people);
}

int staffEligible(StaffMask eligible, const StaffCounts &available)
{
    int staff = 0;
    for (StaffType type : kAllStaffTypes) {
        if (contains(eligible, type))
            staff += available[indexOf(type)];
    }
    return staff;
}

} // namespace

ClinicModel::ClinicModel(const ClinicParameters &parameters)
    : m_parameters(parameters)
    , m_arrivalLimits(parameters.planning)
{
}

StaffingNeeds ClinicModel::staffingNeedsOf(const StationDemands &demands, const StaffCounts &available) const
{
    StaffingNeeds needs;
    for (Station station : kAllStations) {
        const StationDemand &demand = demands[indexOf(station)];
        StaffingNeed &need = needs[indexOf(station)];
        need.eligible = demand.eligible;
        if (!demand.isVisited())
            continue;
        // One host runs the room; at a counter, the staff who may work there and one newcomer.
        const int mostStaff = demand.queue.roomFamilySeats ? 1 : staffEligible(demand.eligible, available) + 1;
        const ArrivalLimits::List arrivals =
            m_arrivalLimits.upTo(station, demand.queue, demand.queue.servers(mostStaff));
        need.capacityByStaff.reserve(mostStaff + 1);
        for (int staff = 0; staff <= mostStaff; ++staff)
            need.capacityByStaff.push_back(capacityFrom((*arrivals)[demand.queue.servers(staff)], demand.visitShare));
    }
    return needs;
}

ScenarioResult ClinicModel::evaluate(const Scenario &scenario) const
{
    const StaffCounts &available = scenario.staffPerShift;
    const StationDemands demands = stationDemands(m_parameters, scenario);
    const StaffingNeeds needs = staffingNeedsOf(demands, available);
    const Allocation allocation = allocateStaff(needs, available);
    const ServerCounts staff = serversOf(allocation.placement);
    const auto peopleAt = [&](Capacity throughput) { return peopleTreated(throughput, m_parameters, scenario); };
    const double arrivalsPerMinute = clinicArrivalsPerMinute(allocation.throughput);

    ScenarioResult result;
    result.peopleTreatedPer24Hours = peopleAt(allocation.throughput);
    result.staffUsedPerShift = std::accumulate(staff.begin(), staff.end(), 0);

    for (int s = 0; s < kStationCount; ++s) {
        const StationDemand &demand = demands[s];
        if (demand.eligible == 0)
            continue;
        const StationQueue &queue = demand.queue;
        const int servers = queue.servers(staff[s]);
        const double stationArrivals =
            arrivalsPerMinute * static_cast<double>(demand.visitShare) / static_cast<double>(kWholeShare);
        // A newcomer of any type holds the same post, so the gain does not depend on the type.
        const int gain = peopleAt(throughputWithOneMoreAt(needs, available, allocation, s)) - result.peopleTreatedPer24Hours;
        StationResult &station = result.stations[s];
        for (StaffType type : kAllStaffTypes) {
            if (!contains(demand.eligible, type))
                continue;
            const int t = indexOf(type);
            const int placed = allocation.placement[s][t];
            station.placed[t] = placed;
            station.impactOfAdding[t] = gain;
            if (placed > 0) {
                station.utilisationPercent[t] = QueuePlanner::utilisationPercent(queue, servers, stationArrivals);
                station.impactOfRemoving[t] =
                    peopleAt(throughputWithOneFewerAt(needs, available, allocation, s, type))
                    - result.peopleTreatedPer24Hours;
            }
        }
        if (servers > 0)
            station.averageMinutes = QueuePlanner::averageMinutes(queue, servers, stationArrivals);
    }
    return result;
}

} // namespace rostrel::model
