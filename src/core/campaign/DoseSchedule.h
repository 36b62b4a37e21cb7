#pragma once

#include "CampaignInputs.h"

#include <QDate>

#include <optional>
#include <vector>

// The campaign day by day: who is given which dose on each open day, when the sites can treat
// so many people a day. Second doses are due daysBetweenDoses after the first, on the next
// open day when that one is closed; each open day gives its due second doses first, then as
// many first doses as the day and the day of their second dose both have room for, so that
// no day is ever asked for more than the capacity.
namespace DoseSchedule {

struct Day
{
    QDate date;
    qint64 firstDoses = 0;
    qint64 secondDoses = 0;

    qint64 doses() const { return firstDoses + secondDoses; }
};

struct Schedule
{
    // Every open day of the window, in order, idle ones included.
    std::vector<Day> days;
    // People given every dose of theirs inside the window (a first dose is given only when
    // its second fits).
    qint64 vaccinated = 0;
    bool finished = false;

    // The open days up to the last dose given.
    int daysUsed() const;
    std::optional<QDate> lastDoseDay() const;
    // The day the last first dose, and the last second dose, is given.
    std::optional<QDate> lastFirstDose() const;
    std::optional<QDate> lastSecondDose() const;
};

// The schedule at this many doses a day, over windowDays calendar days from the first day.
Schedule of(const CampaignInputs &inputs, qint64 capacity, int windowDays);
Schedule of(const CampaignInputs &inputs, qint64 capacity);

// The fewest doses a day that finish everyone in the window; none when no capacity does, as
// when no open day has its second dose's day inside the window.
std::optional<qint64> smallestCapacity(const CampaignInputs &inputs);

// The fewest calendar days from the first day that finish everyone at this capacity, up to
// most; none when even that many do not.
std::optional<int> daysNeeded(const CampaignInputs &inputs, qint64 capacity, int most);

} // namespace DoseSchedule
