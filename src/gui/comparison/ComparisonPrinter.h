#pragma once

#include <QPageLayout>
#include <QSizeF>

class PrintSurface;
struct ComparisonTable;

// A comparison printed on one page, as the window shows it: a title, the legend of its marks,
// and the table, in a face as large as the page allows up to the grids' size.
namespace ComparisonPrinter {

// Three or four scenarios beside the names of the figures want more width than an upright
// Letter page gives at a legible size.
QPageLayout::Orientation orientationFor(const ComparisonTable &table);

// page: the printable size in the surface's pixels.
void print(PrintSurface &surface, const ComparisonTable &table, QSizeF page);

} // namespace ComparisonPrinter
