#pragma once

namespace rostrel::model {

// The orientation room lets out a whole session at once, so the families who go straight on to
// a station reach it together rather than one by one, and the queue that forms there is longer
// than random arrivals at the same rate would make it.
struct SessionRelease
{
    double directShare = 0.0;       // of the station's families, those who come straight from the room
    double intervalMinutes = 0.0;   // from the end of one session to the end of the next

    bool feedsStation() const { return directShare > 0.0 && intervalMinutes > 0.0; }
};

// The mean wait, in minutes, that the sessions' batches add to a station's wait for random
// arrivals. A session lets out B families for the station, B Poisson with mean Λ; with m servers
// each taking S minutes, the k-th family beyond the first m of a batch waits about k·S/m, so the
// batch's own families wait E[(B−m)⁺(B−m+1)/2]/Λ · S/m on average. The other families arrive
// spread over the interval T and meet what is left of the batch's queue: it clears in
// W₀ = (B−m)⁺·S/m minutes, so they wait E[W₀²]/(2T) on average. The two are weighted by the
// shares of families who come each way.
double sessionReleaseWait(const SessionRelease &release, int servers, double arrivalsPerMinute,
                          double serviceMinutes);

} // namespace rostrel::model
