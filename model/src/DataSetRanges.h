#pragma once

#include "Scenario.h"

#include <array>
#include <cstddef>
#include <vector>

namespace rostrel::model {

// The 18 inputs that make up a row's key, in data-file order: nine stations (1 for Y, 0 for N)
// in input order, then staff, room, shifts and the four percentages.
inline constexpr int kKeyFieldCount = 18;
using KeyFieldValues = std::array<int, kKeyFieldCount>;

inline constexpr int kFirstStaffField = kStationCount;
inline constexpr int kRoomSeatsField = kFirstStaffField + kStaffTypeCount;
inline constexpr int kShiftsField = kRoomSeatsField + 1;
inline constexpr int kTurnedAwayField = kShiftsField + 1;
inline constexpr int kTreatedElsewhereField = kTurnedAwayField + 1;
inline constexpr int kScreenerField = kTreatedElsewhereField + 1;
inline constexpr int kEvaluatorField = kScreenerField + 1;

// The values the shipped data set covers for each key field, in the order the rows take them.
struct DataSetRanges
{
    std::array<std::vector<int>, kKeyFieldCount> values;
};

Scenario scenarioFromKey(const KeyFieldValues &key);

// How many scenarios the ranges describe, and the one at `index` in forEachScenario's order:
// lets threads take any block of rows without listing all of them first.
std::size_t scenarioCount(const DataSetRanges &ranges);
Scenario scenarioAt(const DataSetRanges &ranges, std::size_t index);

// Steps through every combination of the ranges, the last field changing fastest, so that
// each field's values first appear in the order its list gives them.
class ScenarioOdometer
{
public:
    explicit ScenarioOdometer(const DataSetRanges &ranges);

    // False when some field has no values, and so there is no scenario at all.
    bool hasScenario() const { return m_hasScenario; }
    Scenario scenario() const { return scenarioFromKey(m_key); }

    // Moves to the next combination; false after the last one.
    bool advance();

private:
    const DataSetRanges &m_ranges;
    std::array<std::size_t, kKeyFieldCount> m_position{};
    KeyFieldValues m_key{};
    bool m_hasScenario = true;
};

template <typename Visitor>
void forEachScenario(const DataSetRanges &ranges, Visitor &&visit)
{
    ScenarioOdometer odometer(ranges);
    if (!odometer.hasScenario())
        return;
    do
        visit(odometer.scenario());
    while (odometer.advance());
}

} // namespace rostrel::model
