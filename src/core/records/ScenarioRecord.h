#pragma once

#include "ResultValue.h"

#include <QByteArrayList>

#include <array>

// The stations run in the results order: triage, orientation, medical form help, referral,
// medical screening, physician evaluation, vaccination, witness, exit review.
inline constexpr int StationCount = 9;

// Physicians, nurses and other staff, in the order of the result tables' columns.
inline constexpr int StaffTypeCount = 3;

// What one kind of staff does at one station in the scenario.
struct StaffResults
{
    ResultValue placed;
    ResultValue utilisationPercent;
    // Change in the number of people treated with one staff member fewer, or one more.
    ResultValue impactOfRemovingOne;
    ResultValue impactOfAddingOne;

    bool operator==(const StaffResults &) const = default;
};

struct StationResults
{
    // Physicians, nurses, other staff.
    std::array<StaffResults, StaffTypeCount> staff;
    // Average time a family spends at the station.
    ResultValue minutes;

    bool operator==(const StationResults &) const = default;
};

// The results that the data file holds for one scenario, stations in the results order.
struct ScenarioRecord
{
    // In a 24-hour period.
    ResultValue peopleTreated;
    // Per shift.
    ResultValue staffUsed;
    std::array<StationResults, StationCount> stations;

    // From the fields of a data row; a field the list lacks counts as empty.
    static ScenarioRecord fromFields(const QByteArrayList &fields);

    bool operator==(const ScenarioRecord &) const = default;
};
