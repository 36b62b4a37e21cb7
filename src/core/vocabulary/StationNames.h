#pragma once

#include "vocabulary/ClinicVocabulary.h"

#include <QString>

// What each audience calls a station. The parameter file's names belong to the model
// (ParameterNames.h), which writes that file.
namespace StationNames {

// On screen, where a list shows the planner's choice of stations (the Activities page's words).
QString input(Station station);
// The staff position, as the staffing and utilisation tables name it.
QString position(Station station);
// The activity, as the impact and time tables and the explanations name it.
QString activity(Station station);
// The printed report's label for whether the station runs, which its CSV file repeats.
QString report(Station station);

} // namespace StationNames
