/*
 * Fills a chart with one day's curves. The hour axis spans the day's extent, and the count axis
 * runs from 0 to a tenth above the extent's bottom edge. Each curve becomes a line series,
 * coloured by its place in the list.
 */
#include "ClinicDayCharts.h"

#include "charts/ChartBasics.h"
#include "clinicday/ClinicDayCurves.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include <array>

namespace ClinicDayCharts {

namespace {

// Told apart on white paper and by most readers with a colour deficiency; after the last,
// the colours come round again.
constexpr std::array<QRgb, 10> CurveColours{0x1f77b4, 0xff7f0e, 0x2ca02c, 0xd62728, 0x9467bd,
                                            0x8c564b, 0xe377c2, 0x7f7f7f, 0xbcbd22, 0x17becf};

QValueAxis *axis(const QString &title, double from, double to)
{
    auto *created = new QValueAxis;
    created->setTitleText(title);
    created->setLabelFormat(QStringLiteral("%.0f"));
    created->setRange(from, to);
    return created;
}

} // namespace

QColor curveColour(qsizetype curve)
{
    // The place wraps round the ten colours: curve 12, for example, takes the colour at index 2.
    return QColor(CurveColours[std::size_t(curve) % CurveColours.size()]);
}

void show(QChart &chart, const DayChart &day)
{
    ChartBasics::prepare(chart, day.title);
    const QRectF extent = day.extent();
    QValueAxis *hours = axis(QStringLiteral("Hour of the day"), extent.left(), extent.right());
    // A tenth of headroom above the extent's bottom edge keeps the tallest curve off the chart's
    // top: an edge at 40 gives an axis up to 44.
    QValueAxis *count = axis(day.counted, 0, extent.bottom() * 1.1);
    ChartBasics::addAxis(chart, hours, Qt::AlignBottom);
    ChartBasics::addAxis(chart, count, Qt::AlignLeft);
    for (qsizetype i = 0; i < day.curves.size(); ++i) {
        auto *series = new QLineSeries;
        series->setName(day.curves[i].name);
        series->append(day.curves[i].points);
        series->setColor(curveColour(i));
        ChartBasics::addSeries(chart, series, hours, count);
    }
}

} // namespace ClinicDayCharts
