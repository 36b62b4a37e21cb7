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
    return demands;
}

} // namespace rostrel::model
