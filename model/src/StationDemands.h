#pragma once

#include "ClinicParameters.h"
#include "Scenario.h"
#include "StationQueue.h"

#include <array>
#include <cstdint>

namespace rostrel::model {

// Visit shares are kept exactly, in hundredths of a percent of arriving families.
inline constexpr std::int64_t kWholeShare = 10'000;

// How one station is used in one scenario.
struct StationDemand
{
    StaffMask eligible = 0;      // who may work there; nobody when the station is set to No
    std::int64_t visitShare = 0; // share of arriving families that pass through
    StationQueue queue;

    bool isVisited() const { return visitShare > 0; }
};

using StationDemands = std::array<StationDemand, kStationCount>; // indexed by Station

StationDemands stationDemands(const ClinicParameters &parameters, const Scenario &scenario);

} // namespace rostrel::model
