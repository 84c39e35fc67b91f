/*
 * Turns the shipped language XML into a list of entries, one per text. load() fetches the resource
 * and hands it to parse(), which gives up when the XML or its rows cannot be read but tolerates a
 * single bad row: one without an id is logged and dropped while the rest are kept. An empty
 * optional means the table could not be read.
 */
#include "data/text/LangTable.hpp"

#include "base/log/Log.hpp"
#include "base/xml/XMLParser.hpp"
#include "data/text/LM.hpp"
#include "engine/services/Resources.hpp"

namespace brv {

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
        // Counted before the id check, so the logged number is the row's position from 1, dropped
        // rows included.
        ++index;
        std::optional<std::string_view> key = row.GetValue("id>0>_text");
        if (!key) {
            log::error("language table entry {} has no id", index);
            continue;
        }
        // An entry whose closing tag went missing swallows the ones after it, which then show
        // as missing texts: say which.
        if (const XMLNodeList* inner = row.GetNodeList("lang"); inner && !inner->empty())
            log::error("language table entry {} is not closed: it holds {} more", *key,
                       inner->size());
        LangEntry entry{std::string(*key), {}};
        // A code that yields no value adds no map entry, so an absent key marks a missing
        // translation.
        for (std::string_view code : LM::LANG_ARR)
            if (auto text = row.GetValue(std::string(code) + ">0>_text"))
                entry.texts.emplace(std::string(code), std::string(*text));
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
