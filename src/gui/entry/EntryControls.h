#pragma once

#include <array>

class QComboBox;
class QLabel;

// The entry lists and the labels that echo them, spread over the four entry pages.
struct EntryControls
{
    static constexpr int ResourceCount = 14;
    static constexpr int PercentageCount = 4;
    static constexpr int ShiftsIndex = 3;
    static constexpr int FirstStationIndex = 4;
    static constexpr int RoomSizeIndex = 13;

    std::array<QComboBox *, ResourceCount> cboResources{};
    std::array<QComboBox *, PercentageCount> cboPercentages{};
    std::array<QLabel *, ResourceCount> lblSummary{};
    std::array<QLabel *, 4> lblTotals{};
    std::array<QLabel *, 2> lblSummaryTotal{};
};
