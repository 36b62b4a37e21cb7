#include "ValueText.h"

#include <charconv>
#include <limits>
#include <string>

namespace rostrel::model {

namespace {

// Any number written with this many digits fits an int.
constexpr int kMaxDigits = std::numeric_limits<int>::digits10;

bool isDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Splits "a word b" at the first blank-surrounded `word`; nothing when it is not there.
std::optional<std::pair<std::string_view, std::string_view>> splitAtWord(std::string_view text, std::string_view word)
{
    const std::string padded = ' ' + std::string(word) + ' ';
    const std::size_t at = text.find(padded);
    if (at == std::string_view::npos)
        return std::nullopt;
    return std::pair{trimmed(text.substr(0, at)), trimmed(text.substr(at + padded.size()))};
}

} // namespace

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<int> parseWholeNumber(std::string_view text)
{
    if (!isDigits(text) || text.size() > kMaxDigits)
        return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::optional<Thousandths> parseDecimal(std::string_view text)
{
    const std::size_t point = text.find('.');
    const std::optional<int> whole = parseWholeNumber(text.substr(0, point));
    if (!whole)
        return std::nullopt;
    Thousandths value = Thousandths{*whole} * 1000;
    if (point == std::string_view::npos)
        return value;
    const std::string_view decimals = text.substr(point + 1);
    if (!isDigits(decimals) || decimals.size() > 3)
        return std::nullopt;
    Thousandths scale = 100;
    for (char digit : decimals) {
        value += (digit - '0') * scale;
        scale /= 10;
    }
    return value;
}

std::string formatDecimal(Thousandths value)
{
    std::string text = std::to_string(value / 1000);
    std::string decimals = std::to_string(1000 + value % 1000).substr(1);
    while (!decimals.empty() && decimals.back() == '0')
        decimals.pop_back();
    if (!decimals.empty())
        text += '.' + decimals;
    return text;
}

std::vector<std::string_view> splitList(std::string_view text)
{
    std::vector<std::string_view> items;
    for (;;) {
        const std::size_t comma = text.find(',');
        items.push_back(trimmed(text.substr(0, comma)));
        if (comma == std::string_view::npos)
            return items;
        text.remove_prefix(comma + 1);
    }
}

std::vector<int> NumberRange::values() const
{
    std::vector<int> all;
    for (int value = first; value <= last; value += step)
        all.push_back(value);
    return all;
}

std::optional<NumberRange> parseNumberRange(std::string_view item)
{
    const auto fromTo = splitAtWord(item, "to");
    if (!fromTo) {
        const std::optional<int> single = parseWholeNumber(item);
        if (!single)
            return std::nullopt;
        return NumberRange{*single, *single, 1};
    }
    std::string_view last = fromTo->second;
    std::optional<int> step = 1;
    if (const auto lastAndStep = splitAtWord(last, "step")) {
        last = lastAndStep->first;
        step = parseWholeNumber(lastAndStep->second);
    }
    const std::optional<int> first = parseWholeNumber(fromTo->first);
    const std::optional<int> lastValue = parseWholeNumber(last);
    if (!first || !lastValue || !step || *step == 0 || *first > *lastValue)
        return std::nullopt;
    return NumberRange{*first, *lastValue, *step};
}

} // namespace rostrel::model
