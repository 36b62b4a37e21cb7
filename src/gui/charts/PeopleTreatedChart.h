#pragma once

#include "sensitivity/StaffSeries.h"

#include <array>

class QChart;

// The line chart of the Sensitivity tab: people treated in 24 hours against the staff count,
// one line per staff type, broken where the data file has no row, and the scenario's own
// staffing marked on each line.
namespace PeopleTreatedChart {

// The legend's name for the mark on the scenario's own staffing.
QString currentScenarioName();

// Replaces what the chart shows.
void fill(QChart &chart, const std::array<StaffSeries, StaffTypeCount> &staff);

} // namespace PeopleTreatedChart
