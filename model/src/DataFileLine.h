#pragma once

#include "Scenario.h"
#include "ScenarioResult.h"

#include <string>

namespace rostrel::model {

inline constexpr int kDataFileLineFieldCount = 137;

// Appends the scenario's line of the data file: its 18 inputs, then its results, 137
// comma-separated fields in all, ending in CR LF. Figures that do not apply read "na".
void appendDataFileLine(std::string &out, const Scenario &scenario, const ScenarioResult &result);

} // namespace rostrel::model
