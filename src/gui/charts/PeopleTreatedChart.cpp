#include "PeopleTreatedChart.h"

#include "ChartBasics.h"
#include "sensitivity/SensitivityTable.h"

#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace PeopleTreatedChart {

namespace {

struct Axes
{
    QValueAxis *staff;
    QValueAxis *people;
};

Axes addAxes(QChart &chart)
{
    auto *staff = new QValueAxis;
    // Each line varies one staff type only, the others staying as in the scenario.
    staff->setTitleText(QStringLiteral("Staff of that type per shift"));
    staff->setLabelFormat(QStringLiteral("%.0f"));
    auto *people = new QValueAxis;
    people->setTitleText(QStringLiteral("People per 24 hours"));
    people->setLabelFormat(QStringLiteral("%.0f"));
    ChartBasics::addAxis(chart, staff, Qt::AlignBottom);
    ChartBasics::addAxis(chart, people, Qt::AlignLeft);
    return {staff, people};
}

// One line for each run of counts the data file has rows for: a line drawn across a gap
// would show figures the model never worked out. The legend names each staff type once.
void addStaffLines(QChart &chart, const StaffSeries &series, const Axes &axes)
{
    QLineSeries *line = nullptr;
    bool named = false;
    for (const StaffPoint &point : series.points) {
        if (!point.peopleTreated) {
            line = nullptr;
            continue;
        }
        if (!line) {
            line = new QLineSeries;
            line->setName(ChartBasics::staffTypeName(series.staffType));
            line->setColor(ChartBasics::staffColour(series.staffType));
            // A run of one count is a point with no line to show it.
            line->setPointsVisible(true);
            ChartBasics::addSeries(chart, line, axes.staff, axes.people);
            chart.legend()->markers(line).constFirst()->setVisible(!named);
            named = true;
        }
        line->append(point.staffCount, *point.peopleTreated);
    }
}

void fitRanges(const std::array<StaffSeries, StaffTypeCount> &staff, const Axes &axes)
{
    QList<int> counts;
    double mostPeople = 0;
    for (const StaffSeries &series : staff) {
        for (const StaffPoint &point : series.points) {
            counts.append(point.staffCount);
            mostPeople = std::max(mostPeople, point.peopleTreated.value_or(0));
        }
    }
    const auto [fewest, most] = std::minmax_element(counts.cbegin(), counts.cend());
    // A single count, or none, still gets an axis to stand on.
    const int from = counts.isEmpty() ? 0 : *fewest;
    const int to = counts.isEmpty() ? 1 : *most;
    axes.staff->setRange(from == to ? std::max(0, from - 1) : from, from == to ? to + 1 : to);
    axes.people->setRange(0, std::max(mostPeople, 1.0));
    axes.staff->applyNiceNumbers();
    axes.people->applyNiceNumbers();
}

} // namespace

QString currentScenarioName()
{
    return QStringLiteral("This scenario");
}

void fill(QChart &chart, const std::array<StaffSeries, StaffTypeCount> &staff)
{
    ChartBasics::prepare(chart, SensitivityTable::title());
    chart.legend()->setAlignment(Qt::AlignRight);
    const Axes axes = addAxes(chart);
    auto *current = new QScatterSeries;
    current->setName(currentScenarioName());
    current->setColor(Qt::black);
    current->setMarkerSize(11);
    for (const StaffSeries &series : staff) {
        addStaffLines(chart, series, axes);
        if (series.current) {
            const StaffPoint &point = series.points[*series.current];
            current->append(point.staffCount, *point.peopleTreated);
        }
    }
    // Drawn last, so that the mark lies on the lines.
    ChartBasics::addSeries(chart, current, axes.staff, axes.people);
    fitRanges(staff, axes);
}

} // namespace PeopleTreatedChart
