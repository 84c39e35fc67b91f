/*
 * Turns a fixture resource into checked rounds of position pairs and caches them by league size. A
 * request goes from the cache to the resource, then through parse, which hands each round element
 * to readRound; the first bad pairing drops the whole table. The cache entry is made before
 * reading, so a size is tried once whether or not it succeeds.
 */
#include "data/tables/league/EncounterConfProxy.hpp"

#include "base/log/Log.hpp"
#include "base/xml/XMLParser.hpp"
#include "data/tables/LazyInstance.hpp"
#include "data/tables/NumberText.hpp"
#include "engine/services/Resources.hpp"

namespace brv {
namespace {
LazyInstance<EncounterConfProxy> g_instance("EncounterConfProxy");

// The range check here is what lets readRound use the result directly as an index; both unreadable
// text and a number outside 1..teamNum come back as nothing.
std::optional<int> position(std::string_view text, int teamNum) {
    std::optional<int> value = NumberText::parseInt(text);
    if (!value || *value < 1 || *value > teamNum) return std::nullopt;
    return value;
}

// The pairings of one round element, or nothing after logging what is wrong with it.
std::optional<EncounterRound> readRound(const XMLNode& node, int teamNum, const std::string& name,
                                        size_t number) {
    EncounterRound round;
    // One slot more than there are teams, since positions count from 1 and slot 0 stays unused.
    std::vector<bool> seen(static_cast<size_t>(teamNum) + 1, false);
    for (int i = 1; i <= teamNum / 2; ++i) {
        std::string field = "t" + std::to_string(i);
        std::optional<std::string_view> text = node.GetValue(field + ">0>_text");
        if (!text) {
            log::error("{}: round {} has no pairing <{}>", name, number, field);
            return std::nullopt;
        }
        size_t sharp = text->find('#');
        std::optional<int> home, away;
        if (sharp != std::string_view::npos) {
            home = position(text->substr(0, sharp), teamNum);
            away = position(text->substr(sharp + 1), teamNum);
        }
        // The order of the tests matters: both values must be present before they are
        // dereferenced. For 4 teams, "1#4" followed by "2#4" fails on the second pairing because
        // position 4 is already taken.
        if (!home || !away || *home == *away || seen[*home] || seen[*away]) {
            log::error(
                "{}: round {} pairing <{}> \"{}\" is not two distinct new positions "
                "1..{} joined by #",
                name, number, field, *text, teamNum);
            return std::nullopt;
        }
        seen[*home] = seen[*away] = true;
        round.push_back({*home, *away});
    }
    return round;
}

}  // namespace

EncounterConfProxy& EncounterConfProxy::instance() { return g_instance.get(); }

std::optional<std::vector<EncounterRound>> EncounterConfProxy::parse(std::string_view xml,
                                                                     int teamNum,
                                                                     const std::string& name) {
    std::optional<XMLNode> root = XMLParser().Parse(xml);
    if (!root) {
        log::error("{}: not a readable table", name);
        return std::nullopt;
    }
    const XMLNodeList* nodes = root->GetNodeList("Rounds>0>R");
    // The fallback of 1 keeps a size of 0 or less from wrapping to a huge unsigned number; such
    // sizes are rejected just below anyway.
    size_t needed = teamNum > 1 ? static_cast<size_t>(teamNum - 1) : 1;
    if (teamNum < 2 || !nodes || nodes->size() < needed) {
        log::error("{}: {} rounds, a league of {} teams needs {}", name, nodes ? nodes->size() : 0,
                   teamNum, needed);
        return std::nullopt;
    }
    std::vector<EncounterRound> rounds;
    // Rounds beyond the needed number are read and kept too, so a malformed extra round also
    // rejects the table.
    for (size_t r = 0; r < nodes->size(); ++r) {
        std::optional<EncounterRound> round = readRound((*nodes)[r], teamNum, name, r + 1);
        if (!round) return std::nullopt;
        rounds.push_back(std::move(*round));
    }
    return rounds;
}

const std::vector<EncounterRound>& EncounterConfProxy::getRounds(int teamNum) {
    // Map nodes do not move, so a reference returned for one size stays valid when other sizes are
    // added later.
    auto [it, added] = cache_.try_emplace(teamNum);
    if (!added) return it->second;
    // The empty entry stays when reading fails, so a bad table is reported once.
    std::string name = kResourcePrefix + std::to_string(teamNum);
    std::optional<std::string> text = Resources::current().read(name);
    if (!text) {
        log::error("cant find {}", name);
        return it->second;
    }
    if (auto rounds = parse(*text, teamNum, name)) it->second = std::move(*rounds);
    return it->second;
}

}  // namespace brv
