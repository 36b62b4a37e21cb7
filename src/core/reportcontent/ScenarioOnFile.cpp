/*
 * Reads a scenario file together with its record from the data file in the program folder, for the
 * modes without a window. Each step that can fail returns its reason as a string in place of the
 * scenario. The reasons are a missing scenario file, a data file that does not load, a key the
 * table does not offer, a data file error while looking results up, or a key with no record. The
 * sensitivity table is built from the same loaded table and key as the record.
 */
#include "ScenarioOnFile.h"

#include "BriefingContent.h"
#include "program/RuntimeFiles.h"
#include "scenario/ScenarioNotesFile.h"
#include "sensitivity/SensitivityTable.h"
#include "table/DataFileError.h"
#include "table/OfferedScenario.h"
#include "table/ResultsTable.h"

#include <QDir>
#include <QFileInfo>

std::variant<ScenarioOnFile, QString> ScenarioOnFile::read(const QString &scenarioFile, const QString &programFolder)
{
    if (!QFileInfo(scenarioFile).isFile())
        return QStringLiteral("The scenario file %1 does not exist.").arg(scenarioFile);
    const QString scenarioPath = QFileInfo(scenarioFile).absoluteFilePath();

    const QString dataFile = QDir(programFolder).filePath(RuntimeFiles::dataFileName());
    const TableLoadResult loaded = ResultsTable::load(dataFile);
    // The load error's description is passed on as it stands.
    if (!loaded)
        return loaded.error().description;
    const ResultsTable &table = *loaded.table();

    const std::optional<ScenarioKey> key = OfferedScenario::read(scenarioPath, table);
    if (!key)
        return OfferedScenario::refusal(scenarioPath, Briefing::assumptionSetHint(dataFile));

    std::optional<ScenarioRecord> record;
    ResultTable sensitivity;
    try {
        record = table.getResultsFor(*key);
        sensitivity = SensitivityTable::of(StaffSeriesLookup::ofEveryStaffType(table, key->inputs()));
    } catch (const DataFileError &error) {
        // Only the first line of the error's message, up to the first CR LF, is returned.
        return error.message().section(QLatin1String("\r\n"), 0, 0);
    }
    if (!record)
        return QStringLiteral("Unable to find corresponding results in the table! (scenario file %1)")
            .arg(scenarioFile);
    return ScenarioOnFile{scenarioPath, dataFile, key->inputs(), *record, ScenarioNotesFile::read(scenarioPath).notes,
                          sensitivity};
}
