#include "SpokenText.h"

#include <array>
#include <utility>

namespace SpokenText {

namespace {

constexpr std::array<std::pair<const char *, const char *>, 2> Misspellings{{
    {"personnnel", "personnel"},
    {"scenarion", "scenario"},
}};

} // namespace

QString of(const QString &shown)
{
    QString spoken = shown;
    for (const auto &[wrong, right] : Misspellings)
        spoken.replace(QLatin1String(wrong), QLatin1String(right));
    return spoken;
}

} // namespace SpokenText
