#pragma once
// Reads the game's XML text (configuration tables, language tables, downloaded settings) into a
// tree of XMLNode tables. The reader is lenient on purpose, because the shipped tables are
// written against exactly this behaviour:
// - it knows elements, attributes, character data, CDATA, comments and "<?...?>" declarations;
// - character data is kept as written: no trimming, no entity decoding ("&amp;" stays);
// - only the space character separates a tag name from its attributes (a tab does not);
// - any "<!" that does not open CDATA opens a comment that lasts until the next "-->";
// - closing names are not matched against the open element, and unclosed elements stay open.
// It refuses a text only where it cannot go on; that is logged and gives no tree.

#include <optional>
#include <string_view>

#include "base/xml/XMLNode.hpp"

namespace brv {

class XMLParser {
public:
    // The characters the reader recognises.
    static constexpr char LT = '<';
    static constexpr char GT = '>';
    static constexpr char SPACE = ' ';
    static constexpr char QUOTE = '"';
    static constexpr char QUOTE2 = '\'';
    static constexpr char SLASH = '/';
    static constexpr char QMARK = '?';
    static constexpr char EQUALS = '=';
    static constexpr char EXCLAMATION = '!';
    static constexpr char DASH = '-';
    static constexpr char SQR = ']';

    // The root node: "_text" holds the character data outside every element, and each
    // top-level tag name holds its list. Nothing (with a logged error) when a closing tag has
    // no open element, or when an element is named like a key of its parent that holds text
    // or an attribute ("_text", "_name", "@...").
    std::optional<XMLNode> Parse(std::string_view content) const;
};

}  // namespace brv
