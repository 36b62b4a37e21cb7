#include "SiteStaffing.h"

#include "scenario/ScenarioKey.h"

#include <cmath>

SiteStaffing::SiteStaffing(const ResultsTable &table)
    : m_table(table)
{
}

const StaffingFinder::Result &SiteStaffing::find(const ResolvedSite &site, qint64 target)
{
    const auto capOf = [](std::optional<int> cap) { return cap.value_or(-1); };
    const std::optional<ScenarioKey> key = ScenarioKey::fromInputs(site.like);
    RequestKey request{key ? key->toByteArray() : QByteArray(), capOf(site.caps.physicians), capOf(site.caps.nurses),
                       capOf(site.caps.otherStaff), target};
    auto found = m_found.find(request);
    if (found == m_found.end())
        found = m_found.emplace(request, StaffingFinder::find(m_table, {site.like, int(target), site.caps})).first;
    return found->second;
}

SiteStaffing::Allocation SiteStaffing::allocate(const std::vector<ResolvedSite> &sites, qint64 capacity)
{
    Allocation allocation;
    allocation.sites.resize(sites.size());
    std::vector<std::size_t> sharing(sites.size());
    for (std::size_t i = 0; i < sites.size(); ++i) {
        sharing[i] = i;
        allocation.sites[i].name = sites[i].name;
        allocation.sites[i].scenarioFile = sites[i].scenarioFile;
        allocation.sites[i].caps = sites[i].caps;
    }
    qint64 rest = capacity;
    while (!sharing.empty()) {
        const qint64 count = qint64(sharing.size());
        std::vector<std::size_t> atTheirMost;
        std::vector<std::size_t> stillSharing;
        for (qint64 n = 0; n < count; ++n) {
            const std::size_t i = sharing[std::size_t(n)];
            SitePlan &site = allocation.sites[i];
            // The first sites take the people the equal split leaves over.
            site.share = std::max<qint64>(0, rest / count + (n < rest % count ? 1 : 0));
            if (site.share == 0) {
                site.staffing.reset();
                site.reachesShare = true;
                continue;
            }
            const StaffingFinder::Result &found = find(sites[i], site.share);
            site.reachesShare = found.reached();
            site.staffing = found.reached() ? std::optional(found.reaching.front()) : found.closest;
            (site.reachesShare ? stillSharing : atTheirMost).push_back(i);
        }
        if (atTheirMost.empty()) {
            allocation.reached = true;
            return allocation;
        }
        for (std::size_t i : atTheirMost) {
            SitePlan &site = allocation.sites[i];
            site.share = site.staffing ? qint64(std::floor(site.staffing->peopleTreated)) : 0;
            site.atItsMost = true;
            site.reachesShare = true;
            rest -= site.share;
        }
        sharing = stillSharing;
    }
    allocation.reached = rest <= 0;
    return allocation;
}
