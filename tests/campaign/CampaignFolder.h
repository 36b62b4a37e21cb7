#pragma once

#include "campaign/CampaignInputs.h"
#include "campaign/CampaignSites.h"
#include "table/ResultsTable.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// A small data set of two kinds of site, written into a folder with a scenario file of each:
//
//   a.RSC, the default row's scenario (2 shifts):
//     physicians/nurses/other 1/2/1 treat 1,000 people in 24 hours, 1/3/2 1,500,
//     2/4/2 2,000, 2/6/3 3,000, 3/8/4 4,000
//   b.RSC, the same with a room of 100: 1/2/1 treat 500, 1/3/1 800
//
// small enough to check a plan with a calculator.
class CampaignFolder
{
public:
    CampaignFolder();

    QString path(const QString &name) const { return m_root.filePath(name); }
    const ResultsTable &table() const { return *m_table; }
    // Writes a campaign file and returns its path.
    QString writeCampaign(const QByteArray &json, const QString &name = QStringLiteral("plan.rcampaign")) const;

    // Sites of kind "a" or "b" as the planner gets them, named by their kind and number.
    std::vector<ResolvedSite> sites(const QByteArray &kinds, const StaffingFinder::Caps &caps = {}) const;

    // A campaign on a Monday, 1 March 2027, open every day, with no sites.
    static CampaignInputs campaign(qint64 people, int days, int doses = 1, int daysBetweenDoses = 0);

private:
    QTemporaryDir m_root;
    std::shared_ptr<ResultsTable> m_table;
};
