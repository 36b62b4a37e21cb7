#include "BatchReport.h"

#include "reportcontent/ReportContent.h"
#include "report/ReportOutput.h"
#include "report/ReportPrinter.h"
#include "reportcontent/ResultsCsv.h"
#include "table/DataFileError.h"
#include "table/OfferedScenario.h"
#include "table/ResultsTable.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <variant>

namespace {

QString firstLineOf(const QString &message)
{
    return message.section(QLatin1String("\r\n"), 0, 0);
}

// The content of the report as the window would show it, or one line saying why there is none.
std::variant<ReportContent, QString> readContent(const QString &scenarioFile, const QString &programFolder)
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
    return ReportContent::of(scenarioPath, key->inputs(), record);
}

} // namespace

QString writeBatchReport(const QString &scenarioFile, const BatchOutputs &outputs, const QString &programFolder)
{
    const std::variant<ReportContent, QString> read = readContent(scenarioFile, programFolder);
    if (const QString *failure = std::get_if<QString>(&read))
        return *failure;
    const ReportContent &content = std::get<ReportContent>(read);

    // With both outputs asked for, each failure says which one it is; for one alone, the
    // reason is enough.
    const bool both = !outputs.pdfFile.isEmpty() && !outputs.csvFile.isEmpty();
    QStringList failures;
    const auto tell = [&failures, both](const QString &which, const QString &failure) {
        if (!failure.isEmpty())
            failures.append(both ? which + failure : failure);
    };
    if (!outputs.pdfFile.isEmpty()) {
        ReportPrinter report;
        tell(QStringLiteral("PDF not written: "), ReportOutput::writePdf(outputs.pdfFile, content, report));
    }
    if (!outputs.csvFile.isEmpty())
        tell(QStringLiteral("CSV not written: "), ResultsCsv::write(outputs.csvFile, content));
    return failures.join(QLatin1Char('\n'));
}
