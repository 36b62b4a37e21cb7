#pragma once

#include "DoseSchedule.h"
#include "planning/StaffingFinder.h"

#include <QString>

#include <optional>
#include <vector>

// A site as the plan runs it: the row of the data file it is staffed from, and the share of
// the campaign's daily capacity it is asked to treat.
struct SitePlan
{
    QString name;
    QString scenarioFile;
    StaffingFinder::Caps caps;
    // People in 24 hours asked of the site; 0 when it need not open.
    qint64 share = 0;
    // The row the site runs: the cheapest reaching its share within its caps, or, when none
    // does, the one treating the most within them. None when the site stays closed or no row
    // of its scenario fits its caps.
    std::optional<StaffingFinder::Staffing> staffing;
    bool reachesShare = false;
    // The site runs at the most it treats within its caps: it could not take an equal share.
    bool atItsMost = false;

    bool opens() const { return staffing && share > 0; }
};

struct StaffCounts
{
    int physicians = 0;
    int nurses = 0;
    int otherStaff = 0;

    int total() const { return physicians + nurses + otherStaff; }
};

struct CampaignPlan
{
    enum class Outcome {
        Met,
        // No capacity finishes: the window is too short for the interval with these closures.
        WindowTooShort,
        // The sites, each at the most it treats within its caps, cannot treat enough a day.
        SitesTooSmall,
        // The staffing that meets the target needs more staff per shift than the pool has; the
        // sites and the schedule are then those of the most doses a day the pool can field.
        PoolTooSmall,
    };

    Outcome outcome = Outcome::Met;
    // Doses a day that finish everyone in the window, and the schedule the sites below run:
    // at that capacity when the target is met, otherwise at what the sites or the pool give.
    qint64 dailyCapacity = 0;
    DoseSchedule::Schedule schedule;
    std::vector<SitePlan> sites;
    StaffCounts staffPerShift; // across the open sites
    // Staff per shift times shifts a day times open days used, summed over the sites.
    qint64 staffShifts = 0;
    // People in 24 hours the open sites' rows treat together.
    double peopleTreatedPerDay = 0;

    // When the target cannot be met, what can be done instead.
    std::optional<qint64> mostVaccinatedByDeadline;
    std::optional<int> calendarDaysNeeded; // with the pool, or for the interval
    std::optional<int> moreSitesNeeded;
    QString moreSitesLike;

    // One sentence on what limits the campaign.
    QString limit;
    // The assumption set the data file was computed from, as the outputs name it ("shipped" or
    // the set's name); told by whoever holds the table, since the plan reads rows only.
    QString assumptions;

    bool met() const { return outcome == Outcome::Met; }
};
