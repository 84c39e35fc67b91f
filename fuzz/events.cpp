// The downloaded events file, read into a fresh table each time; a file that reads leaves
// only events with a known closing time.
#include <cmath>

#include "economy/events/EventConfProxy.hpp"
#include "support/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    brv::fuzz::quietLog();
    brv::EventConfProxy table;
    std::string_view text = brv::fuzz::textOf(data, size);
    if (!table.initData(text)) return 0;
    for (const auto& event : table.getEventList()) {
        if (!std::isfinite(event->endSeconds)) __builtin_trap();
        (void)table.getEventVO(event->id);
    }
    (void)brv::EventConfProxy::strToSeconds(text);
    return 0;
}
