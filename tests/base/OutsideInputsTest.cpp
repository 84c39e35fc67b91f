// Small inputs that once broke one of the base layer's readers (found by the harnesses in
// fuzz/). Each must now be refused with a logged reason.
#include <gtest/gtest.h>

#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include "base/serialize/SeralizeUtil.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

struct Marks {
    std::vector<std::string> names;
    template <class Archive>
    void serialize(Archive& ar) {
        ar(CEREAL_NVP(names));
    }
};

// A root element with no record inside was once read through a null node.
TEST(OutsideInputs, RecordXmlWithNothingInsideItsRootIsRefused) {
    const char* texts[] = {
        "<cereal/>",
        "<?xml version=\"1.0\"?>\n<cereal>\n\xff\xff adedReplays e0>\n</cereal>\n",
        "<cereal><!-- nothing --></cereal>",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        LogCapture log;
        EXPECT_FALSE(SeralizeUtil::DeserializeObjectFromXml<Marks>(text));
        EXPECT_TRUE(log.hasError("holds no record"));
    }
    Marks marks{{"a", "b"}};
    std::optional<Marks> back =
        SeralizeUtil::DeserializeObjectFromXml<Marks>(SeralizeUtil::SerializeObjectToXml(marks));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->names, marks.names);
}

}  // namespace
}  // namespace brv::test
