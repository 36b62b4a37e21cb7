#pragma once

#include "ClinicDayResult.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

// What the day's charts plot, the same in the window and on paper: counts over the day in
// 15-minute steps, x in hours of the clock.
struct DayCurve
{
    QString name;
    QList<QPointF> points;
};

struct DayChart
{
    QString title;
    QString counted; // what the vertical axis counts
    double firstHour = 0.0; // the opening
    QList<DayCurve> curves;

    // Hours from the opening to the last step (at least one), counts from 0 to the most (at
    // least 1): what the axes must span.
    QRectF extent() const;
};

namespace ClinicDayCurves {

// Families waiting at each station that families visit, one curve a station.
DayChart queues(const rostrel::model::ClinicDayResult &result);
// People on the site, and those of them in observation.
DayChart peopleOnSite(const rostrel::model::ClinicDayResult &result);

} // namespace ClinicDayCurves
