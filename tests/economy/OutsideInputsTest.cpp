// Small inputs that once broke one of the economy layer's readers of the data folder (found by
// the harnesses in fuzz/). Each must now be read or refused with a logged reason.
#include <gtest/gtest.h>

#include <string>

#include "economy/gameservices/LocalGameServices.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

std::string kept(const std::string& score) {
    return R"({"achievements": {"a1": 40}, "scores": {"board": )" + score + "}}";
}

// A best score beyond 64 bits was once converted to a whole number regardless.
TEST(OutsideInputs, KeptScoresAreWholeNumbersOrTheFileIsDamaged) {
    for (const char* bad : {"1e300", "2.5", "18446744073709551615", "\"12\""}) {
        SCOPED_TRACE(bad);
        LogCapture log;
        LocalGameServices services({}, {"a1"});
        EXPECT_FALSE(services.readText(kept(bad)));
        EXPECT_TRUE(log.hasError("damaged"));
        EXPECT_EQ(services.percent("a1"), 0.0);
        EXPECT_FALSE(services.best("board"));
    }
    LocalGameServices services({}, {"a1"});
    ASSERT_TRUE(services.readText(kept("-9223372036854775808")));
    EXPECT_EQ(services.best("board"), INT64_MIN);
    EXPECT_EQ(services.percent("a1"), 40.0);
}

}  // namespace
}  // namespace brv::test
