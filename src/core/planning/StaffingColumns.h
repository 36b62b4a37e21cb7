#pragma once

#include "StaffingFinder.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

// The columns of a found staffing, shared by the printed list and the dialog's, so that the
// two never disagree on what is shown or in which order.
namespace StaffingColumns {

QStringList headers();
// Plain decimals, no grouping, whatever the desktop's language.
QStringList cells(const StaffingFinder::Staffing &staffing);

// A header row, then one row a staffing; UTF-8, CR LF line ends as the data file has. A last
// column names the assumption set the figures come from: a script that reads the columns by
// position or by header keeps working, and lists from several sets can be put together.
QByteArray csv(const std::vector<StaffingFinder::Staffing> &staffings, const QString &assumptionSet);

} // namespace StaffingColumns
