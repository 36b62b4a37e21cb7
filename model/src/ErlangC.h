#pragma once

namespace rostrel::model {

// Waiting in front of `servers` identical servers that share one queue, with random (Poisson)
// arrivals and exponential service times: the M/M/c queue. `offeredLoad` is the arrival rate
// times the mean service time (erlangs); it must be at least 0 and below `servers`.

// Probability that an arrival finds every server busy and has to wait.
double erlangCWaitProbability(int servers, double offeredLoad);

// Mean time in the queue before service starts, in the unit of `meanServiceTime`.
double erlangCMeanWait(int servers, double offeredLoad, double meanServiceTime);

} // namespace rostrel::model
