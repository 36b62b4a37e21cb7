#pragma once

#include "Station.h"

#include <array>
#include <cstdint>

namespace rostrel::model {

// A decimal read from the parameter file, times 1000. Keeping times and family size exact
// lets the staff placement compare station capacities without rounding ties apart.
using Thousandths = std::int64_t;

struct StationParameters
{
    StaffMask staff = 0;               // who may work at the station
    Thousandths minutesPerFamily = 0;  // for orientation: the length of one session
    Thousandths minutesPerPerson = 0;
};

// How busy a clinic is planned to be: as many families as every staffed station can take while
// they wait no longer than the target on average, and no post is busier than the ceiling.
struct PlanningRule
{
    Thousandths waitingTargetMinutes = 0;
    Thousandths busiestPostPercent = 0;
    // How much the time to serve a family varies at a counter: standard deviation over mean.
    Thousandths serviceTimeVariation = 0;
};

// The assumptions behind every row of the data file; clinic-parameters.ini documents each one.
struct ClinicParameters
{
    Thousandths peoplePerFamily = 0;
    int formHelpPercent = 0;
    PlanningRule planning;
    std::array<StationParameters, kStationCount> stations{}; // indexed by Station

    const StationParameters &station(Station s) const { return stations[indexOf(s)]; }
};

} // namespace rostrel::model
