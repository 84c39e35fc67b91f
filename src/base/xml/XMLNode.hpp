#pragma once
// One parsed XML element as a table: "_text" (all character data directly inside it), "_name"
// (its tag), "@" + attribute name (the value, or true for a bare attribute in a tag closed by
// "/>"), and one XMLNodeList per child tag name. The root node of a parse has no "_name".
//
// Path queries walk "Tag>index>Tag>index>key": parts at even positions are keys, parts at odd
// positions are list indexes. "id>0>_text" is the text of the first <id> child.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/xml/XMLNodeList.hpp"

namespace brv {

// What a key holds: text, the truth value of a bare attribute, or the children of one name.
using XMLValue = std::variant<std::string, bool, XMLNodeList>;

// What a path walk ends at: nothing, text, a truth value, a list or a node.
using XMLObject =
    std::variant<std::monostate, const std::string*, bool, const XMLNodeList*, const XMLNode*>;

class XMLNode {
public:
    XMLNode() = default;
    // An element: empty "_text" and "_name" = name.
    explicit XMLNode(std::string name);
    XMLNode(XMLNode&&) noexcept = default;
    XMLNode& operator=(XMLNode&&) noexcept = default;

    // The value stored under key, or null.
    const XMLValue* Get(std::string_view key) const;
    XMLValue* Get(std::string_view key);
    // Stores value under key, replacing what was there.
    void Set(std::string_view key, XMLValue value);
    size_t keyCount() const { return entries_.size(); }

    // The path walk. A missing key gives nothing; a key holding text or a truth value ends the
    // walk there even when parts remain. An index that is not a number or lies outside its
    // list is logged as an error and gives nothing.
    XMLObject GetObject(std::string_view path) const;
    // The walk's result when it is text, else nothing.
    std::optional<std::string_view> GetValue(std::string_view path) const;
    // The walk's result when it is a node, else null.
    const XMLNode* GetNode(std::string_view path) const;
    // The walk's result when it is a list, else null.
    const XMLNodeList* GetNodeList(std::string_view path) const;

    // "_text" of this node ("" when absent).
    std::string_view text() const;

private:
    std::vector<std::pair<std::string, XMLValue>> entries_;
};

}  // namespace brv
