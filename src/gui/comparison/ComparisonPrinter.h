#pragma once

#include <QPageLayout>
#include <QSizeF>

class PrintSurface;
struct ComparisonTable;

// A comparison printed on one page, as the window shows it: a title, the legend of its marks,
// and the table, in a face as large as the page allows up to the grids' size.
namespace ComparisonPrinter {

// The orientation in which the table prints the larger: landscape when the columns want more
// width than an upright page gives, upright otherwise, as a long table wants its height.
// probe measures the texts; upright is the page's size at the probe's resolution.
QPageLayout::Orientation orientationFor(PrintSurface &probe, const ComparisonTable &table, QSizeF upright);

// page: the printable size in the surface's pixels.
void print(PrintSurface &surface, const ComparisonTable &table, QSizeF page);

} // namespace ComparisonPrinter
