#include "StaffingCheck.h"

#include <algorithm>

namespace rostrel::model {

namespace {

using PerTypeSet = std::array<int, kStaffMaskCount>;

// For every set of staff types, the total of `values` over all its subsets. Three passes of
// eight additions instead of summing each set's subsets one by one: this check runs some
// hundred times for each row of the data file.
PerTypeSet subsetTotals(PerTypeSet values)
{
    for (StaffType type : kAllStaffTypes) {
        for (int types = 0; types < kStaffMaskCount; ++types) {
            if (contains(static_cast<StaffMask>(types), type))
                values[types] += values[types & ~maskOf(type)];
        }
    }
    return values;
}

// What each set of staff types can supply together.
PerTypeSet supplyOfSets(const StaffCounts &supply)
{
    PerTypeSet single{};
    for (StaffType type : kAllStaffTypes)
        single[maskOf(type)] = supply[indexOf(type)];
    return subsetTotals(single);
}

} // namespace

// Supply meets demand exactly when, for every set of staff types, the servers that only those
// types may fill are no more than those types can supply (the supply-demand theorem for
// transportation problems). With three staff types that is seven comparisons.
bool canStaff(const DemandByMask &demand, const StaffCounts &supply)
{
    if (demand[0] > 0)
        return false;
    const PerTypeSet confined = subsetTotals(demand);
    const PerTypeSet available = supplyOfSets(supply);
    for (int types = 1; types < kStaffMaskCount; ++types) {
        if (confined[types] > available[types])
            return false;
    }
    return true;
}

// Each comparison that involves `type` says how many of it are needed beyond what the other
// types in the set can supply.
int fewestNeeded(StaffType type, const DemandByMask &demand, const StaffCounts &supply)
{
    const PerTypeSet confined = subsetTotals(demand);
    const PerTypeSet available = supplyOfSets(supply);
    int fewest = 0;
    for (int types = 1; types < kStaffMaskCount; ++types) {
        if (contains(static_cast<StaffMask>(types), type))
            fewest = std::max(fewest, confined[types] - available[types & ~maskOf(type)]);
    }
    return fewest;
}

} // namespace rostrel::model
