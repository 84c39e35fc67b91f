// The curated list of good replays the gallery's operators publish.
#include "replay/cloud/GoodReplaysConfProxy.hpp"
#include "support/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    brv::fuzz::quietLog();
    const auto& proxy = brv::GoodReplaysConfProxy::instance();
    auto items = proxy.getReplayByXML(brv::fuzz::textOf(data, size));
    if (!items) return 0;
    for (const brv::ReplayItem& item : *items) (void)brv::GoodReplaysConfProxy::score(item);
    return 0;
}
