#pragma once

#include <QString>

namespace WholeNumbers {

// Rounded to a whole number and grouped by thousands ("29,376"), as figures are read aloud.
// The program speaks English whatever the desktop's language, so the grouping does too.
QString withSeparators(double value);

} // namespace WholeNumbers
