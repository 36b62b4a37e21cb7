#pragma once

#include "StaffAllocator.h"

namespace rostrel::model {

// What one staff member more or fewer at a station does to the throughput of a planned clinic.
// Both let the rest of the staff be placed anew, so that the best station for a staff type
// shows exactly what the planner sees after changing that type's count by one.

// One more staff member works at `station`; everyone else may move.
Capacity throughputWithOneMoreAt(const StaffingNeeds &needs, const StaffCounts &available, const Allocation &planned,
                                 int station);

// One staff member of `type` leaves `station`. A spare of that type takes her place if there is
// one; otherwise the station keeps one of that type fewer, and everyone else may move (staff of
// other types into that station too).
Capacity throughputWithOneFewerAt(const StaffingNeeds &needs, const StaffCounts &available, const Allocation &planned,
                                  int station, StaffType type);

} // namespace rostrel::model
