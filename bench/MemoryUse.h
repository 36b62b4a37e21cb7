#pragma once

#include <cstddef>

// What the process holds right now, to measure what a loaded table costs as a whole and not
// only what the index says of itself.
namespace MemoryUse {

// Bytes handed out by malloc (and so by operator new) and not yet freed.
std::size_t heapInUse();
// Resident set size.
std::size_t resident();

} // namespace MemoryUse
