#include "data/text/LangTable.hpp"

#include "base/log/Log.hpp"
#include "data/text/LM.hpp"
#include "engine/services/Resources.hpp"

// Tables are read with the game's own configuration reader (the build defines
// BRV_HAVE_XMLPARSER when the base layer has it); pugixml stands in otherwise, with the same
// result for every shipped table, whose texts use no entities.
#if BRV_HAVE_XMLPARSER
#include "base/xml/XMLParser.hpp"
#else
#include <pugixml.hpp>
#endif

namespace brv {

#if BRV_HAVE_XMLPARSER

std::optional<std::vector<LangEntry>> LangTable::parse(std::string_view xml) {
    std::optional<XMLNode> root = XMLParser().Parse(xml);
    if (!root) {
        log::error("language table is damaged");
        return std::nullopt;
    }
    const XMLNodeList* rows = root->GetNodeList("Langs>0>lang");
    if (!rows) {
        log::error("language table has no <Langs> rows");
        return std::nullopt;
    }
    std::vector<LangEntry> entries;
    size_t index = 0;
    for (const XMLNode& row : *rows) {
        ++index;
        std::optional<std::string_view> key = row.GetValue("id>0>_text");
        if (!key) {
            log::error("language table entry {} has no id", index);
            continue;
        }
        LangEntry entry{std::string(*key), {}};
        for (std::string_view code : LM::LANG_ARR)
            if (auto text = row.GetValue(std::string(code) + ">0>_text"))
                entry.texts.emplace(std::string(code), std::string(*text));
        entries.push_back(std::move(entry));
    }
    return entries;
}

#else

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
    pugi::xml_node root = result ? doc.child("Langs") : pugi::xml_node();
    if (!result) {
        log::error("language table is damaged: {} at byte {}", result.description(), result.offset);
        return std::nullopt;
    }
    if (!root) {
        log::error("language table has no <Langs> rows");
        return std::nullopt;
    }
    std::vector<LangEntry> entries;
    size_t index = 0;
    for (pugi::xml_node row : root.children("lang")) {
        ++index;
        if (!row.child("id")) {
            log::error("language table entry {} has no id", index);
            continue;
        }
        LangEntry entry{directText(row.child("id")), {}};
        for (std::string_view code : LM::LANG_ARR)
            if (pugi::xml_node text = row.child(std::string(code).c_str()))
                entry.texts.emplace(std::string(code), directText(text));
        entries.push_back(std::move(entry));
    }
    return entries;
}

#endif

std::optional<std::vector<LangEntry>> LangTable::load() {
    std::optional<std::string> text = Resources::current().text(kResource);
    if (!text) return std::nullopt;
    return parse(*text);
}

}  // namespace brv
