/*
 * Checks that compressed data comes back unchanged and that unreadable data gives nullopt with a
 * logged error, never a partial result. The inputs range from empty through random bytes to
 * repetitive XML; the failure tests cut or alter a valid stream and capture the log around each
 * call.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/gzip/GZip.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

std::string noise(size_t size) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 gen(7);
    std::string s(size, '\0');
    for (char& c : s) c = static_cast<char>(gen() & 0xFF);
    return s;
}

std::string replayLike() {
    std::string s;
    for (int frame = 0; frame < 2000; ++frame)
        s += "<FrameData><interval>16</interval><ball x=\"" + std::to_string(frame * 0.37) +
             "\"/></FrameData>\n";
    return s;
}

TEST(GZip, DecompressGivesBackWhatCompressTook) {
    const std::string inputs[] = {"", "a", "hello hello hello", noise(100'000), replayLike()};
    for (const std::string& in : inputs) {
        std::string packed = GZip::Compress(in);
        ASSERT_GE(packed.size(), 18u);  // header and trailer: a complete member even when empty
        EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1F);
        EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0x8B);
        std::optional<std::string> back = GZip::Decompress(packed);
        ASSERT_TRUE(back.has_value()) << in.size();
        EXPECT_EQ(*back, in);
    }
    EXPECT_LT(GZip::Compress(replayLike()).size(), replayLike().size() / 4);
}

TEST(GZip, ConsecutiveMembersAreReadInTurn) {
    // The empty member in the middle must add nothing and must not end the reading.
    std::string packed = GZip::Compress("first ") + GZip::Compress("") + GZip::Compress("second");
    EXPECT_EQ(GZip::Decompress(packed), "first second");
}

TEST(GZip, TruncationAnywhereIsLoggedAndGivesNothing) {
    std::string packed = GZip::Compress(replayLike().substr(0, 3000));
    // Every cut inside the 10-byte header and the 8-byte trailer, and a spread through the body.
    std::vector<size_t> cuts;
    // Size 0 is among the cuts: no bytes at all are refused, although compressed empty text is a
    // valid member.
    for (size_t size = 0; size < packed.size(); ++size)
        if (size <= 10 || size + 8 >= packed.size() || size % 23 == 0) cuts.push_back(size);
    for (size_t size : cuts) {
        test::LogCapture log;
        EXPECT_EQ(GZip::Decompress(std::string_view(packed).substr(0, size)), std::nullopt) << size;
        EXPECT_TRUE(log.hasError("gzip: data not readable")) << size;
    }
}

TEST(GZip, DamagedOrForeignDataIsLoggedAndGivesNothing) {
    std::string packed = GZip::Compress(replayLike());
    std::string badCrc = packed;
    // The trailer is four bytes of CRC and four of length, so the sixth byte from the end lies in
    // the CRC and the body stays intact.
    badCrc[badCrc.size() - 6] ^= 0x01;
    std::string badBody = packed;
    badBody[packed.size() / 2] ^= 0x55;
    const std::string inputs[] = {badCrc, badBody, noise(5000), "plain text, not gzip",
                                  packed + "trailing junk"};
    for (const std::string& in : inputs) {
        test::LogCapture log;
        EXPECT_EQ(GZip::Decompress(in), std::nullopt);
        // Exactly one error each, so a failure is not reported again further up.
        EXPECT_EQ(log.errors.size(), 1u);
    }
}

}  // namespace
}  // namespace brv
