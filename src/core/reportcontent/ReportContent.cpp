/*
 * Builds what the printed report shows of a scenario from its inputs and, when the data file has
 * one, its record. of fills every input text, the two result figures and the six tables. explained
 * calls of first, then adds the title, the assumption set and the explanation lines on top of what
 * of left.
 */
#include "ReportContent.h"

#include "assumptions/AssumptionSet.h"
#include "explain/DoorToDoor.h"
#include "explain/ModelParameters.h"
#include "explain/StaffingLimit.h"
#include "numbers/Numbers.h"
#include "records/ScenarioRecord.h"

namespace {

// What the results page shows for a figure it has no record for.
const QString NoFigure = QStringLiteral("0000");

} // namespace

ReportContent ReportContent::of(const QString &scenarioPath, const ScenarioInputs &inputs,
                                const std::optional<ScenarioRecord> &record)
{
    ReportContent content;
    content.scenarioPath = scenarioPath;
    content.physicians = QString::number(inputs.physicians);
    content.nurses = QString::number(inputs.nurses);
    content.otherStaff = QString::number(inputs.otherStaff);
    content.roomSize = QString::number(inputs.roomSize);
    // Each station's Yes or No is stored by station through at(), so the order the pages list them
    // in is left to whoever reads stationRuns.
    for (Station station : kAllStations)
        at(content.stationRuns, station) = inputs.runs(station) ? QStringLiteral("Yes") : QStringLiteral("No");
    for (int i = 0; i < ScenarioInputs::PercentageCount; ++i)
        content.percentages[i] = QString::number(inputs.familyPercentages[i]) + QLatin1Char('%');
    content.totalStaffPerShift = QString::number(inputs.staffPerShift());
    // The 24-hour total is the shift total times the number of shifts: 5 staff over 3 shifts gives
    // 15.
    content.totalStaffPer24Hours = QString::number(inputs.staffPerShift() * inputs.shifts);

    if (record) {
        // A people-treated figure with no number counts as 0; the value goes through
        // Numbers::roundHalfEven before it becomes text.
        content.maxPeople = Numbers::plainText(Numbers::roundHalfEven(record->peopleTreated.number.value_or(0)));
        content.staffUsed = record->staffUsed.text;
        content.tables = ResultTables::of(*record);
    } else {
        // Without a record, both figures show NoFigure and the tables keep their titles and
        // headers over no rows, as the results page does.
        content.maxPeople = NoFigure;
        content.staffUsed = NoFigure;
        content.tables = ResultTables::empty();
    }
    return content;
}

ReportContent ReportContent::explained(const QString &scenarioPath, const ScenarioNotes &notes,
                                       const ScenarioInputs &inputs, const std::optional<ScenarioRecord> &record,
                                       const ModelParameters &parameters)
{
    ReportContent content = of(scenarioPath, inputs, record);
    content.title = notes.title;
    content.assumptionSet = AssumptionSet::shownOrShipped(parameters.assumptionSetName());
    content.assumptions = QStringLiteral("Assumptions: ") + content.assumptionSet;
    // The explanation stays empty without a record, because both of its lines read figures from
    // the record.
    if (record)
        content.explanation = {StaffingLimit::sentence(*record, inputs), DoorToDoor::line(*record, inputs, parameters).text};
    return content;
}
