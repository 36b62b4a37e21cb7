#pragma once

#include "ClinicParameters.h"
#include "Scenario.h"
#include "ScenarioResult.h"
#include "StaffAllocator.h"
#include "StationDemands.h"
#include "StationQueue.h"

#include <array>
#include <vector>

namespace rostrel::model {

// Works out one data-file row: the best staff placement for a scenario under the planning rule,
// what it achieves, and what one staff member more or fewer at each station would change.
class ClinicModel
{
public:
    explicit ClinicModel(const ClinicParameters &parameters);

    // Throws std::domain_error when no family would visit any station.
    ScenarioResult evaluate(const Scenario &scenario) const;

private:
    StaffingNeeds staffingNeedsOf(const StationDemands &demands, const StaffCounts &available) const;
    double highestArrivalsPerMinute(Station station, const StationQueue &queue, int servers) const;

    ClinicParameters m_parameters;
    QueuePlanner m_planner;
    // What each station can take by number of servers, worked out once: the bisection behind
    // each figure is the costly part of a row.
    std::array<std::vector<double>, kStationCount> m_arrivalsByServers;
};

} // namespace rostrel::model
