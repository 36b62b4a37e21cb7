#pragma once

#include <QString>

struct ScenarioInputs;
struct ScenarioRecord;

// What holds the number of people treated down in one scenario, told in one plain sentence for
// the People Treated tab.
namespace StaffingLimit {

QString sentence(const ScenarioRecord &record, const ScenarioInputs &inputs);

} // namespace StaffingLimit
