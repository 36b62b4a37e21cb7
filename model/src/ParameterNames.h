#pragma once

#include "Station.h"

#include <array>
#include <string_view>

namespace rostrel::model {

// Each station's name in the parameter file, indexed by Station: its section's name, and its
// key under [data_set].
inline constexpr std::array<std::string_view, kStationCount> kStationNames = {
    "triage", "orientation", "form_help", "referral", "screener", "evaluator", "vaccinator", "witness", "exit_review",
};

} // namespace rostrel::model
