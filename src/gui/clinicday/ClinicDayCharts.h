#pragma once

#include <QColor>

class QChart;
struct DayChart;

// The day's charts in the window: hours of the clock along the bottom, counts from 0 up.
namespace ClinicDayCharts {

void show(QChart &chart, const DayChart &day);
// The colour of a chart's curve by its place, the same on the screen and on paper.
QColor curveColour(qsizetype curve);

} // namespace ClinicDayCharts
