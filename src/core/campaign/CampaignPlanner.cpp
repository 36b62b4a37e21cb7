#include "CampaignPlanner.h"

#include "CampaignFile.h"
#include "SiteStaffing.h"
#include "vocabulary/StaffTypeNames.h"

#include <QLocale>

#include <algorithm>
#include <array>

namespace CampaignPlanner {

namespace {

QString counted(qint64 number)
{
    return QLocale(QLocale::English).toString(number);
}

QString dateText(const QDate &date)
{
    return QLocale(QLocale::English).toString(date, QStringLiteral("dddd d MMMM yyyy"));
}

StaffCounts staffOf(const std::vector<SitePlan> &sites)
{
    StaffCounts counts;
    for (const SitePlan &site : sites) {
        if (!site.opens())
            continue;
        counts.physicians += site.staffing->inputs.physicians;
        counts.nurses += site.staffing->inputs.nurses;
        counts.otherStaff += site.staffing->inputs.otherStaff;
    }
    return counts;
}

struct PooledStaff
{
    StaffType type;
    int StaffCounts::*counted;
    int StaffPool::*pooled;
};

constexpr std::array kStaffTypes = {
    PooledStaff{StaffType::Physician, &StaffCounts::physicians, &StaffPool::physicians},
    PooledStaff{StaffType::Nurse, &StaffCounts::nurses, &StaffPool::nurses},
    PooledStaff{StaffType::Other, &StaffCounts::otherStaff, &StaffPool::otherStaff},
};

bool withinPool(const StaffCounts &counts, const StaffPool &pool)
{
    return std::all_of(kStaffTypes.begin(), kStaffTypes.end(),
                       [&](const PooledStaff &type) { return counts.*type.counted <= pool.*type.pooled; });
}

// The staff type the pool runs shortest of: the largest share of the pool that is asked for.
const PooledStaff &tightestType(const StaffCounts &counts, const StaffPool &pool)
{
    const auto use = [&](const PooledStaff &type) {
        const int pooled = pool.*type.pooled;
        const int asked = counts.*type.counted;
        return pooled == 0 ? (asked == 0 ? 0.0 : 1e300) : double(asked) / pooled;
    };
    return *std::max_element(kStaffTypes.begin(), kStaffTypes.end(),
                             [&](const PooledStaff &a, const PooledStaff &b) { return use(a) < use(b); });
}

void addTotals(CampaignPlan &plan)
{
    plan.staffPerShift = staffOf(plan.sites);
    plan.staffShifts = 0;
    plan.peopleTreatedPerDay = 0;
    const qint64 openDays = plan.schedule.daysUsed();
    for (const SitePlan &site : plan.sites) {
        if (!site.opens())
            continue;
        plan.staffShifts += qint64(site.staffing->total()) * site.staffing->inputs.shifts * openDays;
        plan.peopleTreatedPerDay += site.staffing->peopleTreated;
    }
}

QString poolLimit(const CampaignPlan &plan, const StaffPool &pool)
{
    const PooledStaff &type = tightestType(plan.staffPerShift, pool);
    int staffed = 0;
    int opened = 0;
    int used = 0;
    for (const SitePlan &site : plan.sites) {
        if (!site.opens())
            continue;
        ++opened;
        used += site.staffing->inputs.staffOf(type.type);
        if (used <= pool.*type.pooled)
            ++staffed;
    }
    return QStringLiteral("Limited by %1: the pool of %2 per shift staffs only %3 of %4 sites, which need %5.")
        .arg(StaffTypeNames::several(type.type))
        .arg(pool.*type.pooled)
        .arg(staffed)
        .arg(opened)
        .arg(plan.staffPerShift.*type.counted);
}

QString metLimit(const CampaignPlan &plan, const CampaignInputs &inputs)
{
    if (const std::optional<StaffPool> &pool = inputs.staffPool) {
        const PooledStaff &type = tightestType(plan.staffPerShift, *pool);
        return QStringLiteral("Closest to its limit: %1, of which the sites need %2 of the pool's %3 per shift.")
            .arg(StaffTypeNames::several(type.type))
            .arg(plan.staffPerShift.*type.counted)
            .arg((*pool).*type.pooled);
    }
    return QStringLiteral("Limited by the deadline: finishing by %1 takes %2 doses a day on the open days.")
        .arg(dateText(inputs.lastDay()), counted(plan.dailyCapacity));
}

// The largest capacity below the target's whose staffing the pool can field; 0 when none.
qint64 largestCapacityWithin(SiteStaffing &staffing, const std::vector<ResolvedSite> &sites, qint64 needed,
                             const StaffPool &pool)
{
    qint64 low = 0;
    qint64 high = needed - 1;
    while (low < high) {
        const qint64 middle = high - (high - low) / 2;
        const SiteStaffing::Allocation allocation = staffing.allocate(sites, middle);
        if (allocation.reached && withinPool(staffOf(allocation.sites), pool))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

void planWithinPool(CampaignPlan &plan, const CampaignInputs &inputs, SiteStaffing &staffing,
                    const std::vector<ResolvedSite> &sites)
{
    const StaffPool &pool = *inputs.staffPool;
    plan.outcome = CampaignPlan::Outcome::PoolTooSmall;
    plan.limit = poolLimit(plan, pool);
    // The sites as the pool can staff them: a plan that can be run, if not in time.
    const qint64 fielded = largestCapacityWithin(staffing, sites, plan.dailyCapacity, pool);
    plan.sites = staffing.allocate(sites, fielded).sites;
    plan.schedule = DoseSchedule::of(inputs, fielded);
    addTotals(plan);
    plan.mostVaccinatedByDeadline = fielded > 0 ? plan.schedule.vaccinated : 0;
    plan.calendarDaysNeeded = DoseSchedule::daysNeeded(inputs, fielded, CampaignFile::kMostDays);
}

void planShortSites(CampaignPlan &plan, const CampaignInputs &inputs)
{
    qint64 most = 0;
    const SitePlan *largest = nullptr;
    for (const SitePlan &site : plan.sites) {
        most += site.share;
        if (!largest || site.share > largest->share)
            largest = &site;
    }
    plan.outcome = CampaignPlan::Outcome::SitesTooSmall;
    plan.schedule = DoseSchedule::of(inputs, most);
    plan.mostVaccinatedByDeadline = most > 0 ? plan.schedule.vaccinated : 0;
    plan.calendarDaysNeeded = DoseSchedule::daysNeeded(inputs, most, CampaignFile::kMostDays);
    if (largest && largest->share > 0) {
        plan.moreSitesNeeded = int((plan.dailyCapacity - most + largest->share - 1) / largest->share);
        plan.moreSitesLike = largest->name;
    }
    plan.limit = QStringLiteral("Limited by the sites: at the most each treats within its caps they treat %1 people "
                                "in 24 hours, and finishing in time takes %2 a day.")
                     .arg(counted(most), counted(plan.dailyCapacity));
}

CampaignPlan windowTooShort(const CampaignInputs &inputs, const std::vector<ResolvedSite> &sites)
{
    CampaignPlan plan;
    for (const ResolvedSite &site : sites) {
        SitePlan closed;
        closed.name = site.name;
        closed.scenarioFile = site.scenarioFile;
        closed.caps = site.caps;
        plan.sites.push_back(closed);
    }
    plan.outcome = CampaignPlan::Outcome::WindowTooShort;
    plan.mostVaccinatedByDeadline = 0;
    plan.calendarDaysNeeded = DoseSchedule::daysNeeded(inputs, inputs.people, CampaignFile::kMostDays);
    plan.limit = QStringLiteral("Limited by the window: no open day of the %1 days has its second dose, %2 days "
                                "later, on an open day inside them.")
                     .arg(inputs.days)
                     .arg(inputs.daysBetweenDoses);
    return plan;
}

} // namespace

CampaignPlan plan(const ResultsTable &table, const CampaignInputs &inputs, const std::vector<ResolvedSite> &sites)
{
    const std::optional<qint64> capacity = DoseSchedule::smallestCapacity(inputs);
    if (!capacity)
        return windowTooShort(inputs, sites);

    CampaignPlan plan;
    plan.dailyCapacity = *capacity;
    plan.schedule = DoseSchedule::of(inputs, *capacity);
    SiteStaffing staffing(table);
    const SiteStaffing::Allocation allocation = staffing.allocate(sites, *capacity);
    plan.sites = allocation.sites;
    if (!allocation.reached) {
        planShortSites(plan, inputs);
        addTotals(plan);
        return plan;
    }
    addTotals(plan);
    if (inputs.staffPool && !withinPool(plan.staffPerShift, *inputs.staffPool))
        planWithinPool(plan, inputs, staffing, sites);
    else
        plan.limit = metLimit(plan, inputs);
    return plan;
}

} // namespace CampaignPlanner
