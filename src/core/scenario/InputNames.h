#pragma once

#include <QString>

// Short names of the planner's inputs, for lists that show several of them at once; the
// stations' are StationNames::input.
namespace InputNames {

// Percentage i in the order of the Families page.
QString percentage(int percentage);

} // namespace InputNames
