#include "InputNames.h"

#include "ScenarioInputs.h"

#include <array>

namespace InputNames {

namespace {

constexpr std::array<const char *, ScenarioInputs::StationCount> Stations{
    "Triage", "Orientation", "Referral", "Medical form help", "Medical screening",
    "Physician evaluation", "Vaccination", "Witness", "Exit review",
};

constexpr std::array<const char *, ScenarioInputs::PercentageCount> Percentages{
    "Turned away at triage", "Treated elsewhere", "Sent to medical screener", "To see physician evaluator",
};

} // namespace

QString station(int station)
{
    return QString::fromLatin1(Stations.at(station));
}

QString percentage(int percentage)
{
    return QString::fromLatin1(Percentages.at(percentage));
}

} // namespace InputNames
