#pragma once

#include <array>

// The help ids of each help context: entry page i has context i, result tab j context j + 4.
namespace HelpContext {

inline constexpr int Count = 10;
inline constexpr int ContactTopic = 900;

struct Ids
{
    std::array<int, Count> helpIds{1000, 1500, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000};
    std::array<double, Count> versionIds{30000, 31000, 32000, 33000, 34000, 35000, 36000, 37000, 38000, 39000};
    // 0: the context has no hint.
    std::array<int, Count> hintIds{10100, 0, 10300, 10400, 10500, 10600, 10700, 10800, 10900, 11000};
};

inline constexpr int forPage(int page)
{
    return page;
}

inline constexpr int forResultTab(int tab)
{
    return tab + 4;
}

} // namespace HelpContext
