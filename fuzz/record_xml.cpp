// Records kept as XML text in the settings store through the serialiser (the gallery marks).
#include "base/serialize/SeralizeUtil.hpp"
#include "replay/file/CloudReplayUserData.hpp"
#include "support/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    brv::fuzz::quietLog();
    std::string_view text = brv::fuzz::textOf(data, size);
    (void)brv::SeralizeUtil::DeserializeObjectFromXml<brv::CloudReplayUserData>(text);
    (void)brv::SeralizeUtil::UTF8ByteArrayToString(text);
    return 0;
}
