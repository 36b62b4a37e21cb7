#include "StaffAllocator.h"

#include "StaffingCheck.h"

#include <algorithm>
#include <stdexcept>

namespace rostrel::model {

namespace {

// Physicians are the scarcest and most qualified, other staff the most plentiful: a placement
// spares physicians first, then nurses, and fills each station from other staff first.
constexpr std::array<StaffType, 2> kSparedFirst = {StaffType::Physician, StaffType::Nurse};
constexpr std::array<StaffType, kStaffTypeCount> kUsedFirst = {StaffType::Other, StaffType::Nurse,
                                                               StaffType::Physician};

std::int64_t capacityUnits(const StaffingNeed &need, int servers)
{
    return std::int64_t{std::min(servers, need.maxServers)} * need.unitsPerServer;
}

Rate capacityOf(const StaffingNeed &need, int servers)
{
    return {capacityUnits(need, servers), need.work};
}

// The visited station with the least capacity; the first one in station order on a tie.
int bottleneckOf(const StaffingNeeds &needs, const ServerCounts &servers)
{
    int bottleneck = -1;
    for (int s = 0; s < kStationCount; ++s) {
        if (!needs[s].isVisited())
            continue;
        if (bottleneck < 0 || capacityOf(needs[s], servers[s]) < capacityOf(needs[bottleneck], servers[bottleneck]))
            bottleneck = s;
    }
    if (bottleneck < 0)
        throw std::domain_error("no family visits any station, so the clinic has no throughput to plan for");
    return bottleneck;
}

DemandByMask demandOf(const StaffingNeeds &needs, const ServerCounts &servers)
{
    DemandByMask demand{};
    for (int s = 0; s < kStationCount; ++s)
        demand[needs[s].eligible] += servers[s];
    return demand;
}

// Raises the bottleneck one server at a time. Every visited station needs at least the servers
// it already has to beat the current bottleneck, and the bottleneck needs one more, so once
// that is more than the staff can fill no placement does better.
Rate highestThroughput(const StaffingNeeds &needs, const StaffCounts &available)
{
    ServerCounts servers{};
    for (int s = 0; s < kStationCount; ++s)
        servers[s] = needs[s].isVisited() ? 1 : 0;
    DemandByMask demand = demandOf(needs, servers);
    if (!canStaff(demand, available))
        return {0, 1};
    for (;;) {
        const int bottleneck = bottleneckOf(needs, servers);
        if (servers[bottleneck] >= needs[bottleneck].maxServers)
            break;
        DemandByMask raised = demand;
        ++raised[needs[bottleneck].eligible];
        if (!canStaff(raised, available))
            break;
        demand = raised;
        ++servers[bottleneck];
    }
    return throughputOf(needs, servers);
}

// The least servers at each station that still reach `throughput`.
ServerCounts fewestServersFor(const StaffingNeeds &needs, const Rate &throughput)
{
    ServerCounts servers{};
    for (int s = 0; s < kStationCount; ++s) {
        const StaffingNeed &need = needs[s];
        if (!need.isVisited() || throughput.servingUnits == 0)
            continue;
        // servers * unitsPerServer / work >= throughput, rounded up.
        const std::int64_t needed = throughput.servingUnits * need.work;
        const std::int64_t perServer = throughput.work * need.unitsPerServer;
        servers[s] = static_cast<int>((needed + perServer - 1) / perServer);
    }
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

ServerCounts serversOf(const Placement &placement)
{
    ServerCounts servers{};
    for (int s = 0; s < kStationCount; ++s) {
        for (int count : placement[s])
            servers[s] += count;
    }
    return servers;
}

Rate throughputOf(const StaffingNeeds &needs, const ServerCounts &servers)
{
    const int bottleneck = bottleneckOf(needs, servers);
    return capacityOf(needs[bottleneck], servers[bottleneck]);
}

Allocation allocateStaff(const StaffingNeeds &needs, const StaffCounts &available)
{
    const Rate throughput = highestThroughput(needs, available);
    const ServerCounts servers = fewestServersFor(needs, throughput);
    return {throughput, splitByType(needs, servers, available)};
}

} // namespace rostrel::model
