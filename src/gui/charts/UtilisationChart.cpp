#include "UtilisationChart.h"

#include "ChartBasics.h"
#include "resulttables/ResultTables.h"
#include "vocabulary/StationNames.h"
#include "widgets/Colours.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace UtilisationChart {

namespace {

UtilisationBar barAt(const std::optional<StationUtilisation> &utilisation, int station, int staffType)
{
    // Nobody placed is no bar at all.
    return utilisation ? (*utilisation)[station][staffType] : UtilisationBar{};
}

QBarSet *barsOf(int staffType, const std::optional<StationUtilisation> &utilisation)
{
    auto *bars = new QBarSet(ChartBasics::staffTypeName(staffType));
    bars->setColor(ChartBasics::staffColour(staffType));
    bars->setPen(Qt::NoPen);
    for (int station = 0; station < StationCount; ++station)
        bars->append(barAt(utilisation, station, staffType).percent.value_or(0));
    return bars;
}

// The share of a station's room on the axis its bars take together; each staff type has a third.
constexpr double BarsWidth = 0.75;

struct BarSides
{
    double left;
    double right;
};

// Where a bar stands on the category axis, as a bar series of one set a staff type lays it out.
BarSides sidesOf(int station, int staffType)
{
    const double left = station - BarsWidth / 2 + staffType * BarsWidth / StaffTypeCount;
    return {left, left + BarsWidth / StaffTypeCount};
}

// Drawn round the bar, which keeps its staff type's colour: an outline, unlike a colour, still
// tells a busy bar in a printout in grey, and two busy bars side by side stay two bars.
QLineSeries *outlineOf(int station, int staffType, double percent)
{
    const BarSides sides = sidesOf(station, staffType);
    auto *outline = new QLineSeries;
    outline->setName(outlineName());
    outline->setPen(QPen(Qt::black, 2));
    outline->append({{sides.left, 0}, {sides.left, percent}, {sides.right, percent}, {sides.right, 0}});
    return outline;
}

// The busy bars' figures over them, where a printout has no colour to tell them by.
QScatterSeries *busyFigures()
{
    auto *figures = new QScatterSeries;
    figures->setName(outlineName());
    figures->setMarkerSize(1);
    figures->setColor(Qt::transparent);
    figures->setBorderColor(Qt::transparent);
    figures->setPointLabelsFormat(QStringLiteral("@yPoint%"));
    figures->setPointLabelsColor(Qt::black);
    figures->setPointLabelsClipping(false);
    figures->setPointLabelsVisible(true);
    return figures;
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

QString outlineName()
{
    return QStringLiteral("Outlined: %1% or more").arg(ResultTables::HighUtilisationPercent);
}

void fill(QChart &chart, const std::optional<StationUtilisation> &utilisation)
{
    ChartBasics::prepare(chart, QStringLiteral("Staff utilization per station (% of time busy)"));
    chart.legend()->setAlignment(Qt::AlignBottom);
    auto *stations = new QBarCategoryAxis;
    // A station's name on one line is wider than its place on the axis: it is broken into two
    // lines, and a long word may reach into its neighbours' room rather than lose its end. The
    // axis makes room for two lines of labels only, so a third would run into its title.
    for (Station station : kAllStations) {
        QString name = StationNames::activity(station);
        const qsizetype breakAt = name.contains(QLatin1Char('/')) ? name.indexOf(QLatin1Char('/')) + 1
                                                                   : name.indexOf(QLatin1Char(' '));
        if (breakAt > 0)
            name.replace(breakAt, name.at(breakAt) == QLatin1Char(' ') ? 1 : 0, QLatin1String("<br>"));
        stations->append(name);
    }
    stations->setTruncateLabels(false);
    stations->setTitleText(QStringLiteral("Station"));
    auto *percent = new QValueAxis;
    percent->setLabelFormat(QStringLiteral("%.0f"));
    percent->setRange(0, std::max(100.0, busiest(utilisation)));
    percent->setTickCount(3);
    percent->setTitleText(QStringLiteral("Utilization %"));
    ChartBasics::addAxis(chart, stations, Qt::AlignBottom);
    ChartBasics::addAxis(chart, percent, Qt::AlignLeft);

    auto *bars = new QBarSeries;
    bars->setBarWidth(BarsWidth);
    for (int type = 0; type < StaffTypeCount; ++type)
        bars->append(barsOf(type, utilisation));
    ChartBasics::addSeries(chart, bars, stations, percent);
    QLineSeries *threshold = thresholdLine();
    ChartBasics::addSeries(chart, threshold, stations, percent);
    // Neither staff type nor station: the legend only says what the outline and the line mean,
    // since the line chart above names the staff types in the same colours.
    for (QLegendMarker *marker : chart.legend()->markers())
        marker->setVisible(false);
    chart.legend()->markers(threshold).constFirst()->setVisible(true);

    QScatterSeries *figures = busyFigures();
    for (int station = 0; station < StationCount; ++station) {
        for (int type = 0; type < StaffTypeCount; ++type) {
            const UtilisationBar bar = barAt(utilisation, station, type);
            if (!bar.high)
                continue;
            const double busy = bar.percent.value_or(0);
            QLineSeries *outline = outlineOf(station, type, busy);
            ChartBasics::addSeries(chart, outline, stations, percent);
            // The legend names the outline once.
            chart.legend()->markers(outline).constFirst()->setVisible(figures->count() == 0);
            const BarSides sides = sidesOf(station, type);
            figures->append((sides.left + sides.right) / 2, busy);
        }
    }
    ChartBasics::addSeries(chart, figures, stations, percent);
    chart.legend()->markers(figures).constFirst()->setVisible(false);
}

} // namespace UtilisationChart
