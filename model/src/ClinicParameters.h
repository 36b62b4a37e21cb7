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

// The assumptions behind every row of the data file; clinic-parameters.ini documents each one.
struct ClinicParameters
{
    Thousandths peoplePerFamily = 0;
    int formHelpPercent = 0;
    Thousandths targetUtilisationPercent = 0;
    std::array<StationParameters, kStationCount> stations{}; // indexed by Station

    const StationParameters &station(Station s) const { return stations[indexOf(s)]; }
};

} // namespace rostrel::model
