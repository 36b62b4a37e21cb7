#include "CampaignCommand.h"

#include "CampaignCsv.h"
#include "CampaignFile.h"
#include "CampaignPlanner.h"
#include "CampaignSites.h"
#include "CampaignSummary.h"
#include "assumptions/AssumptionSet.h"
#include "explain/ModelParameters.h"
#include "reportcontent/BriefingContent.h"
#include "files/FileOutput.h"
#include "program/RuntimeFiles.h"
#include "table/DataFileError.h"
#include "table/ResultsTable.h"

#include <QDir>
#include <QStringList>

namespace CampaignCommand {

namespace {

Outcome failure(const QString &message)
{
    return {Failed, QByteArray(), message.section(QLatin1String("\r\n"), 0, 0)};
}

} // namespace

Outcome run(const Arguments &arguments, const QString &programFolder, const PagePrinter &printPages)
{
    for (const QString &output : {arguments.csvFile, arguments.pdfFile}) {
        if (output.isEmpty())
            continue;
        if (const QString refused = FileOutput::refusal(output, arguments.campaignFile); !refused.isEmpty())
            return failure(refused);
    }
    const CampaignFile::Reading reading = CampaignFile::read(arguments.campaignFile);
    if (const QString *problem = std::get_if<QString>(&reading))
        return failure(*problem);
    const CampaignInputs &inputs = std::get<CampaignInputs>(reading);

    const TableLoadResult loaded = ResultsTable::load(QDir(programFolder).filePath(RuntimeFiles::dataFileName()));
    if (!loaded)
        return failure(loaded.error().description);
    const auto sites = CampaignSites::resolve(*loaded.table(), arguments.campaignFile, inputs);
    if (const QString *problem = std::get_if<QString>(&sites))
        return failure(*problem);

    CampaignPlan plan;
    try {
        plan = CampaignPlanner::plan(*loaded.table(), inputs, std::get<std::vector<ResolvedSite>>(sites));
    } catch (const DataFileError &error) {
        return failure(error.message());
    }
    plan.assumptions =
        AssumptionSet::shownOrShipped(Briefing::parametersBeside(loaded.table()->filename()).assumptionSetName());
    Outcome outcome{plan.met() ? Met : NotMet, CampaignSummary::text(inputs, plan).toUtf8(),
                    plan.met() ? QString() : QStringLiteral("The target cannot be met; what can be done instead is printed.")};
    QStringList failures;
    if (!arguments.csvFile.isEmpty()) {
        if (const QString failed = CampaignCsv::write(arguments.csvFile, plan); !failed.isEmpty())
            failures << QStringLiteral("CSV not written: ") + failed;
    }
    if (!arguments.pdfFile.isEmpty()) {
        if (const QString failed = printPages(arguments.pdfFile, inputs, plan); !failed.isEmpty())
            failures << QStringLiteral("PDF not written: ") + failed;
    }
    if (!failures.isEmpty())
        outcome = {Failed, outcome.text, failures.join(QLatin1Char(' '))};
    return outcome;
}

} // namespace CampaignCommand
