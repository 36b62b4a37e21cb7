#pragma once

#include <QColor>
#include <Qt>
#include <QString>

class QAbstractAxis;
class QAbstractSeries;
class QChart;

// What the two charts of the Sensitivity tab share and how they are put together: a staff
// type has one name and one colour in both, and neither uses the red that marks high
// utilisation.
namespace ChartBasics {

// As the result tables' columns name them; type 0 to 2.
QString staffTypeName(int staffType);
QColor staffColour(int staffType);

// A chart ready to be filled again: no series, no axes, compact enough for a result tab.
void prepare(QChart &chart, const QString &title);
// Adds the axis in the charts' small face.
void addAxis(QChart &chart, QAbstractAxis *axis, Qt::Alignment side);
// Adds the series on the two axes, which the chart already holds.
void addSeries(QChart &chart, QAbstractSeries *series, QAbstractAxis *horizontal, QAbstractAxis *vertical);

} // namespace ChartBasics
