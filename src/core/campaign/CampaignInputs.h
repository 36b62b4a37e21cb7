#pragma once

#include "planning/StaffingFinder.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// What the planner asks of a campaign: so many people, one or two doses, a window of days,
// and the sites that may open, each run as one of their scenario files.
struct CampaignSite
{
    QString name; // may be empty; the plan then calls the site by its number
    // The scenario file as written in the campaign file: relative to the campaign file's folder
    // unless absolute.
    QString scenario;
    StaffingFinder::Caps caps; // per shift, at this site

    bool operator==(const CampaignSite &) const = default;
};

// Staff per shift the whole campaign can muster, over every site together.
struct StaffPool
{
    int physicians = 0;
    int nurses = 0;
    int otherStaff = 0;

    bool operator==(const StaffPool &) const = default;
};

struct CampaignInputs
{
    QString name;
    qint64 people = 0;
    int doses = 1;
    int daysBetweenDoses = 0; // two doses only
    QDate firstDay;
    int days = 0;
    // Qt's day numbers, Monday 1 to Sunday 7: true where the sites stay closed.
    std::array<bool, 8> closedOn{};
    std::vector<CampaignSite> sites;
    std::optional<StaffPool> staffPool;

    bool closed(const QDate &day) const { return closedOn[std::size_t(day.dayOfWeek())]; }
    QDate lastDay() const { return firstDay.addDays(days - 1); }

    bool operator==(const CampaignInputs &) const = default;
};
