#pragma once

#include <QString>

class ResultGrid;

namespace ResultFormatting {

// The number at the start of a result text, read leniently: blanks skipped, a sign, digits
// with at most one decimal point; 0 when the text does not start with a number.
double leadingNumber(const QString &text);

// Bold header, one fixed row, optional "Total" row of the column sums, red utilisation
// cells of 80% and above (grid "T2"), centred number columns.
void formatResultGrid(ResultGrid &grid, bool withTotal);

} // namespace ResultFormatting
