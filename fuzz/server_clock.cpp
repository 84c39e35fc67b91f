// The Date header of a time source's answer, as the server clock reads it.
#include "economy/clock/GMTTimer.hpp"
#include "economy/clock/HttpDate.hpp"
#include "support/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    brv::fuzz::quietLog();
    std::string_view text = brv::fuzz::textOf(data, size);
    if (auto date = brv::GMTTimer::GMT2Local(text)) (void)brv::GMTTimer::toSeconds(*date);
    (void)brv::parseHttpDate(text, brv::HttpDateZone::Gmt);
    (void)brv::parseHttpDate(text, brv::HttpDateZone::Offset);
    return 0;
}
