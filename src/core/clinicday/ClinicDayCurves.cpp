#include "ClinicDayCurves.h"

#include "ClinicDayWords.h"

#include <algorithm>

using namespace rostrel::model;

QRectF DayChart::extent() const
{
    // A day without steps, or one nobody waited in, still gets axes to draw.
    double last = firstHour + 1.0;
    double most = 1.0;
    for (const DayCurve &curve : curves) {
        for (const QPointF &point : curve.points) {
            last = std::max(last, point.x());
            most = std::max(most, point.y());
        }
    }
    return {QPointF(firstHour, 0.0), QPointF(last, most)};
}

namespace ClinicDayCurves {

namespace {

DayCurve curveOf(const QString &name, const ClinicDayResult &result, const std::vector<double> &values)
{
    DayCurve curve{name, {}};
    curve.points.reserve(qsizetype(values.size()));
    for (std::size_t step = 0; step < values.size(); ++step)
        curve.points.append({(result.firstStepMinute + double(step) * result.stepMinutes) / 60.0, values[step]});
    return curve;
}

} // namespace

DayChart queues(const ClinicDayResult &result)
{
    DayChart chart{QStringLiteral("Families waiting at each station"), QStringLiteral("Families"),
                   result.firstStepMinute / 60.0, {}};
    for (Station station : kAllStations) {
        const StationDay &day = at(result.stations, station);
        if (day.visited)
            chart.curves << curveOf(ClinicDayWords::stationName(station), result, day.meanQueueByStep);
    }
    return chart;
}

DayChart peopleOnSite(const ClinicDayResult &result)
{
    return {QStringLiteral("People on site"),
            QStringLiteral("People"),
            result.firstStepMinute / 60.0,
            {curveOf(QStringLiteral("On site"), result, result.meanPeopleOnSiteByStep),
             curveOf(QStringLiteral("In observation"), result, result.meanPeopleInObservationByStep)}};
}

} // namespace ClinicDayCurves
