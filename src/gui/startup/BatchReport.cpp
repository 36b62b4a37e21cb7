#include "BatchReport.h"

#include "reportcontent/ReportContent.h"
#include "report/ReportOutput.h"
#include "report/ReportPrinter.h"
#include "table/DataFileError.h"
#include "table/OfferedScenario.h"
#include "table/ResultsTable.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString firstLineOf(const QString &message)
{
    return message.section(QLatin1String("\r\n"), 0, 0);
}

} // namespace

QString writeBatchReport(const QString &scenarioFile, const QString &pdfPath, const QString &programFolder)
{
    if (!QFileInfo(scenarioFile).isFile())
        return QStringLiteral("The scenario file %1 does not exist.").arg(scenarioFile);
    // The report names the scenario as Open would have, by its full path.
    const QString scenarioPath = QFileInfo(scenarioFile).absoluteFilePath();

    const TableLoadResult loaded = ResultsTable::load(QDir(programFolder).filePath(QStringLiteral("Rostrel.csv")));
    if (!loaded)
        return loaded.error().description;
    const ResultsTable &table = *loaded.table();

    const std::optional<ScenarioKey> key = OfferedScenario::read(scenarioPath, table);
    if (!key)
        return OfferedScenario::refusal(scenarioPath);

    std::optional<ScenarioRecord> record;
    try {
        record = table.getResultsFor(*key);
    } catch (const DataFileError &error) {
        return firstLineOf(error.message());
    }
    if (!record)
        return QStringLiteral("Unable to find corresponding results in the table! (scenario file %1)")
            .arg(scenarioFile);

    ReportPrinter report;
    return ReportOutput::writePdf(pdfPath, ReportContent::of(scenarioPath, key->inputs(), record), report);
}
