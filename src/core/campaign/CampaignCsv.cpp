#include "CampaignCsv.h"

#include "files/FileOutput.h"
#include "reportcontent/CsvDocument.h"

namespace CampaignCsv {

namespace {

QString decimal(double value)
{
    return QString::number(value, 'f', 1);
}

QString statusOf(const SitePlan &site)
{
    if (!site.opens())
        return QStringLiteral("not opened");
    return site.atItsMost ? QStringLiteral("at its most") : QStringLiteral("reaches its share");
}

} // namespace

QByteArray of(const CampaignPlan &plan)
{
    CsvDocument csv;
    csv.addRecord({QStringLiteral("site"), QStringLiteral("physicians"), QStringLiteral("nurses"),
                   QStringLiteral("other staff"), QStringLiteral("people per 24 hours"), QStringLiteral("share per day"),
                   QStringLiteral("shifts"), QStringLiteral("room"), QStringLiteral("status"), QStringLiteral("scenario"),
                   QStringLiteral("assumption set")});
    for (const SitePlan &site : plan.sites) {
        if (!site.opens()) {
            csv.addRecord({site.name, QString(), QString(), QString(), QString(), QString::number(site.share), QString(),
                           QString(), statusOf(site), site.scenarioFile, plan.assumptions});
            continue;
        }
        const ScenarioInputs &inputs = site.staffing->inputs;
        csv.addRecord({site.name, QString::number(inputs.physicians), QString::number(inputs.nurses),
                       QString::number(inputs.otherStaff), decimal(site.staffing->peopleTreated),
                       QString::number(site.share), QString::number(inputs.shifts), QString::number(inputs.roomSize),
                       statusOf(site), site.scenarioFile, plan.assumptions});
    }
    return csv.bytes();
}

QString write(const QString &path, const CampaignPlan &plan)
{
    return FileOutput::replaceOrSayWhy(path, of(plan));
}

} // namespace CampaignCsv
