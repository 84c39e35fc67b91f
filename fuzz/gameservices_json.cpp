// gameservices.json, the achievements and best scores kept without a platform.
#include "economy/gameservices/LocalGameServices.hpp"
#include "support/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    brv::fuzz::quietLog();
    brv::LocalGameServices services({}, {"a1", "a2"});
    if (!services.readText(brv::fuzz::textOf(data, size))) return 0;
    (void)services.percent("a1");
    (void)services.best("board");
    return 0;
}
