#include "ArrivalLimits.h"

#include <cmath>

namespace rostrel::model {

namespace {

// Direct shares are products of whole percentages, so nine decimals tell every two apart.
constexpr double kShareKeyScale = 1e9;

} // namespace

ArrivalLimits::ArrivalLimits(const PlanningRule &rule)
    : m_planner(rule)
{
}

ArrivalLimits::List ArrivalLimits::upTo(Station station, const StationQueue &queue, int mostServers) const
{
    const Key key{indexOf(station), std::llround(queue.sessionRelease.directShare * kShareKeyScale)};
    std::lock_guard lock(m_mutex);
    List &list = m_lists[key];
    if (!list || static_cast<int>(list->size()) <= mostServers)
        list = std::make_shared<const std::vector<double>>(extended(list ? *list : std::vector<double>{}, queue,
                                                                    mostServers));
    return list;
}

std::vector<double> ArrivalLimits::extended(const std::vector<double> &known, StationQueue queue,
                                            int mostServers) const
{
    std::vector<double> arrivals = known;
    arrivals.reserve(static_cast<std::size_t>(mostServers) + 1);
    const bool isRoom = queue.roomFamilySeats.has_value();
    for (int servers = static_cast<int>(arrivals.size()); servers <= mostServers; ++servers) {
        if (isRoom)
            queue.roomFamilySeats = servers;
        arrivals.push_back(m_planner.highestArrivalsPerMinute(queue, isRoom ? queue.servers(1) : servers));
    }
    return arrivals;
}

} // namespace rostrel::model
