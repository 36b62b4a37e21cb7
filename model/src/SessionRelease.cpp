#include "SessionRelease.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rostrel::model {

namespace {

// Poisson probabilities this many standard deviations from the mean are below 1e-30 and
// cannot move a wait.
constexpr double kTailDeviations = 12.0;

} // namespace

double sessionReleaseWait(const SessionRelease &release, int servers, double arrivalsPerMinute,
                          double serviceMinutes)
{
    if (!release.feedsStation() || servers < 1 || arrivalsPerMinute <= 0.0)
        return 0.0;
    const double batchMean = release.directShare * arrivalsPerMinute * release.intervalMinutes;
    const double spread = kTailDeviations * (std::sqrt(batchMean) + 1.0);
    const auto last = static_cast<std::int64_t>(std::ceil(batchMean + spread));
    const auto first = std::max<std::int64_t>(servers + 1, static_cast<std::int64_t>(std::floor(batchMean - spread)));
    if (first > last)
        return 0.0;

    // Expectations over batches larger than the servers: the sum of the positions beyond them,
    // and the square of how far beyond they reach.
    double positions = 0.0;
    double excessSquared = 0.0;
    double probability = std::exp(static_cast<double>(first) * std::log(batchMean) - batchMean
                                  - std::lgamma(static_cast<double>(first) + 1.0));
    for (std::int64_t size = first; size <= last; ++size) {
        const auto excess = static_cast<double>(size - servers);
        positions += probability * excess * (excess + 1.0) / 2.0;
        excessSquared += probability * excess * excess;
        probability *= batchMean / static_cast<double>(size + 1);
    }

    const double step = serviceMinutes / servers;
    const double batchFamiliesWait = positions / batchMean * step;
    const double othersWait = excessSquared * step * step / (2.0 * release.intervalMinutes);
    return release.directShare * batchFamiliesWait + (1.0 - release.directShare) * othersWait;
}

} // namespace rostrel::model
