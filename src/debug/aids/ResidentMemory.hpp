#pragma once
// How much memory this process holds in RAM right now, as the system counts it.

#include <cstdint>

namespace brv {

class ResidentMemory {
public:
    // Resident bytes; 0 where the system does not tell (no /proc, an unreadable answer).
    static uint64_t bytes();
};

}  // namespace brv
