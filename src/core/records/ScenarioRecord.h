#pragma once

#include "ResultValue.h"
#include "vocabulary/ClinicVocabulary.h"

#include <QByteArrayList>
#include <QByteArrayView>

#include <span>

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
    ByStaffType<StaffResults> staff;
    // Average time a family spends at the station.
    ResultValue minutes;

    bool operator==(const StationResults &) const = default;
};

// The results that the data file holds for one scenario.
struct ScenarioRecord
{
    // In a 24-hour period.
    ResultValue peopleTreated;
    // Per shift.
    ResultValue staffUsed;
    ByStation<StationResults> stations;

    // From the fields of a data row; a field the list lacks counts as empty.
    static ScenarioRecord fromFields(std::span<const QByteArrayView> fields);
    static ScenarioRecord fromFields(const QByteArrayList &fields);

    bool operator==(const ScenarioRecord &) const = default;
};
