#include "StaffingImpacts.h"

#include "ServerSearch.h"

#include <algorithm>

namespace rostrel::model {

namespace {

int placedOf(StaffType type, const Placement &placement)
{
    int placed = 0;
    for (const StaffCounts &station : placement)
        placed += station[indexOf(type)];
    return placed;
}

} // namespace

Capacity throughputWithOneMoreAt(const StaffingNeeds &needs, const StaffCounts &available, const Allocation &planned,
                                 int station)
{
    if (!needs[station].isVisited())
        return planned.throughput;
    // The planned placement, or one each where nobody could be treated, is where the search starts.
    ServerCounts start = serversOf(planned.placement);
    for (int s = 0; s < kStationCount; ++s)
        start[s] = needs[s].isVisited() ? std::max(start[s], 1) : 0;
    // The newcomer holds one of the station's posts; the available staff fill the rest.
    const auto staffable = [&](const ServerCounts &servers) {
        ServerCounts filledByStaff = servers;
        --filledByStaff[station];
        return canStaff(demandOf(needs, filledByStaff), available);
    };
    if (!staffable(start))
        return planned.throughput;
    return throughputOf(needs, raiseBottlenecks(needs, start, staffable));
}

Capacity throughputWithOneFewerAt(const StaffingNeeds &needs, const StaffCounts &available, const Allocation &planned,
                                  int station, StaffType type)
{
    const int t = indexOf(type);
    if (available[t] > placedOf(type, planned.placement))
        return planned.throughput;
    StaffCounts left = available;
    --left[t];
    // Posts at the station beyond what its remaining staff of `type` hold go to the other types.
    const int keptOfType = planned.placement[station][t] - 1;
    const StaffMask eligible = needs[station].eligible;
    const auto otherTypes = static_cast<StaffMask>(eligible & ~maskOf(type));
    const auto staffable = [&](const ServerCounts &servers) {
        DemandByMask demand = demandOf(needs, servers);
        const int forOtherTypes = std::max(0, servers[station] - keptOfType);
        demand[eligible] -= forOtherTypes;
        demand[otherTypes] += forOtherTypes;
        return canStaff(demand, left);
    };
    return lowerUntilStaffable(needs, serversOf(planned.placement), staffable);
}

} // namespace rostrel::model
