#pragma once

#include "Station.h"
#include "StationQueue.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace rostrel::model {

// What a station can take by number of servers, worked out once for each way the station is fed
// and kept for every later row: the bisection behind each figure is the costly part of a row.
// Rows are worked out on several threads at once, so the lists are shared under a lock and
// replaced, never changed, when a row needs a longer one.
class ArrivalLimits
{
public:
    using List = std::shared_ptr<const std::vector<double>>;

    explicit ArrivalLimits(const PlanningRule &rule);

    // The highest arrivals per minute for 0 to `mostServers` servers (for the room: family seats)
    // at `station` queued like `queue`. Only the share of the room's batches that reaches the
    // station tells two queues of one station apart.
    List upTo(Station station, const StationQueue &queue, int mostServers) const;

private:
    using Key = std::pair<int, std::int64_t>;

    std::vector<double> extended(const std::vector<double> &known, StationQueue queue, int mostServers) const;

    QueuePlanner m_planner;
    mutable std::mutex m_mutex;
    mutable std::map<Key, List> m_lists;
};

} // namespace rostrel::model
