/*
 * Writes a scenario file's requested outputs without a window. The scenario is read once, its
 * explained report content is built from the data file's parameters, and each requested output is
 * then written from that content. A failed read returns its message at once. Otherwise each
 * output's failure is collected, prefixed with the output's name when more than one output was
 * asked for, and the failures are joined one per line.
 */
#include "BatchReport.h"

#include "explain/ModelParameters.h"
#include "report/ReportOutput.h"
#include "report/ReportPrinter.h"
#include "reportcontent/BriefingContent.h"
#include "reportcontent/ReportContent.h"
#include "reportcontent/ResultsCsv.h"
#include "reportcontent/ScenarioOnFile.h"

#include <QDate>
#include <QStringList>

#include <variant>

QString writeBatchReport(const QString &scenarioFile, const BatchOutputs &outputs, const QString &programFolder)
{
    const std::variant<ScenarioOnFile, QString> read = ScenarioOnFile::read(scenarioFile, programFolder);
    if (const QString *failure = std::get_if<QString>(&read))
        return *failure;
    const ScenarioOnFile &scenario = std::get<ScenarioOnFile>(read);
    const ModelParameters parameters = Briefing::parametersBeside(scenario.dataFile);
    ReportContent content =
        ReportContent::explained(scenario.path, scenario.notes, scenario.inputs, scenario.record, parameters);
    // The sensitivity data is not among explained()'s arguments, so it is set on the content
    // afterwards.
    content.sensitivity = scenario.sensitivity;

    // With more than one output asked for, each failure says which one it is; for one alone,
    // the reason is enough.
    const QStringList asked{outputs.pdfFile, outputs.csvFile, outputs.briefingFile};
    // Counts the empty paths. With one output asked for, two are empty, and 2 < 3 - 1 is false;
    // with two asked for, one is empty, and 1 < 2 gives several.
    const bool several = asked.count(QString()) < asked.size() - 1;
    QStringList failures;
    // An empty failure string means that output was written, so it adds no line.
    const auto tell = [&failures, several](const QString &which, const QString &failure) {
        if (!failure.isEmpty())
            failures.append(several ? which + failure : failure);
    };
    if (!outputs.pdfFile.isEmpty()) {
        ReportPrinter report;
        tell(QStringLiteral("PDF not written: "), ReportOutput::writePdf(outputs.pdfFile, content, report));
    }
    if (!outputs.csvFile.isEmpty())
        tell(QStringLiteral("CSV not written: "), ResultsCsv::write(outputs.csvFile, content));
    if (!outputs.briefingFile.isEmpty()) {
        // The briefing sets the data file's parameters beside the shipped ones and is dated today.
        const BriefingContent briefing =
            BriefingContent::of(scenario.path, scenario.notes, scenario.inputs, scenario.record, parameters,
                                Briefing::shippedParameters(), QDate::currentDate());
        tell(QStringLiteral("Briefing not written: "), ReportOutput::writeBriefingPdf(outputs.briefingFile, briefing));
    }
    // Empty when every requested output was written, or when none was requested.
    return failures.join(QLatin1Char('\n'));
}
