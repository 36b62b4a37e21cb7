#pragma once

#include "ClinicParameters.h"
#include "SessionRelease.h"

#include <optional>

namespace rostrel::model {

// How a station serves families. At a counter each staff member serves one family at a time.
// The orientation room is run by one staff member; its sessions seat `roomFamilySeats` families
// and start one after another, so a family first waits for the next start.
struct StationQueue
{
    double serviceMinutes = 0.0;
    double serviceVariation = 0.0; // standard deviation of the service time over its mean
    double startWaitMinutes = 0.0;
    std::optional<int> roomFamilySeats;
    SessionRelease sessionRelease; // how the room's sessions feed a counter after it

    // Servers in the queueing sense: family seats in the room (a second host adds none), staff
    // at a counter.
    int servers(int staff) const;
};

// The planning rule applied to one station: how many families it can take, and what they then
// meet there.
class QueuePlanner
{
public:
    explicit QueuePlanner(const PlanningRule &rule);

    // The most families per minute the station's `servers` take while the mean wait, the start
    // wait included, stays within the target and no server is busier than the ceiling.
    double highestArrivalsPerMinute(const StationQueue &queue, int servers) const;

    // Waiting plus being served, for `arrivals` families per minute.
    static double averageMinutes(const StationQueue &queue, int servers, double arrivalsPerMinute);

    static double utilisationPercent(const StationQueue &queue, int servers, double arrivalsPerMinute);

private:
    double m_waitingTarget;
    double m_busiestShare;
};

} // namespace rostrel::model
