#pragma once

#include "resulttables/ResultTable.h"
#include "scenario/ScenarioNotes.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class ModelParameters;
struct ScenarioInputs;
struct ScenarioRecord;

// The one-page briefing of a scenario, as texts and tables ready to lay out: what a director
// needs to decide on the plan, without the inputs page by page.
struct BriefingContent
{
    // For the refusal to write over the scenario itself.
    QString scenarioPath;
    // The planner's title, or the file's name without one.
    QString scenarioName;
    QString notes;
    QString date;

    // False when the data file holds no results for the scenario: the briefing then says so
    // instead of showing figures of nothing.
    bool hasResults = false;
    QString peoplePer24Hours;
    // Staff type by available, used and spare, per shift.
    ResultTable staff;
    QString limit;
    // What one more person of each type would add, one line per type.
    QStringList plusOne;
    QString doorToDoor;
    ResultTable placement;
    ResultTable utilisation;
    QString busyPosts;
    QStringList assumptions;

    // `shipped` are the parameters the program comes with: the assumptions name the station
    // times a planner's own set changes.
    static BriefingContent of(const QString &scenarioPath, const ScenarioNotes &notes, const ScenarioInputs &inputs,
                              const std::optional<ScenarioRecord> &record, const ModelParameters &parameters,
                              const ModelParameters &shipped, QDate date);
};

namespace Briefing {

// The clinic model's parameters that lie beside the data file, for the assumptions and the
// door-to-door time; without them the briefing says what is missing.
ModelParameters parametersBeside(const QString &dataFileName);
// The parameters of the data file the program comes with.
ModelParameters shippedParameters();
// Why a scenario file may not fit the data in use: a planner's own set may not cover the
// staffing a colleague's file names. Empty while the shipped set is in use.
QString assumptionSetHint(const QString &dataFileName);

} // namespace Briefing
