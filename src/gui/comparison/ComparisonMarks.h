#pragma once

#include "comparison/ComparisonTable.h"

#include <QString>

// How the window and the printed page tell the marks of a comparison apart without colour:
// a better value carries a star and is bold; a difference is tinted on the screen and
// underlined on paper, and spoken by a screen reader.
namespace ComparisonMarks {

// The cell's text with the star of a better value.
QString shown(const ComparisonCell &cell);

// What a screen reader says of the cell's marks; empty when it has none.
QString spoken(const ComparisonCell &cell, const QString &firstTitle);

// The legend under the comparison; differences is how the medium shows them ("Tinted").
QString legend(const QString &differences, const QString &firstTitle);

} // namespace ComparisonMarks
