#pragma once

#include "records/ScenarioRecord.h"

#include <QList>

#include <array>
#include <optional>

class ResultsTable;
struct ScenarioInputs;

// People treated in 24 hours at one count of one staff type.
struct StaffPoint
{
    int staffCount = 0;
    // None where the data file has no row for this staffing: the chart shows a gap there,
    // because any figure drawn between rows would be one the model never worked out.
    std::optional<double> peopleTreated;

    bool operator==(const StaffPoint &) const = default;
};

// How the people treated move as one staff type takes every count the data file offers for
// it, the planner's other inputs held as they are.
struct StaffSeries
{
    // Physicians, nurses or other staff, as the result tables' columns count them (0 to 2).
    int staffType = 0;
    // Fewest staff first.
    QList<StaffPoint> points;
    // The point of the planner's own scenario, when the data file gives its figure.
    std::optional<qsizetype> current;

    bool operator==(const StaffSeries &) const = default;
};

namespace StaffSeriesLookup {

// Looks each staffing up as the results page looks up the scenario. Throws DataFileError when
// a row cannot be read back.
StaffSeries of(const ResultsTable &table, const ScenarioInputs &held, int staffType);
std::array<StaffSeries, StaffTypeCount> ofEveryStaffType(const ResultsTable &table, const ScenarioInputs &held);

} // namespace StaffSeriesLookup
