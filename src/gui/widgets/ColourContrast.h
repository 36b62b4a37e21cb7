#pragma once

#include <QColor>

// Contrast between two colours as accessibility guidelines measure it: from 1 (the same
// lightness) to 21 (black on white). Rings and outlines that show state want at least 3.
namespace ColourContrast {

double ratio(const QColor &a, const QColor &b);

} // namespace ColourContrast
