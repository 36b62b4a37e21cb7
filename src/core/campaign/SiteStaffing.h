#pragma once

#include "CampaignPlan.h"
#include "CampaignSites.h"

#include <QByteArray>

#include <map>
#include <tuple>
#include <vector>

class ResultsTable;

// Splits a daily capacity over the sites and staffs each from the data file. The capacity is
// split equally; a site that cannot treat its share runs at the most it treats within its
// caps, and the sites left share the rest equally again, until every share is reached or
// every site runs at its most. Equal requests are answered once, and each round's searches
// share one walk of the index: sites of one scenario and one set of caps are common.
class SiteStaffing
{
public:
    explicit SiteStaffing(const ResultsTable &table);

    struct Allocation
    {
        std::vector<SitePlan> sites;
        bool reached = false;
    };

    Allocation allocate(const std::vector<ResolvedSite> &sites, qint64 capacity);

private:
    using RequestKey = std::tuple<QByteArray, int, int, int, qint64>;
    static RequestKey keyOf(const ResolvedSite &site, qint64 target);
    // Searches, in one walk of the index, every request not answered before.
    void findAll(const std::vector<std::pair<const ResolvedSite *, qint64>> &wanted);

    const ResultsTable &m_table;
    std::map<RequestKey, StaffingFinder::Result> m_found;
};
