// notifications.json, the reminders a desktop keeps pending.
#include "engine/services/LocalNotifications.hpp"
#include "support/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    brv::fuzz::quietLog();
    (void)brv::StoredNotifications::parsePending(brv::fuzz::textOf(data, size), "fuzz");
    return 0;
}
