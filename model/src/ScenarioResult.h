#pragma once

#include "Station.h"

#include <array>
#include <optional>

namespace rostrel::model {

// An empty optional is a figure that does not apply: the data file's "na".
template <typename T>
using PerStaffType = std::array<std::optional<T>, kStaffTypeCount>; // indexed by StaffType

struct StationResult
{
    PerStaffType<int> placed;               // staff of each type placed at the station
    PerStaffType<double> utilisationPercent;
    PerStaffType<int> impactOfAdding;       // change in people treated per 24 hours
    PerStaffType<int> impactOfRemoving;
    std::optional<double> averageMinutes;   // waiting plus being served
};

struct ScenarioResult
{
    int peopleTreatedPer24Hours = 0;
    int staffUsedPerShift = 0;
    std::array<StationResult, kStationCount> stations; // indexed by Station
};

} // namespace rostrel::model
