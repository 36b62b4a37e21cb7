#include "StationNames.h"

#include <array>

namespace StationNames {

namespace {

struct Names
{
    Station station;
    const char *input;
    const char *position;
    const char *activity;
    const char *report;
};

// "personnnel" stays as the result tables have always printed it.
constexpr std::array<Names, StationCount> Table{{
    {Station::Triage, "Triage", "Triage personnel", "Triage", "Triage"},
    {Station::Orientation, "Orientation", "Orientation personnel", "Orientation", "Orientation"},
    {Station::FormHelp, "Medical form help", "Medical form helper", "Medical forms help", "Medical form helper"},
    {Station::Referral, "Referral", "Referral personnel", "Referral", "Referral personnel"},
    {Station::Screener, "Medical screening", "Medical screener", "Medical screening", "Medical screener"},
    {Station::Evaluator, "Physician evaluation", "Physician evaluator", "Physician evaluation", "Physician evaluator"},
    {Station::Vaccinator, "Vaccination", "Vaccinator", "Vaccination", "Vaccinator"},
    {Station::Witness, "Witness", "Witness", "Witness", "Witnesses"},
    {Station::ExitReview, "Exit review", "Exit review personnnel", "Review/Exit", "Exit review personnel"},
}};

static_assert(rostrel::model::inEnumerationOrder(Table, &Names::station));

const Names &namesOf(Station station)
{
    return at(Table, station);
}

} // namespace

QString input(Station station)
{
    return QString::fromLatin1(namesOf(station).input);
}

QString position(Station station)
{
    return QString::fromLatin1(namesOf(station).position);
}

QString activity(Station station)
{
    return QString::fromLatin1(namesOf(station).activity);
}

QString report(Station station)
{
    return QString::fromLatin1(namesOf(station).report);
}

} // namespace StationNames
