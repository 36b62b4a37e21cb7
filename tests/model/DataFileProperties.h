#pragma once

#include "ClinicParameters.h"

#include <QByteArray>
#include <QStringList>

// What every row of a data file must show when it is read against its neighbouring rows, the
// scenarios with one staff member of a type more or fewer: the impact tables agree with what a
// planner sees after changing a staff count by one, a spare steps in for a removal, more staff
// never treat fewer people, and no family waits longer than the planning rule allows.
namespace DataFileProperties {

struct Report
{
    qsizetype rows = 0;
    qsizetype neighbourPairs = 0; // (row, staff type, one more or fewer) with the neighbour in the file
    QStringList violations;       // the first few of each kind, then a count per kind
};

Report check(const QByteArray &dataFile, const rostrel::model::ClinicParameters &parameters);

} // namespace DataFileProperties
