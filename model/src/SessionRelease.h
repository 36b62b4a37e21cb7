#pragma once

namespace rostrel::model {

// The orientation room lets out a whole session at once, so the families who go straight on to
// a station reach it together rather than one by one, and the queue that forms there is longer
// than random arrivals at the same rate would make it.
struct SessionRelease
{
    double directShare = 0.0;     // of the station's families, those who come straight from the room
    double intervalMinutes = 0.0; // from the end of one session to the end of the next

    bool feedsStation() const { return directShare > 0.0 && intervalMinutes > 0.0; }
};

// The mean wait in minutes at a station the room feeds, given `randomArrivalsWait`, the
// Allen-Cunneen wait of the same families arriving at random. A session lets out B families for
// the station, B Poisson with mean Λ; S is the mean service time, m the servers, T the interval.
//
// With several servers the bunch adds to the wait for random arrivals: a family in the bunch
// waits for those ahead of it beyond the first m, E[(B−m)⁺(B−m+1)/2]/Λ · S/m on average, and a
// family from another counter arrives at any moment of the interval and meets what is left of
// the bunch's queue, which clears in W₀ = (B−m)⁺·S/m: E[W₀²]/(2T) on average.
//
// A lone server is worked out on its own, because there the two overlap: the wait for random
// arrivals already counts the bunch-mates. A bunch finds the work left from earlier intervals,
// the wait of a queue with one arrival every T whose service is an interval's work (Kraemer and
// Langenbach-Belz: the Pollaczek-Khinchine wait times exp(−2(1−ρ)λT / (3ρ(1+v²)))), and then
// waits for the ΛS/2 minutes of bunch-mates ahead. The other families' wait then follows from
// the work a server holds on average, ρ × the mean wait + λS²(1+v²)/2, which is what a random
// arrival meets.
double waitAfterTheRoom(const SessionRelease &release, int servers, double arrivalsPerMinute, double serviceMinutes,
                        double serviceVariation, double randomArrivalsWait);

} // namespace rostrel::model
