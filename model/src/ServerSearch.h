#pragma once

#include "StaffAllocator.h"
#include "StaffingCheck.h"

namespace rostrel::model {

// The steps shared by the placement and by the impact of one staff member more or fewer. Each
// search follows the clinic's throughput up or down one threshold at a time: at every step the
// stations hold the fewest staff for the throughput reached, so the first step the staff cannot
// fill is where no placement does better.

// The visited station with the least capacity; the first one in station order on a tie.
int bottleneckOf(const StaffingNeeds &needs, const ServerCounts &servers);

// Servers asked for, grouped by the set of staff types allowed to fill them.
DemandByMask demandOf(const StaffingNeeds &needs, const ServerCounts &servers);

// Gives the bottleneck one more server for as long as that raises it and `staffable` accepts
// the result. `servers` must be staffable to begin with.
template <typename Staffable>
ServerCounts raiseBottlenecks(const StaffingNeeds &needs, ServerCounts servers, Staffable &&staffable)
{
    for (;;) {
        const int bottleneck = bottleneckOf(needs, servers);
        if (!needs[bottleneck].gainsFromOneMore(servers[bottleneck]))
            return servers;
        ++servers[bottleneck];
        if (!staffable(servers)) {
            --servers[bottleneck];
            return servers;
        }
    }
}

// Takes a server from the station that loses least by it until `staffable` accepts the result,
// and returns the throughput then; 0 when the clinic closes first. `servers` must hold the
// fewest staff for their throughput, so that every step lowers the throughput.
template <typename Staffable>
Capacity lowerUntilStaffable(const StaffingNeeds &needs, ServerCounts servers, Staffable &&staffable)
{
    while (!staffable(servers)) {
        int giving = -1;
        for (int s = 0; s < kStationCount; ++s) {
            if (servers[s] > 0
                && (giving < 0 || needs[s].capacity(servers[s] - 1) > needs[giving].capacity(servers[giving] - 1)))
                giving = s;
        }
        if (giving < 0 || needs[giving].capacity(servers[giving] - 1) == 0)
            return 0;
        --servers[giving];
    }
    return throughputOf(needs, servers);
}

} // namespace rostrel::model
