#pragma once

#include <QString>

#include <optional>

// The target and the caps as the planner types them, on the command line or in the dialog.
namespace StaffingTarget {

// A target is a positive whole number of people, digits only.
std::optional<int> parseTarget(const QString &text);
// A cap may be 0 (none of that staff type); an empty text means no cap, which is not this.
std::optional<int> parseCap(const QString &text);

} // namespace StaffingTarget
