#pragma once

#include "CampaignInputs.h"
#include "scenario/ScenarioInputs.h"

#include <QString>

#include <variant>
#include <vector>

class ResultsTable;

// A site with its scenario file read: the stations, room, shifts and percentages it runs with.
struct ResolvedSite
{
    QString name; // as the plan shows it: the site's own, or its number
    QString scenarioFile; // in full
    ScenarioInputs like;
    StaffingFinder::Caps caps;
};

namespace CampaignSites {

// Every site's scenario file read as Open takes it, relative to the campaign file's folder;
// or one line naming the site whose file was refused, and why.
std::variant<std::vector<ResolvedSite>, QString> resolve(const ResultsTable &table, const QString &campaignFile,
                                                         const CampaignInputs &inputs);

} // namespace CampaignSites
