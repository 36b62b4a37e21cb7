#pragma once

namespace rostrel::model {

// Waiting in front of `servers` identical servers that share one queue, with random (Poisson)
// arrivals. `offeredLoad` is the arrival rate times the mean service time (erlangs); it must be
// at least 0 and below `servers`.

// Probability that an arrival finds every server busy and has to wait, when service times are
// exponential: the M/M/c queue.
double erlangCWaitProbability(int servers, double offeredLoad);

// Mean time in the queue before service starts, in the unit of `meanServiceTime`, for service
// times whose standard deviation is `serviceVariation` times their mean. The Allen-Cunneen
// approximation scales the exact M/M/c wait by (1 + variation²) / 2: exact for one server
// (Pollaczek-Khinchine) and for exponential service (variation 1), and within a few percent of
// simulation for several servers at the loads a clinic is planned for.
double meanQueueWait(int servers, double offeredLoad, double meanServiceTime, double serviceVariation);

} // namespace rostrel::model
