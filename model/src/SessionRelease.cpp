#include "SessionRelease.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rostrel::model {

namespace {

// Poisson probabilities this many standard deviations from the mean are below 1e-30 and
// cannot move a wait.
constexpr double kTailDeviations = 12.0;

double loneServerWait(const SessionRelease &release, double arrivalsPerMinute, double serviceMinutes,
                      double serviceVariation, double randomArrivalsWait)
{
    const double load = arrivalsPerMinute * serviceMinutes;
    const double variability = 1.0 + serviceVariation * serviceVariation;
    const double familiesPerInterval = arrivalsPerMinute * release.intervalMinutes;
    const double share = release.directShare;

    const double leftFromBefore = randomArrivalsWait
                                  * std::exp(-2.0 * (1.0 - load) * familiesPerInterval / (3.0 * load * variability));
    const double bunchWait = leftFromBefore + share * familiesPerInterval / 2.0 * serviceMinutes;
    const double residualWork = arrivalsPerMinute * serviceMinutes * serviceMinutes * variability / 2.0;
    const double othersWait = (load * share * bunchWait + residualWork) / (1.0 - load * (1.0 - share));
    return share * bunchWait + (1.0 - share) * othersWait;
}

double bunchedWait(const SessionRelease &release, int servers, double arrivalsPerMinute, double serviceMinutes)
{
    const double batchMean = release.directShare * arrivalsPerMinute * release.intervalMinutes;
    const double spread = kTailDeviations * (std::sqrt(batchMean) + 1.0);
    const auto last = static_cast<std::int64_t>(std::ceil(batchMean + spread));
    const auto first = std::max<std::int64_t>(servers + 1, static_cast<std::int64_t>(std::floor(batchMean - spread)));
    if (first > last)
        return 0.0;

    // Expectations over bunches larger than the servers: the sum of the places beyond them, and
    // the square of how far beyond they reach.
    double places = 0.0;
    double excessSquared = 0.0;
    double probability = std::exp(static_cast<double>(first) * std::log(batchMean) - batchMean
                                  - std::lgamma(static_cast<double>(first) + 1.0));
    for (std::int64_t size = first; size <= last; ++size) {
        const auto excess = static_cast<double>(size - servers);
        places += probability * excess * (excess + 1.0) / 2.0;
        excessSquared += probability * excess * excess;
        probability *= batchMean / static_cast<double>(size + 1);
    }

    const double step = serviceMinutes / servers;
    const double bunchFamiliesWait = places / batchMean * step;
    const double othersWait = excessSquared * step * step / (2.0 * release.intervalMinutes);
    return release.directShare * bunchFamiliesWait + (1.0 - release.directShare) * othersWait;
}

} // namespace

double waitAfterTheRoom(const SessionRelease &release, int servers, double arrivalsPerMinute, double serviceMinutes,
                        double serviceVariation, double randomArrivalsWait)
{
    if (!release.feedsStation() || servers < 1 || arrivalsPerMinute <= 0.0)
        return randomArrivalsWait;
    if (servers == 1)
        return loneServerWait(release, arrivalsPerMinute, serviceMinutes, serviceVariation, randomArrivalsWait);
    return randomArrivalsWait + bunchedWait(release, servers, arrivalsPerMinute, serviceMinutes);
}

} // namespace rostrel::model
