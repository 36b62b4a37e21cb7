#include "ModelScenario.h"

#include "scenario/ScenarioInputs.h"

#include <algorithm>
#include <cmath>

namespace ModelScenario {

using namespace rostrel::model;

KeyFieldValues keyOf(const ScenarioInputs &inputs)
{
    KeyFieldValues key{};
    for (Station station : kInputOrder)
        key[inputIndexOf(station)] = inputs.runs(station) ? 1 : 0;
    for (StaffType type : kAllStaffTypes)
        key[kFirstStaffField + indexOf(type)] = inputs.staffOf(type);
    key[kRoomSeatsField] = inputs.roomSize;
    key[kShiftsField] = inputs.shifts;
    for (int i = 0; i < ScenarioInputs::PercentageCount; ++i)
        key[kTurnedAwayField + i] = inputs.familyPercentages[i];
    return key;
}

Scenario of(const ScenarioInputs &inputs)
{
    return scenarioFromKey(keyOf(inputs));
}

bool isListed(const DataSetRanges &dataSet, const ScenarioInputs &inputs)
{
    const KeyFieldValues key = keyOf(inputs);
    for (int field = 0; field < kKeyFieldCount; ++field) {
        const std::vector<int> &values = dataSet.values[field];
        if (std::find(values.begin(), values.end(), key[field]) == values.end())
            return false;
    }
    return true;
}

ScenarioResult resultOf(const ScenarioRecord &record)
{
    ScenarioResult result;
    result.peopleTreatedPer24Hours = int(std::lround(record.peopleTreated.number.value_or(0)));
    result.staffUsedPerShift = int(std::lround(record.staffUsed.number.value_or(0)));
    for (Station station : kAllStations) {
        const StationResults &recorded = at(record.stations, station);
        StationResult &modelled = at(result.stations, station);
        for (StaffType type : kAllStaffTypes) {
            if (const std::optional<double> placed = at(recorded.staff, type).placed.number)
                at(modelled.placed, type) = int(std::lround(*placed));
        }
        modelled.averageMinutes = recorded.minutes.number;
    }
    return result;
}

} // namespace ModelScenario
