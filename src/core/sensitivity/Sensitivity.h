#pragma once

#include "StaffSeries.h"
#include "StationUtilisation.h"

#include <array>
#include <optional>

class ResultsTable;
struct ScenarioInputs;

// What the Sensitivity tab shows of a scenario: how the people treated move with each staff
// type, and how busy the scenario's own staff are at each station.
struct Sensitivity
{
    std::array<StaffSeries, StaffTypeCount> staff;
    // None when the data file has no row for the scenario itself.
    std::optional<StationUtilisation> utilisation;

    // Throws DataFileError when a row cannot be read back.
    static Sensitivity of(const ResultsTable &table, const ScenarioInputs &inputs);
};
