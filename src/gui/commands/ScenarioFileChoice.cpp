#include "ScenarioFileChoice.h"

#include "explain/ModelParameters.h"
#include "reportcontent/BriefingContent.h"
#include "table/OfferedScenario.h"
#include "table/ResultsTable.h"

#include <QFileInfo>

namespace ScenarioFileChoice {

namespace {

// Names the planner's assumption set in use, if any, as a reason the file may not fit: a
// planner's own data set may not cover the staffing a colleague's file names.
QString assumptionsHint(const ResultsTable *table)
{
    const QString setName = table ? Briefing::parametersBeside(table->filename()).assumptionSetName() : QString();
    if (setName.isEmpty())
        return {};
    return QStringLiteral("\r\nThe data in use was computed from the assumption set \"%1\"; the file may have been "
                          "saved under other assumptions (Tools > Clinic Assumptions).")
        .arg(setName);
}

} // namespace

Dialogs::FileChoice of(const QString &title, const QString &description)
{
    return {title, description + QStringLiteral(" (*.RSC)|*.RSC"), QStringLiteral("RSC")};
}

std::optional<Opened> open(Dialogs &dialogs, const ResultsTable *table, const QString &title)
{
    const QString path = dialogs.getOpenFileName(of(title, QStringLiteral("Rostrel Scenarios")));
    // A folder, a device or a pipe named like a scenario is not read; a name starting with a
    // dot is no reason to refuse a file the user chose.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;

    // A key naming a value no list offers is refused whole: half a scenario is none.
    const std::optional<ScenarioKey> key = table ? OfferedScenario::read(path, *table) : std::nullopt;
    if (!key) {
        const QString refusal =
            OfferedScenario::refusal(path) + QStringLiteral("\r\nFile could not be open.") + assumptionsHint(table);
        dialogs.showMessage({refusal, QString(), Dialogs::Icon::None, Dialogs::Buttons::Ok});
        return std::nullopt;
    }
    return Opened{path, *key};
}

} // namespace ScenarioFileChoice
