#pragma once

#include "Station.h"

#include <array>

namespace rostrel::model {

// Servers asked for, grouped by the set of staff types allowed to fill them (indexed by StaffMask).
using DemandByMask = std::array<int, kStaffMaskCount>;

// Whether the staff can fill every server asked for.
bool canStaff(const DemandByMask &demand, const StaffCounts &supply);

// The fewest staff of `type` with which the demand can still be met, the other types
// supplying what they have.
int fewestNeeded(StaffType type, const DemandByMask &demand, const StaffCounts &supply);

} // namespace rostrel::model
