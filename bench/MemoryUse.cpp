#include "MemoryUse.h"

#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace MemoryUse {

std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    // Small blocks live in the arena, large ones in their own mappings.
    return info.uordblks + info.hblkhd;
}

std::size_t resident()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t residentPages = 0;
    statm >> pages >> residentPages;
    return residentPages * std::size_t(sysconf(_SC_PAGESIZE));
}

} // namespace MemoryUse
