/*
 * Supplies random commentary lines for a match in the current language. setSource() fills
 * allLangs_ with one list of lines per category, once at construction and again on each language
 * switch, and getLang() draws from those lists and fills in the names. Unlike a table that is
 * dropped and read later, this one is reread inside the switch signal, so LM must already report
 * the new language when the signal fires.
 */
#include "data/text/MatchLangConfProxy.hpp"

#include "base/log/Log.hpp"
#include "base/xml/XMLParser.hpp"
#include "data/tables/LazyInstance.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "data/text/NationNames.hpp"
#include "data/text/SwitchLangCommand.hpp"
#include "data/text/TextFill.hpp"
#include "engine/core/Random.hpp"
#include "engine/services/Resources.hpp"

namespace brv {
namespace {
LazyInstance<MatchLangConfProxy> g_instance("MatchLangConfProxy");

// An id of 0 or less means no team and gives an empty name silently; a positive id that no team
// has is logged as well.
std::string teamName(int id) {
    if (id <= 0) return {};
    TeamsConfigProxy::TeamPtr team = TeamsConfigProxy::instance().getTeamVOByID(id);
    if (!team) log::error("commentary names unknown team {}", id);
    return team ? NationNames::ofTeam(*team) : std::string();
}
}  // namespace

MatchLangConfProxy& MatchLangConfProxy::instance() { return g_instance.get(); }

MatchLangConfProxy::MatchLangConfProxy() {
    SwitchLangCommand::tablesReload().connect([](int) {
        if (g_instance.exists()) g_instance.get().setSource();
    });
    setSource();
}

void MatchLangConfProxy::setSource() {
    // Cleared before the read, so a failed switch leaves every category empty instead of keeping
    // lines of the previous language.
    for (std::vector<std::string>& lines : allLangs_) lines.clear();
    std::string name = kResourcePrefix + LM::currentLangName();
    std::optional<std::string> text = Resources::current().text(name);
    if (!text) return;
    std::optional<XMLNode> root = XMLParser().Parse(*text);
    if (!root) {
        log::error("{}: not a readable table", name);
        return;
    }
    for (int type = 0; type < kCategoryCount; ++type) {
        // Category 17, for example, reads "MatchLang>0>preShotForCornor>0>lang", so the spellings
        // in kElements have to match the table's elements exactly.
        std::string path = "MatchLang>0>" + std::string(kElements[type]) + ">0>lang";
        if (const XMLNodeList* nodes = root->GetNodeList(path))
            for (const XMLNode& node : *nodes) allLangs_[type].emplace_back(node.text());
        if (allLangs_[type].empty()) log::error("{}: no lines for <{}>", name, kElements[type]);
    }
}

std::string MatchLangConfProxy::getLang(int type, bool /*isPlayerTrigger*/, int attackTeam,
                                        int defenceTeam, std::string_view playerName) const {
    if (type < 0 || type >= kCategoryCount || allLangs_[type].empty()) {
        log::error("no commentary line of category {}", type);
        return {};
    }
    const std::vector<std::string>& lines = allLangs_[type];
    // The line is copied, so filling it leaves the table as it was. The index must stay below
    // size(), which relies on Random::range leaving out its upper bound.
    std::string line = lines[static_cast<size_t>(Random::range(0, static_cast<int>(lines.size())))];
    replaceAll(line, "#0#", teamName(attackTeam));
    replaceAll(line, "#1#", teamName(defenceTeam));
    // Filled last, so a "#0#" or "#1#" inside the player's name is not replaced by a team.
    replaceAll(line, "#p#", playerName);
    return line;
}

}  // namespace brv
