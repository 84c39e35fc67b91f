// settings.json, the key-value store every small fact of the installation lives in.
#include "engine/services/Settings.hpp"
#include "support/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    brv::fuzz::quietLog();
    brv::Settings settings;
    if (!settings.readText(brv::fuzz::textOf(data, size), "fuzz")) return 0;
    (void)settings.getInt("langID");
    (void)settings.getFloat("volume");
    (void)settings.getString("CLOUD_REPLAY_USER_DATA");
    return 0;
}
