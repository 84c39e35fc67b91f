/*
 * Fills two maps once, in the constructor, and answers lookups from them afterwards. Each kit, the
 * built-in keeper's first and then those of the JSON table, goes through add, which stores its
 * colours by id and its materials by path together. Kits that cannot be read are dropped one by
 * one, so a bad one does not cost the others. Nothing changes the maps after construction, so
 * pointers handed out by kit stay good as long as the book lives.
 */
#include "kick/visual/KitBook.hpp"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "base/log/Log.hpp"
#include "engine/services/Resources.hpp"

namespace brv {
namespace {

// The goalkeeper's own colours: lime with black, so he never matches either side.
KitColors keeperKit() {
    return {KitBook::kKeeperKit,   "sleeves",
            parseColor("#B6F23A"), parseColor("#1B1F24"),
            parseColor("#1B1F24"), parseColor("#B6F23A")};
}

Material solid(glm::vec4 color) {
    Material m;
    m.color = color;
    m.roughness = 0.85f;
    return m;
}

glm::vec4 sleeveColor(const KitColors& k) {
    return k.pattern == "sleeves" || k.pattern == "quarters" ? k.second : k.shirt;
}

// A text field of a kit, the fallback when it is absent, nothing when it is not a text.
std::optional<std::string> textField(const nlohmann::json& kit, const char* name,
                                     const char* fallback) {
    auto it = kit.find(name);
    // An absent field and a wrong one must stay apart: only the second returns nothing, which
    // makes readKit refuse the whole kit.
    if (it == kit.end()) return fallback;
    if (!it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// One kit of the table, or nothing when its id is not a whole number or a field is not a text.
std::optional<KitColors> readKit(const nlohmann::json& kit) {
    const nlohmann::json& id = kit.at("id");
    // The id is checked at 64 bits before the cast to int; 4294967297 would otherwise be cut down
    // to 1 and overwrite that kit.
    if (!id.is_number_integer() || id.get<int64_t>() < std::numeric_limits<int>::min() ||
        id.get<int64_t>() > std::numeric_limits<int>::max())
        return std::nullopt;
    std::optional<std::string> fields[] = {
        textField(kit, "pattern", "plain"), textField(kit, "shirt", "#FFFFFF"),
        textField(kit, "second", "#FFFFFF"), textField(kit, "shorts", "#FFFFFF"),
        textField(kit, "socks", "#FFFFFF")};
    // A text that is not a colour, such as "red", passes here: parseColor turns it white and the
    // kit is kept.
    for (const auto& field : fields)
        if (!field) return std::nullopt;
    return KitColors{static_cast<int>(id.get<int64_t>()),
                     *fields[0],
                     parseColor(*fields[1]),
                     parseColor(*fields[2]),
                     parseColor(*fields[3]),
                     parseColor(*fields[4])};
}

}  // namespace

glm::vec4 parseColor(const std::string& hex) {
    if (hex.size() != 7 || hex[0] != '#' ||
        hex.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        log::error("kits: colour {} is not #RRGGBB", hex);
        return glm::vec4(1.0f);
    }
    // Channel i starts at character 1 + 2i, so in "#B6F23A" channel 1 reads "F2", 242, giving
    // about 0.95. The check above guarantees hex digits, without which stoi could throw.
    auto channel = [&](int i) { return std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16) / 255.f; };
    return {channel(0), channel(1), channel(2), 1.0f};
}

// The add method spells these same names out by hand, so a name changed here must change there
// too.
const std::vector<std::string>& KitBook::materialNames() {
    static const std::vector<std::string> names = {"head",         "body",  "upArm",  "downArmLeft",
                                                   "downArmRight", "upLeg", "downLeg"};
    return names;
}

const KitBook& KitBook::shared() {
    static const KitBook book(Resources::current().text("conf/kits").value_or(""));
    return book;
}

KitBook::KitBook(const std::string& table) {
    // The fallback and the keeper's kit go in before the parse, so they exist even when the early
    // return is taken.
    materials_[kFallback] = {solid(glm::vec4(1.0f)), true};
    add(keeperKit());
    auto json = nlohmann::json::parse(table, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        log::error("kits: the kit table is missing or not JSON");
        return;
    }
    for (const char* group : {"club", "national"}) {
        for (const auto& k : json.value(group, nlohmann::json::array())) {
            if (!k.is_object() || !k.contains("id")) continue;
            if (std::optional<KitColors> kit = readKit(k))
                add(*kit);
            else
                log::error("kits: a {} kit has an id or a colour of the wrong kind; left out",
                           group);
        }
    }
}

void KitBook::add(const KitColors& k) {
    // A repeated id replaces the earlier colours and all of that kit's materials; national kits
    // are read after club ones, so they win.
    kits_[k.id] = k;
    std::string dir = "clothes/" + std::to_string(k.id) + "/";
    Material shirt = solid(glm::vec4(1.0f));
    shirt.texture = dir + "body";  // the pattern, drawn by the kit generator
    // Only the keeper's forearms are cloth; other kits leave them bare, to be tinted like the
    // head.
    bool longSleeves = k.id == kKeeperKit;
    ClothMaterial arm = longSleeves ? ClothMaterial{solid(k.shirt), false}
                                    : ClothMaterial{solid(glm::vec4(1.0f)), true};
    materials_[dir + "head"] = {solid(glm::vec4(1.0f)), true};
    materials_[dir + "body"] = {shirt, false};
    materials_[dir + "upArm"] = {solid(sleeveColor(k)), false};
    materials_[dir + "downArmLeft"] = arm;
    materials_[dir + "downArmRight"] = arm;
    materials_[dir + "upLeg"] = {solid(k.shorts), false};
    materials_[dir + "downLeg"] = {solid(k.socks), false};
}

std::optional<ClothMaterial> KitBook::find(const std::string& path) const {
    auto it = materials_.find(path);
    // An unknown path gives nothing rather than the fallback; a caller wanting that looks up
    // kFallback itself.
    if (it == materials_.end()) return std::nullopt;
    return it->second;
}

const KitColors* KitBook::kit(int id) const {
    auto it = kits_.find(id);
    return it == kits_.end() ? nullptr : &it->second;
}

std::vector<int> KitBook::kitIds() const {
    std::vector<int> ids;
    for (const auto& [id, k] : kits_) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace brv
