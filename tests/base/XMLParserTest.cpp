/*
 * Pins down how XMLParser turns text into a tree of nodes and how paths read that tree, including
 * where it departs from standard XML. Parse gives a root node, and a path then alternates a key
 * with an index into the list under that key. The text table covers single lookups, while separate
 * tests cover lists, empty and unclosed elements and refused input. A run of random markup at the
 * end checks that a failed parse logs exactly one error and a good one none.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "base/xml/XMLParser.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

// A failed parse counts as a test failure but still returns an empty node, so the caller's lookups
// run on and report as well.
XMLNode parse(std::string_view text) {
    std::optional<XMLNode> root = XMLParser().Parse(text);
    EXPECT_TRUE(root.has_value()) << text;
    return root ? std::move(*root) : XMLNode();
}

struct TextCase {
    const char* what;
    const char* xml;
    const char* path;
    std::optional<std::string> text;  // nothing: GetValue gives nothing
};

class XMLText : public testing::TestWithParam<TextCase> {};

TEST_P(XMLText, PathGivesTheTextAsWritten) {
    const TextCase& c = GetParam();
    XMLNode root = parse(c.xml);
    std::optional<std::string_view> got = root.GetValue(c.path);
    // Presence is compared before content, because an empty text and no text are different
    // answers: an element that is never closed has an empty _text, while a missing element has no
    // value at all.
    ASSERT_EQ(got.has_value(), c.text.has_value()) << c.what;
    if (got) {
        EXPECT_EQ(*got, *c.text) << c.what;
    }
}

// In r>0>a>1>_text, r and a name lists, 0 and 1 pick nodes counting from zero, and _text is the
// node's joined text; @ marks an attribute. Text is taken over when the next tag opens, which is
// why the root text a, b, c around two elements yields ab and loses the c.
const TextCase kTextCases[] = {
    {"second of two siblings", "<r><a>1</a><a>2</a></r>", "r>0>a>1>_text", "2"},
    {"first of two siblings", "<r><a>1</a><a>2</a></r>", "r>0>a>0>_text", "1"},
    {"indentation around a child is kept", "<r>\n  <a>x</a>\n</r>", "r>0>_text", "\n  \n"},
    {"text before, between and after children", "<r>a<b/>b<c></c>c</r>", "r>0>_text", "abc"},
    {"no entity is decoded", "<r>&amp;&lt;&#65;</r>", "r>0>_text", "&amp;&lt;&#65;"},
    {"declaration skipped", "<?xml version=\"1.0\" encoding=\"utf-8\"?><r>x</r>", "r>0>_text", "x"},
    {"CDATA is text, markup included", "<r>a<![CDATA[<b>&]]>c</r>", "r>0>_text", "a<b>&c"},
    {"CDATA makes no child", "<r><![CDATA[<b>x</b>]]></r>", "r>0>b", std::nullopt},
    {"comment skipped", "<r>1<!-- <b>x</b> -->2</r>", "r>0>_text", "12"},
    {"shortest comment", "<r>1<!-->2</r>", "r>0>_text", "12"},
    {"doctype line is a comment up to -->", "<!DOCTYPE r>--><r>x</r>", "r>0>_text", "x"},
    {"doctype without --> hides the rest", "<!DOCTYPE r><r>x</r>", "r>0>_text", std::nullopt},
    {"closing names are not matched", "<a><b>x</c></d>", "a>0>b>0>_text", "x"},
    {"text after the last tag is dropped", "<r>abc", "r>0>_text", ""},
    {"root text outside elements", "a<r/>b<s/>c", "_text", "ab"},
    {"a key holding text ends the walk", "<r>t</r>", "r>0>_text>0>more", "t"},
    {"missing element", "<r><a>1</a></r>", "r>0>b>0>_text", std::nullopt},
    {"a list is no text", "<r><a>1</a></r>", "r>0>a", std::nullopt},
    {"a node is no text", "<r><a>1</a></r>", "r>0>a>0", std::nullopt},
    {"tab joins the tag name", "<a\tb=\"1\">t</a>", "a\tb=\"1\">0>_text", "t"},
    {"name of the element", "<r><a/></r>", "r>0>a>0>_name", "a"},
    {"quoted attribute", "<r a=\"x y\"/>", "r>0>@a", "x y"},
    {"apostrophe-quoted attribute", "<r a='x\"'/>", "r>0>@a", "x"},
    {"apostrophe ends a double-quoted value", "<r a=\"it's\">", "r>0>@a", "it"},
    {"bare attribute before >", "<r flag>", "r>0>@flag", ""},
    {"unquoted value is dropped", "<r a=yes>", "r>0>@a", ""},
    {"spaces around = store an empty value", "<r a = \"v\">", "r>0>@a", ""},
    {"and the quoted value starts a name", "<r a = \"v\">", "r>0>@\"v\"", ""},
    {"attribute after an unquoted one", "<r a=b c=\"d\"/>", "r>0>@c", "d"},
    {"'< ' reads attributes of the parent", "<r>< x=\"1\">z</r>", "r>0>@x", "1"},
    {"'< ' leaves the text alone", "<r>< x=\"1\">z</r>", "r>0>_text", "z"},
    {"and starts the next element's name", "<r>< x=\"1\"><b/></r>", "r>0> b>0>_name", " b"},
};
INSTANTIATE_TEST_SUITE_P(Cases, XMLText, testing::ValuesIn(kTextCases));

TEST(XMLParser, ReadsATableAsItsReadersDo) {
    XMLNode root = parse(
        "<?xml version=\"1.0\"?>\n<Items>\n"
        "  <item><id>7</id><name>Boots</name><hot>1</hot></item>\n"
        "  <item><id>8</id><name>Pads</name></item>\n"
        "</Items>\n");
    // A path that stops at a name gives the whole list; one that stops at an index gives a single
    // node.
    const XMLNodeList* rows = root.GetNodeList("Items>0>item");
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 2u);
    std::string ids;
    // The value is dereferenced unchecked, so each item in the text above must have an id.
    for (const XMLNode& row : *rows) ids += std::string(*row.GetValue("id>0>_text")) + ",";
    EXPECT_EQ(ids, "7,8,");
    EXPECT_EQ(rows->at(0).GetValue("hot>0>_text"), "1");
    EXPECT_EQ(rows->at(1).GetValue("hot>0>_text"), std::nullopt);
    EXPECT_EQ(root.GetNode("Items>0>item>1")->GetValue("name>0>_text"), "Pads");
    EXPECT_EQ(root.GetNode("Items>0>item"), nullptr);  // a list, not a node
}

TEST(XMLParser, EmptyElementsAddOneNodeAndReturnToTheParent) {
    // The closing t must land in r: if one of the empty elements stayed open, the text would go to
    // that element instead.
    XMLNode root = parse("<r><a /><b/><c x=\"1\"/><c k/>t</r>");
    const XMLNode* r = root.GetNode("r>0");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetNodeList("a")->size(), 1u);
    EXPECT_EQ(r->GetNodeList("b")->size(), 1u);
    EXPECT_EQ(r->GetNodeList("c")->size(), 2u);
    EXPECT_EQ(r->GetValue("c>0>@x"), "1");
    // Before "/>" a bare attribute is stored as true, while the text table shows that before a
    // plain ">" it is stored as an empty string.
    EXPECT_EQ(r->GetObject("c>1>@k"), XMLObject(true));  // bare attribute in "/>"
    EXPECT_EQ(r->text(), "t");
    EXPECT_EQ(r->GetNode("a>0")->keyCount(), 2u);  // "_text" and "_name" only
}

TEST(XMLParser, OpenElementsStayInTheTree) {
    XMLNode root = parse("<r><a>x");
    EXPECT_NE(root.GetNode("r>0>a>0"), nullptr);
    // The x never reaches the node, since no further tag follows it.
    EXPECT_EQ(root.GetValue("r>0>a>0>_text"), "");
    EXPECT_EQ(parse("").keyCount(), 1u);  // the bare root with its "_text"
}

TEST(XMLParser, UnreadableTextsAreLoggedAndGiveNoTree) {
    // Elements, attributes and text share one set of keys in a node, so an element whose name
    // equals such a key cannot be stored beside it. The other rows close more than was opened.
    const char* texts[] = {
        "</r>",                    // closing tag with nothing open
        "<r></r></r>",             // one closing tag too many
        "< />",                    // "/>" with nothing open
        "<r><_text/></r>",         // element named like the text key
        "<r><a><_name/></a></r>",  // element named like the name key below the top
        "<r a=\"1\"><@a/></r>",    // element named like an attribute of its parent
    };
    for (const char* text : texts) {
        test::LogCapture log;
        EXPECT_FALSE(XMLParser().Parse(text).has_value()) << text;
        EXPECT_TRUE(log.hasError("XML text not readable")) << text;
    }
}

TEST(XMLParser, BadIndexesAreLoggedAndGiveNothing) {
    XMLNode root = parse("<r><a>1</a></r>");
    // Only one r exists, so index 1 is past the end. The other indexes are negative, not a number,
    // empty, and empty after the final separator.
    for (const char* path : {"r>1>_text", "r>-1>_text", "r>x>_text", "r>>_text", "r>0>a>"}) {
        test::LogCapture log;
        EXPECT_EQ(root.GetValue(path), std::nullopt) << path;
        EXPECT_EQ(log.errors.size(), 1u) << path;
    }
}

TEST(XMLNodeList, PopGivesTheLastAndRefusesAnEmptyList) {
    XMLNodeList list;
    // Push returns the size after adding, here 1 and then 2.
    EXPECT_EQ(list.Push(std::make_unique<XMLNode>()), 1u);
    auto second = std::make_unique<XMLNode>();
    second->Set("_name", std::string("b"));
    EXPECT_EQ(list.Push(std::move(second)), 2u);
    // The last node in comes out first. The next Pop empties the list, and the one after that must
    // throw.
    EXPECT_EQ(list.Pop()->GetValue("_name"), "b");
    list.Pop();
    EXPECT_THROW(list.Pop(), std::out_of_range);
}

}  // namespace
}  // namespace brv

namespace brv {
namespace {

// Markup fragments in random order: whatever comes, the reader returns a tree or logs why not.
TEST(XMLParser, AnyMixOfMarkupGivesATreeOrOneLoggedError) {
    // The draw below uses gen() % 20, which must stay equal to the number of pieces here, or some
    // are never drawn or the index runs past the array.
    const char* pieces[] = {"<", ">",  "/", "?", "!", "-",     "]",  "]]>", "<![CDATA[", "-->",
                            "=", "\"", "'", " ", "a", "_text", "@b", "\t",  "<?",        "/>"};
    // The standard fixes the output of mt19937 for a given seed, so seed 11 with plain modulo
    // gives the same 3000 texts on every platform.
    std::mt19937 gen(11);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // Takes 0 to 15 pieces; zero gives an empty text, which must parse as a bare root.
        for (int n = static_cast<int>(gen() % 16); n > 0; --n) text += pieces[gen() % 20];
        test::LogCapture log;
        std::optional<XMLNode> root = XMLParser().Parse(text);
        EXPECT_EQ(log.errors.size(), root ? 0u : 1u) << text;
    }
}

}  // namespace
}  // namespace brv
