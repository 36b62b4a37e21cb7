#include "FindStaffingCommand.h"

#include "assumptions/AssumptionSet.h"
#include "explain/ModelParameters.h"
#include "program/RuntimeFiles.h"
#include "reportcontent/BriefingContent.h"
#include "StaffingColumns.h"
#include "StaffingFinder.h"
#include "StaffingShortfall.h"
#include "StaffingTarget.h"
#include "table/DataFileError.h"
#include "table/OfferedScenario.h"
#include "table/ResultsTable.h"

#include <QDir>
#include <QFileInfo>

namespace FindStaffingCommand {

namespace {

Outcome failure(const QString &message)
{
    return {Failed, QByteArray(), message};
}

// Sets the cap from its option's text; returns why the text is no cap, or nothing.
QString readCap(const QString &text, const char *option, std::optional<int> &cap)
{
    if (text.isNull())
        return QString();
    cap = StaffingTarget::parseCap(text);
    if (cap)
        return QString();
    return QStringLiteral("%1 must be a whole number of 0 or more, not '%2'.").arg(QLatin1String(option), text);
}

} // namespace

Outcome run(const Arguments &arguments, const QString &programFolder)
{
    StaffingFinder::Request request;
    const std::optional<int> target = StaffingTarget::parseTarget(arguments.target);
    if (!target)
        return failure(QStringLiteral("The target must be a positive whole number of people, not '%1'.").arg(arguments.target));
    request.target = *target;

    for (const QString &error : {readCap(arguments.maxPhysicians, "--max-physicians", request.caps.physicians),
                                 readCap(arguments.maxNurses, "--max-nurses", request.caps.nurses),
                                 readCap(arguments.maxOther, "--max-other", request.caps.otherStaff)}) {
        if (!error.isEmpty())
            return failure(error);
    }

    const TableLoadResult loaded = ResultsTable::load(QDir(programFolder).filePath(RuntimeFiles::dataFileName()));
    if (!loaded)
        return failure(loaded.error().description.section(QLatin1String("\r\n"), 0, 0));

    const QString scenarioPath = QFileInfo(arguments.likeScenarioFile).absoluteFilePath();
    // Only a regular file is read: a pipe or a device could hold the search up for ever.
    const std::optional<ScenarioKey> like =
        QFileInfo(scenarioPath).isFile() ? OfferedScenario::read(scenarioPath, *loaded.table()) : std::nullopt;
    if (!like)
        return failure(OfferedScenario::refusal(scenarioPath, Briefing::assumptionSetHint(loaded.table()->filename())));
    request.like = like->inputs();

    StaffingFinder::Result result;
    QString shortfall;
    try {
        result = StaffingFinder::find(*loaded.table(), request);
        if (!result.reached())
            shortfall = StaffingShortfall::reason(*loaded.table(), request, result);
    } catch (const DataFileError &error) {
        return failure(error.message().section(QLatin1String("\r\n"), 0, 0));
    }
    const QString assumptionSet =
        AssumptionSet::shownOrShipped(Briefing::parametersBeside(loaded.table()->filename()).assumptionSetName());
    if (result.reached())
        return {Reached, StaffingColumns::csv(result.reaching, assumptionSet), QString()};
    if (!result.closest)
        return {NotReached, StaffingColumns::csv({}, assumptionSet), shortfall};
    return {NotReached, StaffingColumns::csv({*result.closest}, assumptionSet),
            QStringLiteral("No staffing treats %1 people in 24 hours; the closest is printed. %2").arg(*target).arg(shortfall)};
}

} // namespace FindStaffingCommand
