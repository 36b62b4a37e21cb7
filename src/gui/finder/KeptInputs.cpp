#include "KeptInputs.h"

#include "scenario/ScenarioInputs.h"

#include <QStringList>

#include <array>

namespace KeptInputs {

namespace {

// In the order of the scenario's inputs, the Activities page's order.
constexpr std::array<const char *, ScenarioInputs::StationCount> Stations{
    "Triage", "Orientation", "Referral", "Medical form help", "Medical screening",
    "Physician evaluation", "Vaccination", "Witness", "Exit review",
};

// In the order of the Families page.
constexpr std::array<const char *, ScenarioInputs::PercentageCount> Percentages{
    "Turned away at triage", "Treated elsewhere", "Sent to medical screener", "To see physician evaluator",
};

} // namespace

QString describe(const ScenarioInputs &inputs)
{
    QStringList running;
    for (int s = 0; s < ScenarioInputs::StationCount; ++s) {
        if (inputs.stationRuns[s])
            running << QString::fromLatin1(Stations[s]);
    }
    QStringList lines{
        QStringLiteral("Stations: %1").arg(running.isEmpty() ? QStringLiteral("none") : running.join(QStringLiteral(", "))),
        QStringLiteral("Orientation room size: %1").arg(inputs.roomSize),
        QStringLiteral("Shifts per 24 hrs: %1").arg(inputs.shifts),
    };
    for (int i = 0; i < ScenarioInputs::PercentageCount; ++i)
        lines << QStringLiteral("%1: %2%").arg(QString::fromLatin1(Percentages[i])).arg(inputs.familyPercentages[i]);
    return lines.join(QLatin1Char('\n'));
}

} // namespace KeptInputs
