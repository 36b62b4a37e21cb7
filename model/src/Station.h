#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>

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

// The station's place among the results, which is also its place in the enumeration.
constexpr int resultsIndexOf(Station station)
{
    return indexOf(station);
}

constexpr Station stationAtResultsIndex(int index)
{
    return kAllStations[static_cast<std::size_t>(index)];
}

// The station's place among the planner's inputs and the data file's Yes/No fields.
constexpr int inputIndexOf(Station station)
{
    for (int index = 0; index < kStationCount; ++index) {
        if (kInputOrder[static_cast<std::size_t>(index)] == station)
            return index;
    }
    return -1;
}

constexpr Station stationAtInputIndex(int index)
{
    return kInputOrder[static_cast<std::size_t>(index)];
}

// One value per station, held in the results order, and one per staff type; both are reached
// by the enumeration through at(), so that an input index can never be taken for a results index.
template <typename T>
using ByStation = std::array<T, kStationCount>;
template <typename T>
using ByStaffType = std::array<T, kStaffTypeCount>;

template <typename Key>
inline constexpr std::size_t kCountOf = 0;
template <>
inline constexpr std::size_t kCountOf<Station> = kStationCount;
template <>
inline constexpr std::size_t kCountOf<StaffType> = kStaffTypeCount;

template <typename Values, typename Key>
    requires(kCountOf<Key> > 0 && std::tuple_size_v<std::remove_const_t<Values>> == kCountOf<Key>)
constexpr auto &at(Values &values, Key key)
{
    return values[static_cast<std::size_t>(indexOf(key))];
}

// Whether a table's rows, each naming its key, stand in the enumeration's order, so that at()
// finds a key's own row.
template <typename Row, std::size_t N, typename Key>
constexpr bool inEnumerationOrder(const std::array<Row, N> &rows, Key Row::*key)
{
    for (std::size_t index = 0; index < N; ++index) {
        if (static_cast<std::size_t>(indexOf(rows[index].*key)) != index)
            return false;
    }
    return N == kCountOf<Key>;
}

// Head counts per staff type, indexed by StaffType.
using StaffCounts = ByStaffType<int>;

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
