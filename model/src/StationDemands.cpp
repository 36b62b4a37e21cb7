#include "StationDemands.h"

namespace rostrel::model {

namespace {

std::int64_t visitShare(Station station, const ClinicParameters &parameters, const Scenario &scenario)
{
    if (!scenario.isSupported(station))
        return 0;
    const std::int64_t treatedHere = scenario.treatedHerePercent();
    switch (station) {
    case Station::Triage:
        return kWholeShare;
    case Station::Referral:
        return std::int64_t{scenario.treatedElsewherePercent} * 100;
    case Station::FormHelp:
        return treatedHere * parameters.formHelpPercent;
    case Station::Screener:
        return treatedHere * scenario.screenerPercent;
    case Station::Evaluator:
        return treatedHere * scenario.evaluatorPercent;
    case Station::Orientation:
    case Station::Vaccinator:
    case Station::Witness:
    case Station::ExitReview:
        return treatedHere * 100;
    }
    return 0;
}

double minutes(Thousandths value)
{
    return static_cast<double>(value) / 1000.0;
}

// The counters a family may pass after the room, in the order it passes them.
constexpr std::array<Station, 6> kAfterTheRoom = {Station::FormHelp,   Station::Screener, Station::Evaluator,
                                                  Station::Vaccinator, Station::Witness,  Station::ExitReview};

// Each counter's share of families who come to it straight from a room session: those who
// skipped every counter before it. Families choose each counter on their own, so the shares
// multiply.
void setSessionReleases(StationDemands &demands, std::int64_t treatedHere)
{
    const StationDemand &room = demands[indexOf(Station::Orientation)];
    if (!room.isVisited() || treatedHere <= 0)
        return;
    const double sessionMinutes = room.queue.serviceMinutes;
    double skippedAllBefore = 1.0;
    for (Station station : kAfterTheRoom) {
        StationDemand &demand = demands[indexOf(station)];
        if (!demand.isVisited())
            continue;
        demand.queue.sessionRelease = {skippedAllBefore, sessionMinutes};
        skippedAllBefore *= 1.0 - static_cast<double>(demand.visitShare) / static_cast<double>(treatedHere * 100);
    }
}

} // namespace

StationDemands stationDemands(const ClinicParameters &parameters, const Scenario &scenario)
{
    StationDemands demands{};
    for (Station station : kAllStations) {
        const StationParameters &stationParameters = parameters.station(station);
        StationDemand &demand = demands[indexOf(station)];
        demand.eligible = scenario.isSupported(station) ? stationParameters.staff : StaffMask{0};
        demand.visitShare = visitShare(station, parameters, scenario);
        StationQueue &queue = demand.queue;
        queue.serviceMinutes = minutes(stationParameters.minutesPerFamily)
                               + minutes(stationParameters.minutesPerPerson) * minutes(parameters.peoplePerFamily);
        if (station == Station::Orientation) {
            // A session runs for its fixed length and seats whole families only.
            queue.roomFamilySeats =
                static_cast<int>(std::int64_t{scenario.roomSeats} * 1000 / parameters.peoplePerFamily);
            queue.startWaitMinutes = queue.serviceMinutes / 2.0;
        } else {
            queue.serviceVariation = minutes(parameters.planning.serviceTimeVariation);
        }
    }
    setSessionReleases(demands, scenario.treatedHerePercent());
    return demands;
}

} // namespace rostrel::model
