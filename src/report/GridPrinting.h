#pragma once

#include <QString>

class PrintSurface;
class ResultGrid;

// A result grid printed as a ruled table under its bold title.
namespace GridPrinting {

// Prints the grid's Tag as a title at (x, y), then the table below it. Leaves the surface's
// current y under the table and its font at the grid's face and size, not bold. The grid
// keeps the row count it was printed with.
void printGrid(PrintSurface &printer, ResultGrid &grid, double x, double y);

// The longest leading part of the text that is no wider than width on the surface.
QString fitText(const PrintSurface &surface, const QString &text, double width);

// Width of a grid column on paper, in device pixels.
double printerColWidth(const PrintSurface &printer, const ResultGrid &grid, int col);

// Rows printed for a grid of this name; -1 keeps the grid's own count.
int printLength(const QString &gridName);

} // namespace GridPrinting
