#pragma once

#include "Station.h"

#include <array>

namespace rostrel::model {

// The inputs of one data-file row: what a planner chooses in the program.
struct Scenario
{
    std::array<bool, kStationCount> supported{}; // indexed by Station
    StaffCounts staffPerShift{};
    int roomSeats = 0;
    int shifts = 0;
    int turnedAwayPercent = 0;
    int treatedElsewherePercent = 0;
    int screenerPercent = 0;
    int evaluatorPercent = 0;

    bool isSupported(Station station) const { return supported[indexOf(station)]; }

    // Families neither turned away nor treated elsewhere: those the clinic vaccinates.
    int treatedHerePercent() const { return 100 - turnedAwayPercent - treatedElsewherePercent; }
};

} // namespace rostrel::model
