#include "StaffingTarget.h"

#include <algorithm>

namespace StaffingTarget {

namespace {

// Digits only: signs, blanks, decimals and exponents are refused rather than read as
// something the planner may not have meant. Nine digits keep the value inside an int.
std::optional<int> wholeNumber(const QString &text)
{
    const bool digitsOnly = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if (text.isEmpty() || text.size() > 9 || !digitsOnly)
        return std::nullopt;
    return text.toInt();
}

} // namespace

std::optional<int> parseTarget(const QString &text)
{
    const std::optional<int> value = wholeNumber(text);
    if (!value || *value <= 0)
        return std::nullopt;
    return value;
}

std::optional<int> parseCap(const QString &text)
{
    return wholeNumber(text);
}

} // namespace StaffingTarget
