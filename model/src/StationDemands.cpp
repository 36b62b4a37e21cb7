#include "StationDemands.h"

namespace rostrel::model {

namespace {

constexpr std::int64_t kWholeShare = 10'000; // hundredths of a percent

// Share of arriving families that pass through the station, in hundredths of a percent.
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

// Minutes one family is served, in millionths of a minute.
std::int64_t serviceMicrominutes(const StationParameters &station, Thousandths peoplePerFamily)
{
    return station.minutesPerFamily * 1000 + station.minutesPerPerson * peoplePerFamily;
}

} // namespace

StationDemands stationDemands(const ClinicParameters &parameters, const Scenario &scenario)
{
    StationDemands demands{};
    for (int s = 0; s < kStationCount; ++s) {
        const Station station = kAllStations[s];
        const StationParameters &stationParameters = parameters.station(station);
        const std::int64_t service = serviceMicrominutes(stationParameters, parameters.peoplePerFamily);
        StationDemand &demand = demands[s];
        demand.staffing.work = visitShare(station, parameters, scenario) * service;
        demand.staffing.eligible = scenario.isSupported(station) ? stationParameters.staff : StaffMask{0};
        demand.serviceMinutes = static_cast<double>(service) / 1e6;
        if (station == Station::Orientation) {
            // One staff member runs the room, and a session seats whole families only.
            demand.staffing.unitsPerServer = static_cast<int>(std::int64_t{scenario.roomSeats} * 1000
                                                              / parameters.peoplePerFamily);
            demand.staffing.maxServers = 1;
            demand.sessionStartWaitMinutes = demand.serviceMinutes / 2.0;
        }
    }
    return demands;
}

StaffingNeeds staffingNeedsOf(const StationDemands &demands)
{
    StaffingNeeds needs;
    for (int s = 0; s < kStationCount; ++s)
        needs[s] = demands[s].staffing;
    return needs;
}

} // namespace rostrel::model
