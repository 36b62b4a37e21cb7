#pragma once

#include <cstdint>

namespace rostrel::model {

// Arrivals per unit of work time, kept as the exact fraction servingUnits / work so that two
// stations with the same capacity compare equal rather than a rounding error apart. The limits
// the parameter file enforces keep servingUnits below 2^16 and work below 2^44, so the cross
// products fit in 64 bits.
struct Rate
{
    std::int64_t servingUnits = 0;
    std::int64_t work = 1;

    friend bool operator<(const Rate &a, const Rate &b) { return a.servingUnits * b.work < b.servingUnits * a.work; }
    friend bool operator==(const Rate &a, const Rate &b) { return a.servingUnits * b.work == b.servingUnits * a.work; }
};

} // namespace rostrel::model
