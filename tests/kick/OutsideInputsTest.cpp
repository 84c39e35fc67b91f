// Small inputs that once broke one of the kick layer's table readers (found by the harnesses in
// fuzz/). Each must now be read or refused with a logged reason, never end the game.
#include <gtest/gtest.h>

#include "kick/visual/KitBook.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

// A kit whose id or colour had the wrong kind of JSON value threw out of the table's reader.
TEST(OutsideInputs, KitsOfTheWrongKindAreLeftOutAndTheOthersKept) {
    const char* badKits[] = {
        R"({"id": "plain"})",    R"({"id": 1e300})",         R"({"id": 2.5})",
        R"({"id": 2147483648})", R"({"id": 3, "shirt": 7})", R"({"id": 3, "pattern": null})",
    };
    for (const char* bad : badKits) {
        SCOPED_TRACE(bad);
        LogCapture log;
        KitBook book(std::string(R"({"club": [)") + bad + R"(, {"id": 9, "shirt": "#102030"}]})");
        EXPECT_TRUE(log.hasError("left out"));
        ASSERT_NE(book.kit(9), nullptr);
        EXPECT_FLOAT_EQ(book.kit(9)->shirt.r, 0x10 / 255.0f);
        EXPECT_EQ(book.kitIds(), (std::vector<int>{KitBook::kKeeperKit, 9}));
    }
}

}  // namespace
}  // namespace brv::test
