#include "ServerSearch.h"

#include <stdexcept>

namespace rostrel::model {

int bottleneckOf(const StaffingNeeds &needs, const ServerCounts &servers)
{
    int bottleneck = -1;
    for (int s = 0; s < kStationCount; ++s) {
        if (!needs[s].isVisited())
            continue;
        if (bottleneck < 0 || needs[s].capacity(servers[s]) < needs[bottleneck].capacity(servers[bottleneck]))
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

} // namespace rostrel::model
