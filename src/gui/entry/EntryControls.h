#pragma once

#include "vocabulary/ClinicVocabulary.h"

#include <array>

class QComboBox;
class QLabel;

// The entry lists and the labels that echo them, spread over the four entry pages. A list and
// its echo share their place in cboResources and lblSummary, and the number in their names.
struct EntryControls
{
    static constexpr int ResourceCount = 14;
    static constexpr int PercentageCount = 4;
    static constexpr int PhysiciansIndex = 0;
    static constexpr int NursesIndex = 1;
    static constexpr int OtherStaffIndex = 2;
    static constexpr int ShiftsIndex = 3;
    static constexpr int FirstStationIndex = 4;
    static constexpr int RoomSizeIndex = 13;

    std::array<QComboBox *, ResourceCount> cboResources{};
    std::array<QComboBox *, PercentageCount> cboPercentages{};
    std::array<QLabel *, ResourceCount> lblSummary{};
    // lblTotals_0 to _2, each staff type's in 24 hours, and lblTotals_3, all staff's.
    ByStaffType<QLabel *> staffTotals{};
    QLabel *allStaffTotal = nullptr;
    std::array<QLabel *, 2> lblSummaryTotal{};

    // The Activities page lists the stations in the input order.
    QComboBox *stationList(Station station) const { return cboResources[FirstStationIndex + inputIndexOf(station)]; }
    QComboBox *staffList(StaffType type) const
    {
        constexpr ByStaffType<int> Lists{PhysiciansIndex, NursesIndex, OtherStaffIndex};
        return cboResources[at(Lists, type)];
    }
};
