#pragma once

#include <QString>

// The nine stations in the order of the result blocks and tables.
namespace StationNames {

inline constexpr int Count = 9;

// Staff position at station i, as the staffing tables name it.
QString position(int station);
// Activity at station i, as the impact and time tables name it.
QString activity(int station);

} // namespace StationNames
