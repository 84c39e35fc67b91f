// Small inputs that once broke one of the engine layer's readers of the data folder (found by
// the harnesses in fuzz/). Each must now be read or refused with a logged reason.
#include <gtest/gtest.h>

#include <string>

#include "engine/services/LocalNotifications.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

std::string schedule(const std::string& fireTicks) {
    return R"({"pending": [{"title": "t", "body": "b", "fireTicks": )" + fireTicks + "}]}";
}

// A fire time beyond 64 bits was once converted to a whole number regardless.
TEST(OutsideInputs, ReminderScheduleTakesOnlyWholeFireTimes) {
    for (const char* bad : {"1e300", "2.5", "18446744073709551615", "\"12\""}) {
        SCOPED_TRACE(bad);
        LogCapture log;
        EXPECT_TRUE(StoredNotifications::parsePending(schedule(bad), "schedule").empty());
        EXPECT_TRUE(log.hasError("schedule"));
    }
    for (int64_t good : {INT64_MAX, int64_t{-1}, int64_t{0}}) {
        auto pending = StoredNotifications::parsePending(schedule(std::to_string(good)), "s");
        ASSERT_EQ(pending.size(), 1u);
        EXPECT_EQ(pending[0].fireTicks, good);
    }
}

}  // namespace
}  // namespace brv::test
