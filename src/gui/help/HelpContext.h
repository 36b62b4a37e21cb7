#pragma once

#include <array>
#include <cstddef>
#include <optional>

// Where the user stands, as far as the help buttons are concerned: one of the four entry
// pages, or one of the seven tabs of the results page (the results page itself has no help
// of its own; it shows the help of its selected tab).
enum class HelpContext {
    EnterPersonnel,
    EnterActivities,
    EnterFamilies,
    ScenarioSummary,
    PeopleTreated,
    StaffUtilization,
    ImpactMinusOne,
    ImpactPlusOne,
    AverageTime,
    Others,
    // After Others, as its tab comes after the Others tab: ofResultTab counts on the order.
    Sensitivity,
};

namespace HelpContexts {

// The ids under which the help file (help/RostrelHv20.qhp and help/Popups.txt) knows what
// each context shows.
struct Topics
{
    HelpContext context;
    int help;
    int version;
    // A context without a hint hides the hint button.
    std::optional<int> hint;
};

inline constexpr std::array<Topics, 11> Table{{
    {HelpContext::EnterPersonnel, 1000, 30000, 10100},
    {HelpContext::EnterActivities, 1500, 31000, std::nullopt},
    {HelpContext::EnterFamilies, 2000, 32000, 10300},
    {HelpContext::ScenarioSummary, 3000, 33000, 10400},
    {HelpContext::PeopleTreated, 4000, 34000, 10500},
    {HelpContext::StaffUtilization, 5000, 35000, 10600},
    {HelpContext::ImpactMinusOne, 6000, 36000, 10700},
    {HelpContext::ImpactPlusOne, 7000, 37000, 10800},
    {HelpContext::AverageTime, 8000, 38000, 10900},
    {HelpContext::Others, 9000, 39000, 11000},
    {HelpContext::Sensitivity, 9600, 39600, std::nullopt},
}};

// The lookup indexes the table by the context's value.
static_assert([] {
    for (std::size_t i = 0; i < Table.size(); ++i) {
        if (Table[i].context != HelpContext(i))
            return false;
    }
    return true;
}());

// The Contact button shows the same topic wherever the user stands.
inline constexpr int ContactTopic = 900;
// The Find Staffing tool's Help button.
inline constexpr int FindStaffingTopic = 9500;
// The Compare Scenarios tool's Help button.
inline constexpr int CompareScenariosTopic = 9700;
// The Clinic Assumptions dialog's Help button.
inline constexpr int ClinicAssumptionsTopic = 9800;
// The Clinic Day tool's Help button.
inline constexpr int ClinicDayTopic = 9900;
// The Plan Campaign tool's Help button.
inline constexpr int CampaignTopic = 9950;

constexpr const Topics &topicsOf(HelpContext context)
{
    return Table[std::size_t(context)];
}

// page: 0 to 3, in the order of the tab strip.
constexpr HelpContext ofEntryPage(int page)
{
    return HelpContext(page);
}

// tab: 0 to 6, in the order of the results page's tabs.
constexpr HelpContext ofResultTab(int tab)
{
    return HelpContext(int(HelpContext::PeopleTreated) + tab);
}

} // namespace HelpContexts
