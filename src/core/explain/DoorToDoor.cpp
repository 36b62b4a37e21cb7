#include "DoorToDoor.h"

#include "ModelParameters.h"
#include "ModelScenario.h"
#include "program/RuntimeFiles.h"
#include "scenario/ScenarioInputs.h"
#include "StationDemands.h"
#include "WholeNumbers.h"

namespace DoorToDoor {

using namespace rostrel::model;

namespace {

double peoplePerHour(const ScenarioRecord &record)
{
    return record.peopleTreated.number.value_or(0) / 24.0;
}

} // namespace

StationShares sharesOfVaccinatedFamilies(const ClinicParameters &parameters, const ScenarioInputs &inputs)
{
    const Scenario scenario = ModelScenario::of(inputs);
    const StationDemands demands = stationDemands(parameters, scenario);
    // The model counts shares of arriving families; those vaccinated are the ones who stay.
    const double staying = double(scenario.treatedHerePercent()) * double(kWholeShare) / 100.0;
    StationShares shares{};
    if (staying <= 0)
        return shares;
    for (Station station : kAllStations) {
        const StationDemand &demand = at(demands, station);
        double share = 0;
        if (station == Station::Triage)
            share = demand.isVisited() ? 1.0 : 0.0; // every family starts there, those who stay too
        else if (station != Station::Referral)  // only families treated elsewhere go there
            share = double(demand.visitShare) / staying;
        at(shares, station) = share;
    }
    return shares;
}

std::optional<double> averageMinutes(const ScenarioRecord &record, const StationShares &shares)
{
    double minutes = 0;
    for (Station station : kAllStations) {
        const double share = at(shares, station);
        if (share <= 0)
            continue;
        const std::optional<double> &atStation = at(record.stations, station).minutes.number;
        if (!atStation)
            return std::nullopt;
        minutes += share * *atStation;
    }
    return minutes;
}

Line line(const ScenarioRecord &record, const ScenarioInputs &inputs, const ModelParameters &parameters)
{
    const QString perHour =
        QStringLiteral("%1 people an hour.").arg(WholeNumbers::withSeparators(peoplePerHour(record)));
    const QString notShown = QStringLiteral("Door-to-door time not shown; ") + perHour;
    if (record.peopleTreated.number.value_or(0) <= 0)
        return {notShown,
                QStringLiteral("Nobody is vaccinated in this scenario, so no family goes from door to door.")};
    if (!parameters.clinic())
        return {notShown, QStringLiteral("The door-to-door time needs the clinic model's parameter file beside the "
                                         "data file, and it cannot be used: %1")
                              .arg(parameters.problem())};
    if (!ModelScenario::isListed(parameters.dataSet(), inputs))
        return {notShown, QStringLiteral("%1 beside the data file does not list this scenario, so it is not the "
                                         "file the data was worked out from.")
                              .arg(RuntimeFiles::parameterFileName())};
    const std::optional<double> minutes =
        averageMinutes(record, sharesOfVaccinatedFamilies(*parameters.clinic(), inputs));
    if (!minutes || *minutes <= 0)
        return {notShown, QStringLiteral("A station that vaccinated families pass through has no average time.")};
    return {QStringLiteral("Door to door: %1 minutes a vaccinated family; ").arg(WholeNumbers::withSeparators(*minutes))
                + perHour,
            QStringLiteral("The average time spent at each station (waiting plus being served), weighed by the "
                           "share of vaccinated families that pass through it; the share who need form help comes "
                           "from %1.")
                .arg(RuntimeFiles::parameterFileName())};
}

} // namespace DoorToDoor
