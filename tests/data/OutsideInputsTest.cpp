// Small inputs from outside the game that once broke one of the data layer's readers (found by
// the harnesses in fuzz/). Each must now be read or refused with a logged reason.
#include <gtest/gtest.h>

#include <cereal/types/memory.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <string>
#include <vector>

#include "data/save/CareerArchive.hpp"

namespace brv::test {
namespace {

// The shape of a career's shared records, small enough to write its bytes by hand.
struct Other {
    int value = 0;
    template <class Archive>
    void serialize(Archive& ar) {
        ar(value);
    }
};

struct Node {
    std::shared_ptr<Node> next;
    std::shared_ptr<Other> other;
    template <class Archive>
    void serialize(Archive& ar) {
        ar(next, other);
    }
};

std::string le32(uint32_t v) {
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>(v >> (8 * i));
    return out;
}
std::string le64(uint64_t v) { return le32(static_cast<uint32_t>(v)) + le32(v >> 32); }

constexpr uint32_t kNew = 0x80000000u;  // the id's top bit: the record itself follows

// A list of shared nodes; empty when the bytes are refused, with the reason.
std::vector<std::shared_ptr<Node>> read(const std::string& bytes, std::string& why) {
    std::vector<std::shared_ptr<Node>> nodes;
    try {
        CareerInputArchive archive(bytes);
        archive(nodes);
    } catch (const cereal::Exception& e) {
        why = e.what();
        nodes.clear();
    }
    return nodes;
}

// A made-up file could once name a record inside itself (a loop of shared pointers that was
// never freed) or name it as a record of another type (read through the wrong type).
TEST(OutsideInputs, CareerSharedRecordsAreNamedOnlyAsWhatTheyAre) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* refusal;  // null when the bytes read
    };
    const Case cases[] = {
        {"shared twice", le64(2) + le32(kNew | 1) + le32(0) + le32(0) + le32(1), nullptr},
        {"holds itself", le64(1) + le32(kNew | 1) + le32(1) + le32(0), "holds itself"},
        {"another type", le64(2) + le32(kNew | 1) + le32(0) + le32(kNew | 2) + le32(0) + le32(2),
         "another type"},
        {"unknown id", le64(1) + le32(7), "Could not find id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        std::vector<std::shared_ptr<Node>> nodes = read(c.bytes, why);
        if (!c.refusal) {
            ASSERT_EQ(nodes.size(), 2u);
            EXPECT_EQ(nodes[0], nodes[1]);
            continue;
        }
        EXPECT_TRUE(nodes.empty());
        EXPECT_NE(why.find(c.refusal), std::string::npos) << why;
    }
}

}  // namespace
}  // namespace brv::test
