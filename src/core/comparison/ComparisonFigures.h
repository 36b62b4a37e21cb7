#pragma once

#include "ComparedScenario.h"
#include "records/ResultValue.h"

#include <QList>
#include <QString>

// Which way a figure is better when the figure alone settles it, whatever the other rows say.
enum class BetterWhen { NoDirection, Higher, Lower };

// One row of a comparison before it is marked: a figure of every scenario, in column order.
struct FigureRow
{
    QString section;
    QString label;
    BetterWhen better = BetterWhen::NoDirection;
    QList<ResultValue> values;
};

// The figures set side by side: the inputs, the people treated, the staff available, used and
// spare, the placement and utilisation of every kind of staff at every station, and the time
// families spend at each station.
namespace ComparisonFigures {

QList<FigureRow> of(const QList<ComparedScenario> &scenarios);

} // namespace ComparisonFigures
