#include "SiteStaffing.h"

#include "scenario/ScenarioKey.h"

#include <algorithm>
#include <cmath>

SiteStaffing::SiteStaffing(const ResultsTable &table)
    : m_table(table)
{
}

SiteStaffing::RequestKey SiteStaffing::keyOf(const ResolvedSite &site, qint64 target)
{
    const auto capOf = [](std::optional<int> cap) { return cap.value_or(-1); };
    const std::optional<ScenarioKey> key = ScenarioKey::fromInputs(site.like);
    return {key ? key->toByteArray() : QByteArray(), capOf(site.caps.physicians), capOf(site.caps.nurses),
            capOf(site.caps.otherStaff), target};
}

void SiteStaffing::findAll(const std::vector<std::pair<const ResolvedSite *, qint64>> &wanted)
{
    std::vector<RequestKey> keys;
    std::vector<StaffingFinder::Request> requests;
    for (const auto &[site, target] : wanted) {
        RequestKey key = keyOf(*site, target);
        if (m_found.count(key) || std::find(keys.begin(), keys.end(), key) != keys.end())
            continue;
        keys.push_back(std::move(key));
        requests.push_back({site->like, int(target), site->caps});
    }
    std::vector<StaffingFinder::Result> results = StaffingFinder::findEach(m_table, requests);
    for (std::size_t i = 0; i < keys.size(); ++i)
        m_found.emplace(std::move(keys[i]), std::move(results[i]));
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
        std::vector<std::pair<const ResolvedSite *, qint64>> wanted;
        for (qint64 n = 0; n < count; ++n) {
            const std::size_t i = sharing[std::size_t(n)];
            // The first sites take the people the equal split leaves over.
            allocation.sites[i].share = std::max<qint64>(0, rest / count + (n < rest % count ? 1 : 0));
            if (allocation.sites[i].share > 0)
                wanted.emplace_back(&sites[i], allocation.sites[i].share);
        }
        // One walk of the index for the round's searches.
        findAll(wanted);
        std::vector<std::size_t> atTheirMost;
        std::vector<std::size_t> stillSharing;
        for (const std::size_t i : sharing) {
            SitePlan &site = allocation.sites[i];
            if (site.share == 0) {
                site.staffing.reset();
                site.reachesShare = true;
                continue;
            }
            const StaffingFinder::Result &found = m_found.at(keyOf(sites[i], site.share));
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
