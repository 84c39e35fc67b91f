/*
 * Turns gallery records into the table's tagged JSON and back, and makes a record of a ReplayItem.
 * Numbers travel as text, so converting between the two forms rounds nothing.
 */
#include "replay/cloud/TableItems.hpp"

#include <fmt/format.h>

namespace brv {

using nlohmann::json;

json TableItems::toJson(const CloudAttributes& attributes) {
    json item = json::object();
    // The doubled braces build an object with one member, so a like of 5 becomes {"N": "5"};
    // single braces would give an array of two strings.
    for (const auto& [name, value] : attributes)
        item[name] = {{value.kind == CloudAttribute::Kind::Number ? "N" : "S", value.text}};
    return item;
}

CloudAttributes TableItems::fromJson(const json& item) {
    CloudAttributes out;
    if (!item.is_object()) return out;
    for (const auto& [name, value] : item.items()) {
        if (!value.is_object()) continue;
        // A value must be text under either tag: {"N": 5} is skipped, not converted.
        if (value.contains("S") && value["S"].is_string())
            out[name] = {CloudAttribute::Kind::String, value["S"].get<std::string>()};
        else if (value.contains("N") && value["N"].is_string())
            out[name] = {CloudAttribute::Kind::Number, value["N"].get<std::string>()};
    }
    return out;
}

CloudAttributes TableItems::ofRecord(const ReplayItem& item) {
    using Kind = CloudAttribute::Kind;
    // These four are written even when empty or zero. The time's text reads back as the same
    // double.
    CloudAttributes record{{"mainKey", {Kind::String, item.mainKey}},
                           {"id", {Kind::String, item.id}},
                           {"time", {Kind::Number, fmt::format("{}", item.time)}},
                           {"like", {Kind::Number, std::to_string(item.like)}}};
    const std::pair<const char*, const std::string*> texts[] = {{"title", &item.title},
                                                                {"url", &item.url},
                                                                {"owner", &item.owner},
                                                                {"ownerIcon", &item.ownerIcon}};
    for (const auto& [name, text] : texts)
        if (!text->empty()) record[name] = {Kind::String, *text};
    return record;
}

}  // namespace brv
