// The shipped configuration tables, each read by its own loader. The first byte picks the
// table; the rest stands in for that table's resource while the other tables stay as shipped,
// so a loader that consults another table sees the real one.
#include <array>
#include <string>

#include "data/tables/items/BoostConfProxy.hpp"
#include "data/tables/items/CoinsItemProxy.hpp"
#include "data/tables/items/GemsItemProxy.hpp"
#include "data/tables/items/ItemConfProxy.hpp"
#include "data/tables/items/OtherItemConProxy.hpp"
#include "data/tables/items/PackItemConProxy.hpp"
#include "data/tables/items/ShoesConfProxy.hpp"
#include "data/tables/league/CupConfProxy.hpp"
#include "data/tables/league/EncounterConfProxy.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/NationConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LangTable.hpp"
#include "data/text/MailConfProxy.hpp"
#include "data/text/MatchLangConfProxy.hpp"
#include "data/text/NewsLangConfig.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/visual/KitBook.hpp"
#include "support/FuzzSupport.hpp"

namespace {

using namespace brv;

// The shipped resources, except that while `replaced` is set every path starting with it reads
// `text`.
class OneTableReplaced final : public Resources {
public:
    // A path prefix, so one value can cover a family of files such as those starting with
    // "conf/league/encounters_". Empty means that nothing is replaced.
    std::string replaced;
    std::string text;

    std::optional<std::string> read(const std::string& path,
                                    const std::vector<std::string>& extensions) const override {
        // Every string starts with the empty string, so without the first test an idle replacement
        // would catch every path. The requested extensions play no part in a replaced read.
        if (!replaced.empty() && path.starts_with(replaced)) return text;
        return shipped_.read(path, extensions);
    }

private:
    FolderResources shipped_{BRV_ASSETS_DIR};
};

// Does not own the object, whose ownership goes to Resources in setUp. Being non-null also marks
// the setup as done.
OneTableReplaced* g_resources = nullptr;

// Fixed facts for the news templates: six identical past matches, and the same team ids and player
// name that the match lines are given.
NewsFacts someNews() {
    NewsFacts facts;
    facts.records.resize(6, NewsMatch{1, 1, 3, 2, 1});
    facts.round = 7;
    facts.myTeam = 101;
    facts.opponentTeam = 102;
    facts.playerName = "Ana";
    return facts;
}

// Each loader is made afresh from the replaced text; the tables it consults stay the shipped
// ones that setUp loaded.
struct Table {
    const char* resource;
    // Rows whose function ignores the argument get the text through Resources, when their loader
    // reads its path. The others hand it straight to a parser.
    void (*read)(std::string_view text);
};

// The position of a row is what the first input byte selects, so inserting or reordering rows
// changes which table a stored input reaches. The array size must match the number of rows, since
// a missing one would leave a null function to call.
const std::array<Table, 17> kTables{{
    {"conf/league/boost", [](auto) { (void)BoostConfProxy().getItemVOByID(1); }},
    {"conf/league/coins", [](auto) { (void)CoinsItemProxy().getCoinVOByID(1); }},
    {"conf/league/gems", [](auto) { (void)GemsItemProxy().productIDS(); }},
    {"conf/league/other_items",
     [](auto) { (void)OtherItemConProxy().getItemByProductID("noads"); }},
    {"conf/league/pack_items", [](auto) { (void)PackItemConProxy().getItemByProductID("pack"); }},
    {"conf/league/shoes", [](auto) { (void)ShoesConfProxy().itemList(); }},
    {"conf/league/cups", [](auto) { (void)CupConfProxy().getCupByLeague("10000_1"); }},
    {"conf/league/leagues", [](auto) { (void)LeagueConfProxy().checkIsAnyError(); }},
    {"conf/league/nations", [](auto) { (void)NationConfProxy().getNationByID(1); }},
    {"conf/league/teams",
     [](auto) {
         TeamsConfigProxy teams;
         (void)teams.getInitTeamsInLeague("10000_1");
         (void)teams.getNationalTeam(10000);
     }},
    {"conf/league/encounters_",
     [](std::string_view text) {
         // The same text is parsed once for each league size, so a single input meets all five
         // team counts.
         for (int teams : {2, 4, 16, 18, 20}) (void)EncounterConfProxy::parse(text, teams, "fuzz");
     }},
    {"lang/lang", [](std::string_view text) { (void)LangTable::parse(text); }},
    {"conf/league/mails",
     [](auto) {
         MailConfProxy mails;
         (void)mails.getMailTitleByType("CLUB_NEW_JOIN", 101, 5, 1);
         (void)mails.getMailStrByType("CLUB_NEW_JOIN", 101, 5, 1);
     }},
    {"conf/league/matchLang_",
     [](auto) {
         MatchLangConfProxy lines;
         // Only categories that got lines from the replaced text are asked for one.
         for (int type = 0; type < MatchLangConfProxy::kCategoryCount; ++type)
             if (!lines.allLangs()[type].empty()) (void)lines.getLang(type, true, 101, 102, "Ana");
     }},
    {"conf/league/news_",
     [](auto) {
         NewsLangConfig news;
         const NewsFacts facts = someNews();
         // Every known id is asked for, whatever the replaced text contains, before the choice of
         // enabled news is tried on the same facts.
         for (int id : NewsLangConfig::allIDs()) (void)news.getStrByID(id, facts);
         (void)news.getEnableNews(facts);
     }},
    {"conf/leveldata",
     [](std::string_view text) {
         LevelManager levels;
         levels.setSource(text);
         // The cap of 200 bounds the work for one input, however many levels the source reports.
         // With none reported the loop is skipped, and the first page is still requested.
         for (int level = 1; level <= levels.maxLevels() && level <= 200; ++level)
             (void)levels.getDataByLevel(level);
         (void)levels.getDataByPage(1);
     }},
    {"conf/kits", [](std::string_view text) { (void)KitBook(std::string(text)).kitIds(); }},
}};

// Runs its body once per process, though every input calls it. The replacing resources must be
// installed first and the shared loaders filled next, while `replaced` is still empty; a shared
// loader first used during a replaced read could keep fuzzed rows for later inputs.
void setUp() {
    if (g_resources) return;
    fuzz::engine();
    auto resources = std::make_unique<OneTableReplaced>();
    // The pointer is taken before the move, which leaves the local unique_ptr empty.
    g_resources = resources.get();
    Resources::install(std::move(resources));
    // The shared loaders, from the shipped tables, before any text is replaced.
    (void)ItemConfProxy::instance().getItemVOByID(1);
    (void)TeamsConfigProxy::instance().getTeamVOByID(101);
    (void)LeagueConfProxy::instance().checkIsAnyError();
    (void)NationConfProxy::instance().getNationByID(1);
    (void)CupConfProxy::instance().getCupByLeague("10000_1");
    (void)OtherItemConProxy::instance().getItemByProductID("noads");
    (void)PackItemConProxy::instance().getItemByProductID("pack");
    (void)CoinsItemProxy::instance().getCoinVOByID(1);
    (void)GemsItemProxy::instance().productIDS();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    setUp();
    // The modulo maps any byte to a row: 10 and 27 both pick the encounters table, as 27 % 17 is
    // 10.
    const Table& table = kTables[data[0] % kTables.size()];
    std::string_view text = fuzz::textOf(data + 1, size - 1);
    g_resources->replaced = table.resource;
    // An input of one byte leaves this empty, so the table is then present but blank rather than
    // absent.
    g_resources->text = std::string(text);
    table.read(text);
    // Ends the replacement, so that reads after this input see the shipped tables again. The old
    // text may stay, as it is returned only while a prefix is set.
    g_resources->replaced.clear();
    return 0;
}
