#pragma once

#include "resulttables/ResultTable.h"
#include "StaffSeries.h"

#include <array>

// The figures the people-treated chart draws, as a table: what a screen reader reads in place
// of the lines, and what a spreadsheet gets of the Sensitivity tab.
namespace SensitivityTable {

// The chart's own title.
QString title();

// A row for every count of every staff type the data file offers, in the chart's order;
// a count the data file has no row for says so rather than showing a figure.
ResultTable of(const std::array<StaffSeries, StaffTypeCount> &staff);

} // namespace SensitivityTable
