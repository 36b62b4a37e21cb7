#pragma once

#include <QByteArray>
#include <QString>

// The windowless campaign plan: reads the campaign file and the data file in the program's
// folder, prints the plan and writes it as CSV when asked.
namespace CampaignCommand {

enum ExitCode { Met = 0, Failed = 1, NotMet = 3 };

struct Arguments
{
    QString campaignFile;
    QString csvFile; // empty when not asked for
};

struct Outcome
{
    int exitCode = Failed;
    QByteArray text; // for the standard output: the plan
    // One line: why nothing was planned, that the target cannot be met, or which output failed.
    QString message;
};

Outcome run(const Arguments &arguments, const QString &programFolder);

} // namespace CampaignCommand
