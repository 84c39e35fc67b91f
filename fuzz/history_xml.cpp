// The career history, XML text kept in the settings store: read, and appended to as a season
// end does.
#include "data/save/HistoryXml.hpp"
#include "support/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    brv::fuzz::quietLog();
    std::string_view text = brv::fuzz::textOf(data, size);
    std::optional<std::vector<brv::HistroyVO>> seasons = brv::HistoryXml::read(text);
    (void)brv::HistoryXml::append(text, {brv::HistroyVO{}});
    // What reads must write and read again to the same seasons' text.
    if (seasons) {
        std::string again = brv::HistoryXml::write(*seasons);
        std::optional<std::vector<brv::HistroyVO>> reread = brv::HistoryXml::read(again);
        if (!reread || brv::HistoryXml::write(*reread) != again) __builtin_trap();
    }
    return 0;
}
