#include "debug/aids/ResidentMemory.hpp"

#include <unistd.h>

#include <fstream>

namespace brv {

uint64_t ResidentMemory::bytes() {
    // Two counts of pages: the whole address space, then the part resident in RAM.
    std::ifstream statm("/proc/self/statm");
    uint64_t total = 0, resident = 0;
    if (!(statm >> total >> resident)) return 0;
    const long page = sysconf(_SC_PAGESIZE);
    return page > 0 ? resident * static_cast<uint64_t>(page) : 0;
}

}  // namespace brv
