#include "ClinicModel.h"

#include "ErlangC.h"
#include "StationDemands.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace rostrel::model {

namespace {

constexpr double kMinutesPer24Hours = 24.0 * 60.0;

double familiesPerMinute(const Rate &throughput)
{
    return static_cast<double>(throughput.servingUnits) * kWorkUnitsPerMinute / static_cast<double>(throughput.work);
}

// Turns what the staff can serve into the planned number of people treated in a day.
class DailyOutput
{
public:
    DailyOutput(const ClinicParameters &parameters, const Scenario &scenario)
        : m_plannedShare(static_cast<double>(parameters.targetUtilisationPercent) / 100'000.0)
        , m_peopleTreatedPerArrival(scenario.treatedHerePercent() / 100.0
                                    * static_cast<double>(parameters.peoplePerFamily) / 1000.0)
    {
    }

    // Families arriving per minute when the bottleneck runs at the target utilisation.
    double plannedArrivalsPerMinute(const Rate &throughput) const
    {
        return m_plannedShare * familiesPerMinute(throughput);
    }

    // Rounded down: the planned figure is a ceiling. The small allowance keeps an exact whole
    // number from dropping by one through binary rounding.
    int peopleTreated(const Rate &throughput) const
    {
        const double people = plannedArrivalsPerMinute(throughput) * m_peopleTreatedPerArrival * kMinutesPer24Hours;
        return static_cast<int>(std::floor(people + 1e-6));
    }

private:
    double m_plannedShare;
    double m_peopleTreatedPerArrival;
};

// The figures that depend on how many families are at a station: computed at the planned pace.
class StationLoad
{
public:
    StationLoad(const StationDemand &demand, int servers, double arrivalsPerMinute)
        : m_demand(demand)
        , m_servingUnits(std::min(servers, demand.staffing.maxServers) * demand.staffing.unitsPerServer)
        , m_offeredLoad(arrivalsPerMinute * static_cast<double>(demand.staffing.work) / kWorkUnitsPerMinute)
    {
    }

    // Every server at a station shares one queue, so each staff type there is as busy as the station.
    double utilisationPercent() const { return 100.0 * m_offeredLoad / m_servingUnits; }

    double averageMinutes() const
    {
        return m_demand.sessionStartWaitMinutes + erlangCMeanWait(m_servingUnits, m_offeredLoad, m_demand.serviceMinutes)
               + m_demand.serviceMinutes;
    }

private:
    const StationDemand &m_demand;
    int m_servingUnits;
    double m_offeredLoad;
};

} // namespace

ClinicModel::ClinicModel(const ClinicParameters &parameters)
    : m_parameters(parameters)
{
}

ScenarioResult ClinicModel::evaluate(const Scenario &scenario) const
{
    const StationDemands demands = stationDemands(m_parameters, scenario);
    const StaffingNeeds needs = staffingNeedsOf(demands);
    const Allocation allocation = allocateStaff(needs, scenario.staffPerShift);
    const ServerCounts servers = serversOf(allocation.placement);
    const DailyOutput output(m_parameters, scenario);
    const double arrivalsPerMinute = output.plannedArrivalsPerMinute(allocation.throughput);

    ScenarioResult result;
    result.peopleTreatedPer24Hours = output.peopleTreated(allocation.throughput);
    result.staffUsedPerShift = std::accumulate(servers.begin(), servers.end(), 0);

    // One staff member more or fewer at one station, everyone else staying where they are.
    const auto impactOfChange = [&](int s, int change) {
        ServerCounts changed = servers;
        changed[s] += change;
        return output.peopleTreated(throughputOf(needs, changed)) - result.peopleTreatedPer24Hours;
    };

    for (int s = 0; s < kStationCount; ++s) {
        const StationDemand &demand = demands[s];
        if (demand.staffing.eligible == 0)
            continue;
        // Servers of any type are alike, so the change does not depend on which type it is.
        const int gain = impactOfChange(s, +1);
        const int loss = servers[s] > 0 ? impactOfChange(s, -1) : 0;
        const StationLoad load(demand, servers[s], arrivalsPerMinute);
        StationResult &station = result.stations[s];
        for (StaffType type : kAllStaffTypes) {
            if (!contains(demand.staffing.eligible, type))
                continue;
            const int t = indexOf(type);
            const int placed = allocation.placement[s][t];
            station.placed[t] = placed;
            station.impactOfAdding[t] = gain;
            if (placed > 0) {
                station.utilisationPercent[t] = load.utilisationPercent();
                station.impactOfRemoving[t] = loss;
            }
        }
        if (servers[s] > 0)
            station.averageMinutes = load.averageMinutes();
    }
    return result;
}

} // namespace rostrel::model
