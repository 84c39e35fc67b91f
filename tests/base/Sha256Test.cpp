// The digest against published vectors, across the block edges where padding spills over.
#include <gtest/gtest.h>

#include <string>

#include "base/hash/Sha256.hpp"

namespace brv {
namespace {

TEST(Sha256, MatchesKnownDigests) {
    struct Case {
        std::string input;
        const char* hex;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length no longer fits in the first block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Sha256::hexOf(c.input), c.hex) << c.input.size();
}

TEST(Sha256, ReadsBytesPastANul) {
    std::string withNul("a\0b", 3);
    EXPECT_NE(Sha256::hexOf(withNul), Sha256::hexOf("a"));
    EXPECT_EQ(Sha256::hexOf(withNul).size(), 64u);
}

}  // namespace
}  // namespace brv
