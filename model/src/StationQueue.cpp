#include "StationQueue.h"

#include "ErlangC.h"

namespace rostrel::model {

namespace {

// Enough halvings to pin the highest load down to the last bit of a double.
constexpr int kBisectionSteps = 64;

double arrivalsAt(const StationQueue &queue, int servers, double occupancy)
{
    return occupancy * servers / queue.serviceMinutes;
}

// The wait in the queue itself, after any wait for the room's next session.
double queueWait(const StationQueue &queue, int servers, double arrivalsPerMinute)
{
    const double offeredLoad = arrivalsPerMinute * queue.serviceMinutes;
    const double randomArrivalsWait =
        meanQueueWait(servers, offeredLoad, queue.serviceMinutes, queue.serviceVariation);
    return waitAfterTheRoom(queue.sessionRelease, servers, arrivalsPerMinute, queue.serviceMinutes,
                            queue.serviceVariation, randomArrivalsWait);
}

} // namespace

int StationQueue::servers(int staff) const
{
    if (roomFamilySeats)
        return staff > 0 ? *roomFamilySeats : 0;
    return staff;
}

QueuePlanner::QueuePlanner(const PlanningRule &rule)
    : m_waitingTarget(static_cast<double>(rule.waitingTargetMinutes) / 1000.0)
    , m_busiestShare(static_cast<double>(rule.busiestPostPercent) / 100'000.0)
{
}

double QueuePlanner::highestArrivalsPerMinute(const StationQueue &queue, int servers) const
{
    const double waitBudget = m_waitingTarget - queue.startWaitMinutes;
    if (servers < 1 || waitBudget <= 0.0)
        return 0.0;
    const auto withinTarget = [&](double occupancy) {
        return queueWait(queue, servers, arrivalsAt(queue, servers, occupancy)) <= waitBudget;
    };
    // The wait grows with the load, so the highest load within the target is found by halving.
    double occupancy = m_busiestShare;
    if (!withinTarget(occupancy)) {
        double low = 0.0;
        double high = occupancy;
        for (int step = 0; step < kBisectionSteps; ++step) {
            const double middle = (low + high) / 2.0;
            (withinTarget(middle) ? low : high) = middle;
        }
        occupancy = low;
    }
    return arrivalsAt(queue, servers, occupancy);
}

double QueuePlanner::averageMinutes(const StationQueue &queue, int servers, double arrivalsPerMinute)
{
    return queue.startWaitMinutes + queueWait(queue, servers, arrivalsPerMinute) + queue.serviceMinutes;
}

double QueuePlanner::utilisationPercent(const StationQueue &queue, int servers, double arrivalsPerMinute)
{
    return 100.0 * arrivalsPerMinute * queue.serviceMinutes / servers;
}

} // namespace rostrel::model
