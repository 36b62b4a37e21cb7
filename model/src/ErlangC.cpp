#include "ErlangC.h"

#include <stdexcept>

namespace rostrel::model {

namespace {

void requireStableQueue(int servers, double offeredLoad)
{
    if (servers < 1 || offeredLoad < 0.0 || offeredLoad >= servers)
        throw std::domain_error("a queue needs at least one server and an offered load below the number of servers");
}

} // namespace

double erlangCWaitProbability(int servers, double offeredLoad)
{
    requireStableQueue(servers, offeredLoad);
    // The Erlang B recursion stays between 0 and 1, so it neither overflows nor loses
    // precision the way the textbook sum of a^k / k! does for large rooms.
    double blocking = 1.0;
    for (int k = 1; k <= servers; ++k)
        blocking = offeredLoad * blocking / (k + offeredLoad * blocking);
    const double occupancy = offeredLoad / servers;
    return blocking / (1.0 - occupancy * (1.0 - blocking));
}

double meanQueueWait(int servers, double offeredLoad, double meanServiceTime, double serviceVariation)
{
    const double exponentialWait =
        erlangCWaitProbability(servers, offeredLoad) * meanServiceTime / (servers - offeredLoad);
    return exponentialWait * (1.0 + serviceVariation * serviceVariation) / 2.0;
}

} // namespace rostrel::model
