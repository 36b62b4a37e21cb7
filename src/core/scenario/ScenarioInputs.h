#pragma once

#include <array>

// What the planner chooses: which stations run, the staff on each shift, the room, the number
// of shifts and the four percentages of families. Stations are in the data file's order, the
// order of the Activities page.
struct ScenarioInputs
{
    static constexpr int StationCount = 9;
    static constexpr int PercentageCount = 4;

    std::array<bool, StationCount> stationRuns{};
    int physicians = 0;
    int nurses = 0;
    int otherStaff = 0;
    int roomSize = 0;
    int shifts = 0;
    std::array<int, PercentageCount> familyPercentages{};

    int staffPerShift() const { return physicians + nurses + otherStaff; }

    bool operator==(const ScenarioInputs &) const = default;
};
