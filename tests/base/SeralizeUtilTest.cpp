/*
 * Checks that an object graph comes back equal from SeralizeUtil's binary and XML forms, that both
 * readers answer bad input with nothing and one logged error, and that UTF-8 decoding marks bad
 * bytes. The round trips run sample() through each form and hand the original and the copy to
 * expectSame(). Shared and absent references are part of the graph, so pointer identity is tested
 * along with the values.
 */
#include <gtest/gtest.h>

#include <cereal/types/map.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/serialize/SeralizeUtil.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

struct Club {
    int id = 0;
    std::string name;
    template <class A>
    void serialize(A& a) {
        a(CEREAL_NVP(id), CEREAL_NVP(name));
    }
};

// A small career-like graph: lists, a map whose order matters, one record shared by two
// references and one absent reference.
struct Career {
    int round = 0;
    float coins = 0;
    std::vector<int> goals;
    std::map<std::string, int> ranks;
    std::shared_ptr<Club> club;
    std::shared_ptr<Club> nextClub;
    std::shared_ptr<Club> loanClub;
    template <class A>
    void serialize(A& a) {
        // One template both saves and loads, as cereal calls it with either kind of archive. The
        // NVP names become XML element names, so renaming a field changes that form.
        a(CEREAL_NVP(round), CEREAL_NVP(coins), CEREAL_NVP(goals), CEREAL_NVP(ranks),
          CEREAL_NVP(club), CEREAL_NVP(nextClub), CEREAL_NVP(loanClub));
    }
};

Career sample() {
    Career c;
    c.round = 17;
    // 1234.5 has an exact float value, so the copies can be compared with EXPECT_EQ even after a
    // trip through decimal text.
    c.coins = 1234.5f;
    c.goals = {3, 0, 2};
    c.ranks = {{"zeta", 1}, {"alpha", 2}, {"Ünïcode ✓", 3}};
    c.club = std::make_shared<Club>(Club{12, "Rovers & Sons <FC>"});
    c.nextClub = c.club;
    return c;
}

void expectSame(const Career& a, const Career& b) {
    EXPECT_EQ(a.round, b.round);
    EXPECT_EQ(a.coins, b.coins);
    EXPECT_EQ(a.goals, b.goals);
    EXPECT_EQ(a.ranks, b.ranks);
    // A fatal assertion in a helper leaves only the helper. Here it keeps the lines below from
    // dereferencing a null club.
    ASSERT_TRUE(b.club);
    EXPECT_EQ(b.club->id, 12);
    EXPECT_EQ(b.club->name, a.club->name);
    EXPECT_EQ(b.club, b.nextClub);  // still one shared record
    EXPECT_EQ(b.loanClub, nullptr);
}

TEST(SeralizeUtil, BinaryAndXmlFormsRoundTripTheGraph) {
    Career c = sample();
    std::optional<Career> fromBytes =
        SeralizeUtil::DeserializeObject<Career>(SeralizeUtil::SerializeObject(c));
    ASSERT_TRUE(fromBytes);
    expectSame(c, *fromBytes);

    std::string xml = SeralizeUtil::SerializeObjectToXml(c);
    EXPECT_NE(xml.find("Rovers &amp; Sons &lt;FC&gt;"), std::string::npos);
    std::optional<Career> fromXml = SeralizeUtil::DeserializeObjectFromXml<Career>(xml);
    ASSERT_TRUE(fromXml);
    expectSame(c, *fromXml);
}

TEST(SeralizeUtil, UnreadableInputIsLoggedAndGivesNothing) {
    std::string bytes = SeralizeUtil::SerializeObject(sample());
    std::string damaged = bytes;
    // One flipped bit leaves the length as it was, so the size alone cannot give the damage away.
    damaged[damaged.size() / 2] ^= 0x40;
    const std::string binaryInputs[] = {
        "",
        bytes.substr(0, bytes.size() / 2),
        "\x01\x02",
        damaged,
        SeralizeUtil::SerializeObject(std::string("a record of another type")),
    };
    for (const std::string& in : binaryInputs) {
        test::LogCapture log;
        EXPECT_FALSE(SeralizeUtil::DeserializeObject<Career>(in)) << in.size();
        EXPECT_EQ(log.errors.size(), 1u);
    }
    const std::string xmlInputs[] = {"", "<not closed", "<?xml version=\"1.0\"?><other/>"};
    for (const std::string& in : xmlInputs) {
        test::LogCapture log;
        EXPECT_FALSE(SeralizeUtil::DeserializeObjectFromXml<Career>(in)) << in;
        EXPECT_EQ(log.errors.size(), 1u);
    }
}

TEST(SeralizeUtil, Utf8DecodingReplacesWhatIsNotUtf8) {
    struct Case {
        std::string bytes, text;
    };
    // Each byte that fits no valid sequence becomes its own U+FFFD: the three surrogate bytes give
    // three marks. The \xFF literal is split before b because b is a hex digit and would be read
    // into the escape.
    const Case cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80"},
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong "/"
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
        {"end\xE4\xB8", "end\xEF\xBF\xBD\xEF\xBF\xBD"},            // cut short
    };
    for (const Case& c : cases) EXPECT_EQ(SeralizeUtil::UTF8ByteArrayToString(c.bytes), c.text);
    EXPECT_EQ(SeralizeUtil::StringToUTF8ByteArray("\xE4\xB8\xAD"), "\xE4\xB8\xAD");
}

}  // namespace
}  // namespace brv
