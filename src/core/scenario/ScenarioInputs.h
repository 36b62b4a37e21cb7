#pragma once

#include "vocabulary/ClinicVocabulary.h"

#include <array>

// What the planner chooses: which stations run, the staff on each shift, the room, the number
// of shifts and the four percentages of families.
struct ScenarioInputs
{
    static constexpr int StationCount = ::StationCount;
    static constexpr int PercentageCount = 4;

    // In the input order (inputIndexOf), the order of the Activities page and the data file.
    std::array<bool, StationCount> stationRuns{};
    int physicians = 0;
    int nurses = 0;
    int otherStaff = 0;
    int roomSize = 0;
    int shifts = 0;
    std::array<int, PercentageCount> familyPercentages{};

    bool runs(Station station) const { return stationRuns[inputIndexOf(station)]; }
    static int ScenarioInputs::*staffField(StaffType type)
    {
        constexpr ByStaffType<int ScenarioInputs::*> Fields{&ScenarioInputs::physicians, &ScenarioInputs::nurses,
                                                             &ScenarioInputs::otherStaff};
        return at(Fields, type);
    }
    int staffOf(StaffType type) const { return this->*staffField(type); }
    int staffPerShift() const { return physicians + nurses + otherStaff; }

    bool operator==(const ScenarioInputs &) const = default;
};
