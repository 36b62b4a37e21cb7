/*
 * Gives the short name of each family percentage by its index in the Families page order;
 * std::array::at throws std::out_of_range for an index outside 0 to 3.
 */
#include "InputNames.h"

#include "ScenarioInputs.h"

#include <array>

namespace InputNames {

namespace {

constexpr std::array<const char *, ScenarioInputs::PercentageCount> Percentages{
    "Turned away at triage", "Treated elsewhere", "Sent to medical screener", "To see physician evaluator",
};

} // namespace

QString percentage(int percentage)
{
    return QString::fromLatin1(Percentages.at(percentage));
}

} // namespace InputNames
