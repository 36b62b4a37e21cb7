#pragma once

#include <QRectF>

class PrintSurface;
struct DayChart;

// One of the day's charts drawn for the page in lines and text, in the page's own faces and
// scale: its title, counts up the left, hours of the clock along the bottom, and a key of the
// curves below. Everything stays inside area.
namespace PrintedDayChart {

void draw(PrintSurface &printer, const DayChart &chart, const QRectF &area);

} // namespace PrintedDayChart
