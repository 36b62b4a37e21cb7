#pragma once

#include "Station.h"

#include <array>
#include <cstdint>
#include <vector>

namespace rostrel::model {

// Arriving families a day that a station keeps up with under the planning rule, in thousandths.
// Whole numbers make two stations with the same capacity compare equal, where doubles worked out
// along different paths could differ in the last bit and make a tie look like a bottleneck.
using Capacity = std::int64_t;

// What one station asks of the staff in one scenario.
struct StaffingNeed
{
    StaffMask eligible = 0;
    // The station's capacity with k staff at index k, never falling; staff beyond the end add
    // nothing. Empty when no family comes, so that the station needs nobody.
    std::vector<Capacity> capacityByStaff;

    bool isVisited() const { return !capacityByStaff.empty(); }
    Capacity capacity(int staff) const;
    // Whether one more staff member raises the capacity.
    bool gainsFromOneMore(int staff) const { return capacity(staff + 1) > capacity(staff); }
};

using StaffingNeeds = std::array<StaffingNeed, kStationCount>; // indexed by Station
using ServerCounts = std::array<int, kStationCount>;          // staff per station, indexed by Station
using Placement = std::array<StaffCounts, kStationCount>;     // staff per type, per station

struct Allocation
{
    Capacity throughput = 0; // arriving families a day the placement keeps up with, in thousandths
    Placement placement{};
};

// Staff at each station when the placement is added up over staff types.
ServerCounts serversOf(const Placement &placement);

// Arrivals the clinic can take with this staff: the least capacity over the visited stations.
// Throws std::domain_error when no station is visited.
Capacity throughputOf(const StaffingNeeds &needs, const ServerCounts &servers);

// Places the available staff so that throughput is as high as it can be, with as few staff as
// reach it. Among such placements it uses the fewest physicians and then the fewest nurses,
// keeping the most qualified staff free for other duties. Nobody is placed when the staff
// cannot cover every visited station.
Allocation allocateStaff(const StaffingNeeds &needs, const StaffCounts &available);

// The fewest staff at each station that reach `throughput`; none anywhere for a throughput of 0.
ServerCounts fewestServersFor(const StaffingNeeds &needs, Capacity throughput);

} // namespace rostrel::model
