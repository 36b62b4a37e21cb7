#pragma once

#include <array>
#include <cstdint>

namespace rostrel::model {

// Stations in the order the data file reports results for them.
enum class Station { Triage, Orientation, FormHelp, Referral, Screener, Evaluator, Vaccinator, Witness, ExitReview };
inline constexpr int kStationCount = 9;

inline constexpr std::array<Station, kStationCount> kAllStations = {
    Station::Triage,    Station::Orientation, Station::FormHelp,   Station::Referral,  Station::Screener,
    Station::Evaluator, Station::Vaccinator,  Station::Witness,    Station::ExitReview,
};

// The data file's Yes/No fields list the stations in the order the program asks for them,
// which swaps referral and form help relative to the results.
inline constexpr std::array<Station, kStationCount> kInputOrder = {
    Station::Triage,    Station::Orientation, Station::Referral, Station::FormHelp,  Station::Screener,
    Station::Evaluator, Station::Vaccinator,  Station::Witness,  Station::ExitReview,
};

enum class StaffType { Physician, Nurse, Other };
inline constexpr int kStaffTypeCount = 3;

inline constexpr std::array<StaffType, kStaffTypeCount> kAllStaffTypes = {StaffType::Physician, StaffType::Nurse,
                                                                          StaffType::Other};

constexpr int indexOf(Station station)
{
    return static_cast<int>(station);
}

constexpr int indexOf(StaffType type)
{
    return static_cast<int>(type);
}

// Head counts per staff type, indexed by StaffType.
using StaffCounts = std::array<int, kStaffTypeCount>;

// A set of staff types as bits; 0 is the empty set.
using StaffMask = std::uint8_t;
inline constexpr int kStaffMaskCount = 1 << kStaffTypeCount;

constexpr StaffMask maskOf(StaffType type)
{
    return static_cast<StaffMask>(1u << indexOf(type));
}

constexpr bool contains(StaffMask mask, StaffType type)
{
    return (mask & maskOf(type)) != 0;
}

} // namespace rostrel::model
