#pragma once

#include "CampaignInputs.h"
#include "CampaignPlan.h"
#include "CampaignSites.h"

#include <vector>

class ResultsTable;

// Plans a campaign from the data file alone: the doses a day that finish everyone in the
// window, split over the sites, each staffed by the cheapest row of its scenario that treats
// its share within its caps; and, when that cannot be done, what can.
namespace CampaignPlanner {

// sites: the campaign's sites in its order, their scenario files read. Throws DataFileError
// when a row cannot be read back.
CampaignPlan plan(const ResultsTable &table, const CampaignInputs &inputs, const std::vector<ResolvedSite> &sites);

} // namespace CampaignPlanner
