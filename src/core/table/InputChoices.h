#pragma once

#include "scenario/ScenarioInputs.h"

#include <QList>
#include <QString>

class ResultsTable;

// A number a list offers: the data file's text, the amount it reads as, and the whole number
// the scenario counts it as (a data set may offer 2.5 shifts, which the scenario counts as 2).
struct NumberChoice
{
    QString text;
    double amount = 0;
    int value = 0;
};

// What the data set in use offers for each of the planner's inputs, in the data file's order,
// asked for by the input rather than by its place in a data row.
namespace InputChoices {

// Whether the station runs, for each of the station's texts.
QList<bool> stationRuns(const ResultsTable &table, Station station);
// A staff count, the room size or the shifts: ScenarioInputs::physicians and the like.
QList<NumberChoice> count(const ResultsTable &table, int ScenarioInputs::*count);
QList<NumberChoice> familyPercentage(const ResultsTable &table, int percentage);

} // namespace InputChoices
