#pragma once

#include "records/ScenarioRecord.h"

#include <optional>

// How busy one staff type is at one station, and whether it is busy enough for the
// utilisation table to show it in red.
struct UtilisationBar
{
    // None where nobody of that type is placed (the table's "NA").
    std::optional<double> percent;
    bool high = false;

    bool operator==(const UtilisationBar &) const = default;
};

using StationUtilisation = ByStation<ByStaffType<UtilisationBar>>;

StationUtilisation stationUtilisationOf(const ScenarioRecord &record);
