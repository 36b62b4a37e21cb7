#pragma once

#include "sensitivity/StationUtilisation.h"

#include <optional>

class QChart;

// The bar chart of the Sensitivity tab: how busy each staff type is at each station, with a
// line at the utilisation from which the table shows a figure in red, and those bars outlined.
namespace UtilisationChart {

// The legend's name for the threshold line.
QString thresholdName();
// The legend's name for the outline drawn round each busy bar; the outlines and the busy
// figures over them are the chart's series of that name.
QString outlineName();

// Replaces what the chart shows; without a scenario's utilisation, only the axes stay.
void fill(QChart &chart, const std::optional<StationUtilisation> &utilisation);

} // namespace UtilisationChart
