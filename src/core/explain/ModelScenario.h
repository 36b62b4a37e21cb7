#pragma once

#include "DataSetRanges.h"
#include "records/ScenarioRecord.h"
#include "Scenario.h"
#include "ScenarioResult.h"

struct ScenarioInputs;

// The planner's scenario and its data row as the clinic model knows them, for the figures that
// the model works out beyond what the data file holds.
namespace ModelScenario {

// The inputs laid out as a data-file key, which the model reads into its scenario.
rostrel::model::KeyFieldValues keyOf(const ScenarioInputs &inputs);
rostrel::model::Scenario of(const ScenarioInputs &inputs);

// A parameter file that does not list the scenario cannot be the one its row was worked out
// from, say after the data file was made anew from a copy of the parameters edited elsewhere.
bool isListed(const rostrel::model::DataSetRanges &dataSet, const ScenarioInputs &inputs);

// The row's people treated and the staff it places at each station; figures the row marks as
// not applying stay empty.
rostrel::model::ScenarioResult resultOf(const ScenarioRecord &record);

} // namespace ModelScenario
