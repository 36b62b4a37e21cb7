#pragma once

#include <QString>

// The names of the stations in the results order.
namespace StationNames {

// Staff position at station i, as the staffing tables name it.
QString position(int station);
// Activity at station i, as the impact and time tables name it.
QString activity(int station);

} // namespace StationNames
