#pragma once

#include "ResultTable.h"

#include <QStringList>

#include <array>

struct ResultValue;
struct ScenarioRecord;

// The six tables of a scenario's results: staff placement, utilisation, the impact of one
// staff member fewer and of one more, the time spent at each station, and the other
// clinic positions, which are the same for every scenario.
namespace ResultTables {

inline constexpr int Count = 6;
enum Table { Placement, Utilisation, RemovingOne, AddingOne, Minutes, OtherPersonnel };

// Staff at or above this busy percentage, rounded to a whole number, need frequent breaks.
inline constexpr int HighUtilisationPercent = 80;
// The utilisation table shows such a figure in red; so does anything else that shows it.
bool isHighUtilisation(const ResultValue &utilisationPercent);

// Known before any scenario is shown.
QString title(int table);
QStringList headers(int table);
// What unit the table's figures are in, as a note under it; empty where the headers say it.
QString unitNote(int table);
// What an NA cell means, for paper, where no tooltip or help is at hand.
QString notApplicableNote();

std::array<ResultTable, Count> of(const ScenarioRecord &record);
// Titles and headers over no rows: what there is to show of a scenario the data file lacks.
std::array<ResultTable, Count> empty();

} // namespace ResultTables
