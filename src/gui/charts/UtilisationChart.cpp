#include "UtilisationChart.h"

#include "ChartBasics.h"
#include "resulttables/ResultTables.h"
#include "resulttables/StationNames.h"
#include "widgets/Colours.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>

namespace UtilisationChart {

namespace {

QBarSet *barsOf(int staffType, const std::optional<StationUtilisation> &utilisation)
{
    auto *bars = new QBarSet(ChartBasics::staffTypeName(staffType));
    bars->setColor(ChartBasics::staffColour(staffType));
    // A border in the staff's colour would frame a red bar in another colour.
    bars->setPen(Qt::NoPen);
    // The table's red, for the bars it would show in red.
    bars->setSelectedColor(Colours::red());
    for (int station = 0; station < StationCount; ++station) {
        // Nobody placed is no bar at all.
        const UtilisationBar bar = utilisation ? (*utilisation)[station][staffType] : UtilisationBar{};
        bars->append(bar.percent.value_or(0));
        if (bar.high)
            bars->selectBar(station);
    }
    return bars;
}

// Spans the stations' whole width: on a category axis the stations stand at 0, 1, 2, ...
QLineSeries *thresholdLine()
{
    auto *line = new QLineSeries;
    line->setName(thresholdName());
    line->setPen(QPen(Colours::darkRed(), 1.5, Qt::DashLine));
    line->append(-0.5, ResultTables::HighUtilisationPercent);
    line->append(StationCount - 0.5, ResultTables::HighUtilisationPercent);
    return line;
}

double busiest(const std::optional<StationUtilisation> &utilisation)
{
    double most = 0;
    if (utilisation) {
        for (const auto &station : *utilisation) {
            for (const UtilisationBar &bar : station)
                most = std::max(most, bar.percent.value_or(0));
        }
    }
    return most;
}

} // namespace

QString thresholdName()
{
    return QStringLiteral("%1% or above: frequent breaks").arg(ResultTables::HighUtilisationPercent);
}

void fill(QChart &chart, const std::optional<StationUtilisation> &utilisation)
{
    ChartBasics::prepare(chart, QStringLiteral("Staff utilization per station (% of time busy), red at %1% or above")
                                    .arg(ResultTables::HighUtilisationPercent));
    // The line chart above names the staff types in the same colours.
    chart.legend()->hide();
    auto *stations = new QBarCategoryAxis;
    // A station's name on one line is wider than its place on the axis: it is broken into
    // lines where it can be, and a long word may reach into its neighbours' room rather than
    // lose its end.
    for (int station = 0; station < StationCount; ++station) {
        stations->append(StationNames::activity(station)
                             .replace(QLatin1Char(' '), QLatin1String("<br>"))
                             .replace(QLatin1Char('/'), QLatin1String("/<br>")));
    }
    stations->setTruncateLabels(false);
    auto *percent = new QValueAxis;
    percent->setLabelFormat(QStringLiteral("%.0f"));
    percent->setRange(0, std::max(100.0, busiest(utilisation)));
    percent->setTickCount(3);
    ChartBasics::addAxis(chart, stations, Qt::AlignBottom);
    ChartBasics::addAxis(chart, percent, Qt::AlignLeft);

    auto *bars = new QBarSeries;
    for (int type = 0; type < StaffTypeCount; ++type)
        bars->append(barsOf(type, utilisation));
    ChartBasics::addSeries(chart, bars, stations, percent);
    ChartBasics::addSeries(chart, thresholdLine(), stations, percent);
}

} // namespace UtilisationChart
