/*
 * Gives each station's position name and activity name as text, looked up by index in two fixed
 * arrays kept in the same station order.
 */
#include "StationNames.h"

#include "records/ScenarioRecord.h"

#include <array>

namespace StationNames {

namespace {

constexpr std::array<const char *, StationCount> Positions{
    "Triage personnel", "Orientation personnel", "Medical form helper", "Referral personnel", "Medical screener",
    "Physician evaluator", "Vaccinator", "Witness", "Exit review personnnel",
};

constexpr std::array<const char *, StationCount> Activities{
    "Triage", "Orientation", "Medical forms help", "Referral", "Medical screening",
    "Physician evaluation", "Vaccination", "Witness", "Review/Exit",
};

} // namespace

QString position(int station)
{
    // std::array::at throws std::out_of_range for an index outside 0 to StationCount minus 1;
    // activity does the same.
    return QString::fromLatin1(Positions.at(station));
}

QString activity(int station)
{
    return QString::fromLatin1(Activities.at(station));
}

} // namespace StationNames
