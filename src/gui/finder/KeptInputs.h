#pragma once

#include <QString>

struct ScenarioInputs;

// The inputs a search for staffing keeps from the scenario, in words, for the planner to see
// which clinic the staffings are for.
namespace KeptInputs {

QString describe(const ScenarioInputs &inputs);

} // namespace KeptInputs
