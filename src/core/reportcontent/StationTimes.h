#pragma once

#include "ClinicParameters.h"

#include <QString>

// A station's time in the words the briefing uses, and how a planner's set departs from the
// shipped one: a director reading figures from other assumptions should see which.
namespace StationTimes {

// "1 minute a person", "4 minutes a family", "15 minutes a session".
QString of(rostrel::model::Station station, const rostrel::model::StationParameters &parameters);

// Every station but vaccination, whose time the briefing always states, whose time in `set`
// is not the shipped one, each with the shipped time; empty when none differs.
QString changedFromShipped(const rostrel::model::ClinicParameters &set,
                           const rostrel::model::ClinicParameters &shipped);

} // namespace StationTimes
