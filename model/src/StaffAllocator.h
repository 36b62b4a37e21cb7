#pragma once

#include "Rate.h"
#include "Station.h"

#include <array>
#include <cstdint>
#include <limits>

namespace rostrel::model {

// What one station asks of the staff. A staffed server serves `unitsPerServer` families side
// by side (many for the orientation room, one at a counter); staff beyond `maxServers` add
// nothing. `work` is the serving time one arriving family causes there on average: zero
// when no family comes, so that the station needs nobody.
struct StaffingNeed
{
    std::int64_t work = 0;
    StaffMask eligible = 0;
    int unitsPerServer = 1;
    int maxServers = std::numeric_limits<int>::max();

    bool isVisited() const { return work > 0; }
};

using StaffingNeeds = std::array<StaffingNeed, kStationCount>; // indexed by Station
using ServerCounts = std::array<int, kStationCount>;          // indexed by Station
using Placement = std::array<StaffCounts, kStationCount>;     // staff per type, per station

struct Allocation
{
    Rate throughput;     // arriving families the placement can serve per unit of work time
    Placement placement;
};

// Servers at each station when the placement is added up over staff types.
ServerCounts serversOf(const Placement &placement);

// Arrivals the clinic can take with these servers: the least capacity over the visited stations.
Rate throughputOf(const StaffingNeeds &needs, const ServerCounts &servers);

// Places the available staff so that throughput is as high as it can be, with as few staff as
// reach it. Among such placements it uses the fewest physicians and then the fewest nurses,
// keeping the most qualified staff free for other duties.
Allocation allocateStaff(const StaffingNeeds &needs, const StaffCounts &available);

} // namespace rostrel::model
