/*
 * Turns the inputs a staffing search keeps into lines of text, one line each for the running
 * stations, the orientation room size, the shifts and every family percentage.
 */
#include "KeptInputs.h"

#include "scenario/InputNames.h"
#include "scenario/ScenarioInputs.h"
#include "vocabulary/StationNames.h"

#include <QStringList>

namespace KeptInputs {

QString describe(const ScenarioInputs &inputs)
{
    QStringList running;
    // Stations appear in kInputOrder; a scenario that runs none reads "Stations: none" rather than
    // an empty list.
    for (Station station : kInputOrder) {
        if (inputs.runs(station))
            running << StationNames::input(station);
    }
    QStringList lines{
        QStringLiteral("Stations: %1").arg(running.isEmpty() ? QStringLiteral("none") : running.join(QStringLiteral(", "))),
        QStringLiteral("Orientation room size: %1").arg(inputs.roomSize),
        QStringLiteral("Shifts per 24 hrs: %1").arg(inputs.shifts),
    };
    for (int i = 0; i < ScenarioInputs::PercentageCount; ++i)
        lines << QStringLiteral("%1: %2%").arg(InputNames::percentage(i)).arg(inputs.familyPercentages[i]);
    return lines.join(QLatin1Char('\n'));
}

} // namespace KeptInputs
