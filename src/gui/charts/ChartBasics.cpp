#include "ChartBasics.h"

#include "resulttables/ResultTables.h"

#include <QAbstractAxis>
#include <QAbstractSeries>
#include <QChart>
#include <QFont>
#include <QGraphicsLayout>
#include <QLegend>

#include <array>

namespace ChartBasics {

namespace {

// The utilisation table's columns: the station, then physicians, nurses and other staff.
constexpr int UtilisationTable = 1;

// Told apart by lightness as well as hue, for a printout in grey.
const std::array<QColor, 3> StaffColours{QColor(0x1f, 0x4e, 0x9c), QColor(0x3c, 0xa0, 0x5a), QColor(0xd9, 0x9a, 0x1c)};

constexpr double SmallPoints = 7.5;

QFont font(double points, bool bold = false)
{
    QFont small;
    small.setPointSizeF(points);
    small.setBold(bold);
    return small;
}

} // namespace

QString staffTypeName(int staffType)
{
    return ResultTables::headers(UtilisationTable).value(staffType + 1);
}

QColor staffColour(int staffType)
{
    return StaffColours.at(staffType);
}

void prepare(QChart &chart, const QString &title)
{
    chart.removeAllSeries();
    for (QAbstractAxis *axis : chart.axes()) {
        // The chart gives its axes up, not away.
        chart.removeAxis(axis);
        delete axis;
    }
    chart.setTitle(title);
    chart.setTitleFont(font(SmallPoints + 1, true));
    // A result tab is small: every pixel goes to the plot.
    chart.setMargins(QMargins());
    chart.layout()->setContentsMargins(0, 0, 0, 0);
    chart.setBackgroundRoundness(0);
    chart.legend()->setFont(font(SmallPoints));
    chart.setAnimationOptions(QChart::NoAnimation);
}

void addAxis(QChart &chart, QAbstractAxis *axis, Qt::Alignment side)
{
    axis->setLabelsFont(font(SmallPoints));
    axis->setTitleFont(font(SmallPoints));
    chart.addAxis(axis, side);
}

void addSeries(QChart &chart, QAbstractSeries *series, QAbstractAxis *horizontal, QAbstractAxis *vertical)
{
    chart.addSeries(series);
    series->attachAxis(horizontal);
    series->attachAxis(vertical);
}

} // namespace ChartBasics
