#pragma once

#include <QList>

// The designed widths of the result tables, in twips: the page shows them at least this wide
// and the printed report lays its columns out from them.
namespace ResultColumns {

QList<double> widths(int table);
// The whole table, a little wider than its columns for the grid's frame.
double tableWidth(int table);

} // namespace ResultColumns
