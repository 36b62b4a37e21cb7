#include "DoseSchedule.h"

#include <algorithm>

namespace DoseSchedule {

namespace {

constexpr int kNone = -1;

// For each calendar day of the window, the index of the open day on or after it.
std::vector<int> nextOpenDays(const CampaignInputs &inputs, int windowDays, std::vector<Day> &openDays)
{
    std::vector<int> next(std::size_t(windowDays), kNone);
    for (int offset = 0; offset < windowDays; ++offset) {
        const QDate date = inputs.firstDay.addDays(offset);
        if (!inputs.closed(date))
            openDays.push_back({date, 0, 0});
    }
    int open = int(openDays.size());
    for (int offset = windowDays - 1; offset >= 0; --offset) {
        if (!inputs.closed(inputs.firstDay.addDays(offset)))
            --open;
        next[std::size_t(offset)] = open < int(openDays.size()) ? open : kNone;
    }
    return next;
}

std::optional<QDate> lastDayWith(const std::vector<Day> &days, qint64 Day::*doses)
{
    for (auto day = days.rbegin(); day != days.rend(); ++day) {
        if ((*day).*doses > 0)
            return day->date;
    }
    return std::nullopt;
}

} // namespace

int Schedule::daysUsed() const
{
    const auto last = std::find_if(days.rbegin(), days.rend(), [](const Day &day) { return day.doses() > 0; });
    return int(days.rend() - last);
}

std::optional<QDate> Schedule::lastDoseDay() const
{
    const int used = daysUsed();
    return used > 0 ? std::optional(days[std::size_t(used - 1)].date) : std::nullopt;
}

std::optional<QDate> Schedule::lastFirstDose() const
{
    return lastDayWith(days, &Day::firstDoses);
}

std::optional<QDate> Schedule::lastSecondDose() const
{
    return lastDayWith(days, &Day::secondDoses);
}

Schedule of(const CampaignInputs &inputs, qint64 capacity, int windowDays)
{
    Schedule schedule;
    const std::vector<int> nextOpen = nextOpenDays(inputs, windowDays, schedule.days);
    std::vector<Day> &days = schedule.days;
    // Where each open day's first doses get their second: none for a single dose.
    const auto secondDoseDay = [&](std::size_t open) {
        const qint64 due = inputs.firstDay.daysTo(days[open].date) + inputs.daysBetweenDoses;
        return due < windowDays ? nextOpen[std::size_t(due)] : kNone;
    };
    qint64 waiting = inputs.people;
    for (std::size_t open = 0; open < days.size() && waiting > 0; ++open) {
        qint64 room = capacity - days[open].secondDoses;
        if (inputs.doses == 2) {
            const int second = secondDoseDay(open);
            if (second == kNone)
                continue;
            room = std::min(room, capacity - days[std::size_t(second)].secondDoses);
            days[open].firstDoses = std::min(waiting, room);
            days[std::size_t(second)].secondDoses += days[open].firstDoses;
        } else {
            days[open].firstDoses = std::min(waiting, room);
        }
        waiting -= days[open].firstDoses;
    }
    schedule.vaccinated = inputs.people - waiting;
    schedule.finished = waiting == 0;
    return schedule;
}

Schedule of(const CampaignInputs &inputs, qint64 capacity)
{
    return of(inputs, capacity, inputs.days);
}

std::optional<qint64> smallestCapacity(const CampaignInputs &inputs)
{
    if (!of(inputs, inputs.people).finished)
        return std::nullopt;
    qint64 low = 1;
    qint64 high = inputs.people;
    while (low < high) {
        const qint64 middle = low + (high - low) / 2;
        if (of(inputs, middle).finished)
            high = middle;
        else
            low = middle + 1;
    }
    return high;
}

std::optional<int> daysNeeded(const CampaignInputs &inputs, qint64 capacity, int most)
{
    if (capacity <= 0 || !of(inputs, capacity, most).finished)
        return std::nullopt;
    int low = 1;
    int high = most;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (of(inputs, capacity, middle).finished)
            high = middle;
        else
            low = middle + 1;
    }
    return high;
}

} // namespace DoseSchedule
