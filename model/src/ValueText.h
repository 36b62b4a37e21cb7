#pragma once

#include "ClinicParameters.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rostrel::model {

// The forms a value takes in the parameter file. Each parser gives nothing when the text is
// not of its form, leaving the caller to say which value was wrong.

// The text without blanks, tabs or carriage returns at either end.
std::string_view trimmed(std::string_view text);

// "2.5" as 2500: digits with at most three decimals, no sign.
std::optional<Thousandths> parseDecimal(std::string_view text);

// 7500 as "7.5": the shortest text that parseDecimal reads back as the same value.
std::string formatDecimal(Thousandths value);

// Digits only, at most nine of them.
std::optional<int> parseWholeNumber(std::string_view text);

// The comma-separated items of a list, blanks around each removed.
std::vector<std::string_view> splitList(std::string_view text);

// Whole numbers from `first` to at most `last`, `step` apart.
struct NumberRange
{
    int first = 0;
    int last = 0;
    int step = 1;

    std::vector<int> values() const;
};

// "5", "1 to 10" or "10 to 50 step 10"; the step is at least 1 and first is at most last.
std::optional<NumberRange> parseNumberRange(std::string_view item);

} // namespace rostrel::model
