#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// A simulation's seed as a planner writes it, in the window, on the command line and in a day
// file alike: a whole number of 0 or more, without a sign.
namespace SeedText {

std::optional<std::uint64_t> read(const QString &text);

} // namespace SeedText
