/*
 * Stores an element's keys in a small vector searched from the front and resolves ">" paths over
 * the nested lists. GetObject does the walking, switching between key lookup in a node and index
 * lookup in a list; GetValue, GetNode and GetNodeList run the same walk and keep the result only
 * when it has their type. Results point into the tree rather than copying it, so they last only as
 * long as the nodes they came from stay unchanged.
 */
#include "base/xml/XMLNode.hpp"

#include <charconv>

#include "base/log/Log.hpp"

namespace brv {

XMLNode::XMLNode(std::string name) {
    entries_.reserve(4);  // text, name and usually an attribute or a child list
    entries_.emplace_back("_text", std::string());
    entries_.emplace_back("_name", std::move(name));
}

const XMLValue* XMLNode::Get(std::string_view key) const {
    for (const auto& [k, v] : entries_)
        if (k == key) return &v;
    return nullptr;
}

XMLValue* XMLNode::Get(std::string_view key) {
    for (auto& [k, v] : entries_)
        if (k == key) return &v;
    return nullptr;
}

// Replacing in place keeps each key unique and at its old position. Adding a key can reallocate
// the vector, so pointers from an earlier Get on this node must be fetched again.
void XMLNode::Set(std::string_view key, XMLValue value) {
    if (XMLValue* old = Get(key)) {
        *old = std::move(value);
        return;
    }
    entries_.emplace_back(std::string(key), std::move(value));
}

std::string_view XMLNode::text() const {
    const XMLValue* v = Get("_text");
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? std::string_view(*s) : std::string_view();
}

namespace {

// The list index of one path part, or nothing (logged) when it is no number or out of range.
std::optional<size_t> indexOf(std::string_view part, const XMLNodeList& list,
                              std::string_view path) {
    long long index = 0;
    const char* end = part.data() + part.size();
    auto [ptr, ec] = std::from_chars(part.data(), end, index);
    // from_chars stops at the first character it cannot use, so the ptr test is what rejects "1x";
    // "+1" and " 1" fail as well.
    if (part.empty() || ec != std::errc() || ptr != end) {
        log::error("XML path \"{}\": \"{}\" is not a list index", path, part);
        return std::nullopt;
    }
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        log::error("XML path \"{}\": index {} is outside a list of {}", path, index, list.size());
        return std::nullopt;
    }
    return static_cast<size_t>(index);
}

}  // namespace

XMLObject XMLNode::GetObject(std::string_view path) const {
    const XMLNode* node = this;
    const XMLNodeList* list = nullptr;
    bool isKey = true;
    size_t pos = 0;
    // Each turn handles one part. For "id>0>_text", "id" sets list, "0" sets node, and "_text"
    // finds a string and returns it.
    while (true) {
        size_t cut = path.find('>', pos);
        std::string_view part = path.substr(pos, cut == std::string_view::npos ? cut : cut - pos);
        if (isKey) {
            const XMLValue* value = node->Get(part);
            if (!value) return std::monostate{};
            if (const auto* s = std::get_if<std::string>(value)) return s;
            if (const auto* b = std::get_if<bool>(value)) return *b;
            // Text and truth values have returned above, so only a list is left for std::get.
            list = &std::get<XMLNodeList>(*value);
        } else {
            std::optional<size_t> index = indexOf(part, *list, path);
            if (!index) return std::monostate{};
            node = &(*list)[*index];
        }
        if (cut == std::string_view::npos) {
            // The last part decides the type: "id" ends on the list, "id>0" on the node.
            if (isKey) return list;
            return node;
        }
        pos = cut + 1;
        isKey = !isKey;
    }
}

std::optional<std::string_view> XMLNode::GetValue(std::string_view path) const {
    XMLObject o = GetObject(path);
    if (const auto* s = std::get_if<const std::string*>(&o)) return std::string_view(**s);
    return std::nullopt;
}

const XMLNode* XMLNode::GetNode(std::string_view path) const {
    XMLObject o = GetObject(path);
    const auto* n = std::get_if<const XMLNode*>(&o);
    return n ? *n : nullptr;
}

const XMLNodeList* XMLNode::GetNodeList(std::string_view path) const {
    XMLObject o = GetObject(path);
    const auto* l = std::get_if<const XMLNodeList*>(&o);
    return l ? *l : nullptr;
}

}  // namespace brv
