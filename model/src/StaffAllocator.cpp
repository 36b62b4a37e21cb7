#include "StaffAllocator.h"

#include "ServerSearch.h"

#include <algorithm>

namespace rostrel::model {

namespace {

// Physicians are the scarcest and most qualified, other staff the most plentiful: a placement
// spares physicians first, then nurses, and fills each station from other staff first.
constexpr std::array<StaffType, 2> kSparedFirst = {StaffType::Physician, StaffType::Nurse};
constexpr std::array<StaffType, kStaffTypeCount> kUsedFirst = {StaffType::Other, StaffType::Nurse,
                                                               StaffType::Physician};

// One server at every visited station: the least that treats anybody.
ServerCounts oneEach(const StaffingNeeds &needs)
{
    ServerCounts servers{};
    for (int s = 0; s < kStationCount; ++s)
        servers[s] = needs[s].isVisited() ? 1 : 0;
    return servers;
}

// Gives every station its servers from the preferred types first, taking at each step as many
// as still leave the rest of the clinic staffable.
Placement splitByType(const StaffingNeeds &needs, const ServerCounts &servers, const StaffCounts &available)
{
    DemandByMask demand = demandOf(needs, servers);
    StaffCounts supply = available;
    for (StaffType type : kSparedFirst)
        supply[indexOf(type)] = fewestNeeded(type, demand, supply);

    Placement placement{};
    for (int s = 0; s < kStationCount; ++s) {
        demand[needs[s].eligible] -= servers[s];
        int remaining = servers[s];
        StaffMask untried = needs[s].eligible;
        for (StaffType type : kUsedFirst) {
            if (!contains(untried, type))
                continue;
            untried = static_cast<StaffMask>(untried & ~maskOf(type));
            const auto leavesStaffable = [&](int taken) {
                DemandByMask rest = demand;
                rest[untried] += remaining - taken;
                StaffCounts left = supply;
                left[indexOf(type)] -= taken;
                return canStaff(rest, left);
            };
            int taken = std::min(remaining, supply[indexOf(type)]);
            while (taken > 0 && !leavesStaffable(taken))
                --taken;
            placement[s][indexOf(type)] = taken;
            supply[indexOf(type)] -= taken;
            remaining -= taken;
        }
    }
    return placement;
}

} // namespace

Capacity StaffingNeed::capacity(int staff) const
{
    if (capacityByStaff.empty())
        return 0;
    return capacityByStaff[static_cast<std::size_t>(std::min<std::size_t>(staff, capacityByStaff.size() - 1))];
}

ServerCounts serversOf(const Placement &placement)
{
    ServerCounts servers{};
    for (int s = 0; s < kStationCount; ++s) {
        for (int count : placement[s])
            servers[s] += count;
    }
    return servers;
}

Capacity throughputOf(const StaffingNeeds &needs, const ServerCounts &servers)
{
    const int bottleneck = bottleneckOf(needs, servers);
    return needs[bottleneck].capacity(servers[bottleneck]);
}

ServerCounts fewestServersFor(const StaffingNeeds &needs, Capacity throughput)
{
    ServerCounts servers{};
    if (throughput == 0)
        return servers;
    for (int s = 0; s < kStationCount; ++s) {
        if (!needs[s].isVisited())
            continue;
        const auto &table = needs[s].capacityByStaff;
        servers[s] = static_cast<int>(std::lower_bound(table.begin(), table.end(), throughput) - table.begin());
    }
    return servers;
}

Allocation allocateStaff(const StaffingNeeds &needs, const StaffCounts &available)
{
    const auto staffable = [&](const ServerCounts &servers) { return canStaff(demandOf(needs, servers), available); };
    const ServerCounts least = oneEach(needs);
    if (!staffable(least))
        return {};
    const Capacity throughput = throughputOf(needs, raiseBottlenecks(needs, least, staffable));
    return {throughput, splitByType(needs, fewestServersFor(needs, throughput), available)};
}

} // namespace rostrel::model
