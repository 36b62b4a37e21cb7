#pragma once

#include "ClinicParameters.h"
#include "records/ScenarioRecord.h"

#include <QString>

#include <optional>

class ModelParameters;
struct ScenarioInputs;

// How long a family that is vaccinated spends in the clinic, from entering triage to leaving
// exit review, and how many people the clinic vaccinates an hour.
namespace DoorToDoor {

// The share (0 to 1) of vaccinated families that pass through each station.
using StationShares = ByStation<double>;
StationShares sharesOfVaccinatedFamilies(const rostrel::model::ClinicParameters &parameters,
                                         const ScenarioInputs &inputs);

// The minutes at each station weighed by the share of vaccinated families that pass through it;
// none when a station they pass through has no time, because nobody is served there.
std::optional<double> averageMinutes(const ScenarioRecord &record, const StationShares &shares);

struct Line
{
    QString text;
    QString toolTip;
};
// The line under the People Treated figures. Without usable parameters the time is left out
// and the tooltip says why: a time worked out from guessed shares would look as sure as the rest.
Line line(const ScenarioRecord &record, const ScenarioInputs &inputs, const ModelParameters &parameters);

} // namespace DoorToDoor
