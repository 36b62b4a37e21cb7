#pragma once

#include "CampaignInputs.h"
#include "CampaignPlan.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The windowless campaign plan: reads the campaign file and the data file in the program's
// folder, prints the plan and writes it as CSV and as printed pages when asked.
namespace CampaignCommand {

enum ExitCode { Met = 0, Failed = 1, NotMet = 3 };

struct Arguments
{
    QString campaignFile;
    QString csvFile; // empty when not asked for
    QString pdfFile; // empty when not asked for
};

// Prints the pages to path; empty on success, otherwise why they were not written. Printing
// needs the window's library, which the core does not link.
using PagePrinter = std::function<QString(const QString &path, const CampaignInputs &inputs, const CampaignPlan &plan)>;

struct Outcome
{
    int exitCode = Failed;
    QByteArray text; // for the standard output: the plan
    // One line: why nothing was planned, that the target cannot be met, or which output failed.
    QString message;
};

Outcome run(const Arguments &arguments, const QString &programFolder, const PagePrinter &printPages);

} // namespace CampaignCommand
