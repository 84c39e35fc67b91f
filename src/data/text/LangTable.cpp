#include "data/text/LangTable.hpp"

#include <pugixml.hpp>

#include "base/log/Log.hpp"
#include "engine/services/Resources.hpp"

namespace brv {
namespace {

// All character data directly inside the element, as the configuration reader keeps it.
std::string directText(const pugi::xml_node& element) {
    std::string text;
    for (pugi::xml_node child : element.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
    return text;
}

}  // namespace

std::optional<std::vector<LangEntry>> LangTable::parse(std::string_view xml) {
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size());
    if (!result) {
        log::error("language table is damaged: {} at byte {}", result.description(), result.offset);
        return std::nullopt;
    }
    pugi::xml_node root = doc.child("Langs");
    if (!root) {
        log::error("language table has no <Langs> element");
        return std::nullopt;
    }
    std::vector<LangEntry> entries;
    size_t index = 0;
    for (pugi::xml_node lang : root.children("lang")) {
        ++index;
        if (!lang.child("id")) {
            log::error("language table entry {} has no id", index);
            continue;
        }
        LangEntry entry;
        for (pugi::xml_node field : lang.children()) {
            if (field.type() != pugi::node_element) continue;
            std::string_view name = field.name();
            if (name == "id")
                entry.key = directText(field);
            else if (!entry.texts.contains(name))  // the first element of a name counts
                entry.texts.emplace(std::string(name), directText(field));
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::optional<std::vector<LangEntry>> LangTable::load() {
    std::optional<std::string> text = Resources::current().text(kResource);
    if (!text) return std::nullopt;
    return parse(*text);
}

}  // namespace brv
