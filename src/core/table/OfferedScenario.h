#pragma once

#include "scenario/ScenarioKey.h"

#include <QString>

#include <optional>

class ResultsTable;

// A scenario file as Open takes it: whole, or not at all.
namespace OfferedScenario {

// The file's key, when it holds one and the data file offers every input it names.
std::optional<ScenarioKey> read(const QString &scenarioFile, const ResultsTable &table);

// Why a scenario file was not taken.
QString refusal(const QString &scenarioFile);

} // namespace OfferedScenario
