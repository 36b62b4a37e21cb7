#pragma once

#include "ArrivalLimits.h"
#include "ClinicParameters.h"
#include "Scenario.h"
#include "ScenarioResult.h"
#include "StaffAllocator.h"
#include "StationDemands.h"
#include "StationQueue.h"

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

    ClinicParameters m_parameters;
    ArrivalLimits m_arrivalLimits;
};

} // namespace rostrel::model
