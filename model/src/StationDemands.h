#pragma once

#include "ClinicParameters.h"
#include "Scenario.h"
#include "StaffAllocator.h"

#include <array>

namespace rostrel::model {

// Work is counted exactly, in units of 1e-10 minute: a visit share in hundredths of a percent
// times a service time in millionths of a minute.
inline constexpr double kWorkUnitsPerMinute = 1e10;

// How one station loads the staff in one scenario, and how long serving a family takes there.
struct StationDemand
{
    StaffingNeed staffing;
    double serviceMinutes = 0.0;
    double sessionStartWaitMinutes = 0.0; // a family waits this long on average for a group session to begin
};

using StationDemands = std::array<StationDemand, kStationCount>; // indexed by Station

StationDemands stationDemands(const ClinicParameters &parameters, const Scenario &scenario);

StaffingNeeds staffingNeedsOf(const StationDemands &demands);

} // namespace rostrel::model
