// A replay file from a stranger is read only when it is bounded and playable: the size of the
// file and of what it inflates to, a cut-off gzip; a good one reads as it was written.
#include <gtest/gtest.h>

#include "base/gzip/GZip.hpp"
#include "replay/ReplayFolder.hpp"
#include "replay/file/CookieForReplay.hpp"
#include "replay/file/DownloadedReplay.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

std::string fileOf(std::shared_ptr<ReplayData> data) {
    const std::string name = ReplaySimpleData::nameOf(1, 900, 12, 3, 4, 1);
    return CookieForReplay::pack(CookieForReplay::SerializeObject({name, std::move(data)}));
}

TEST(DownloadedReplay, AGoodFileReadsAsItWasWritten) {
    const auto record = DownloadedReplay::read(fileOf(sampleReplay(30)));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->data->frames.size(), 30u);
    EXPECT_EQ(record->simpleData().team2, 4);
}

TEST(DownloadedReplay, UnboundedOrCutOffBytesAreRefused) {
    const std::string good = fileOf(sampleReplay(30));
    const struct {
        const char* what;
        std::string stored;
    } cases[] = {
        {"more bytes than a file holds", std::string(CookieForReplay::kMaxFileBytes + 1, 'x')},
        {"inflates beyond any replay",
         GZip::Compress(std::string(CookieForReplay::kMaxContentBytes + 1, ' '), 9)},
        {"cut off", good.substr(0, good.size() / 2)},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_FALSE(DownloadedReplay::read(c.stored)) << c.what;
        EXPECT_FALSE(log.errors.empty()) << c.what;
    }
}

}  // namespace
}  // namespace brv::test
