/*
 * Chooses one news line after a league match and fills in its figures. getEnableNews() has
 * candidates() test every entry of items() against a Ctx derived from the facts, removes the id
 * shown last, narrows the rest by priority and draws one at random. getStrByID() then fetches the
 * text with that id from the current language's table, which root() parses once and keeps. The
 * only state carried between requests is that table and lastID_, so the same facts can give
 * different news on the next call.
 */
#include "data/text/NewsLangConfig.hpp"

#include <algorithm>
#include <functional>
#include <type_traits>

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
LazyInstance<NewsLangConfig> g_instance("NewsLangConfig");

constexpr int kWin = 3;
constexpr int kDraw = 1;
constexpr int kLoss = 0;

// The figures the conditions read, worked out once per request.
struct Ctx {
    // Each streak counts back from the latest match. Results of win, draw, draw, loss give u = 3,
    // but w = 0 and d = 0, because the loss ends both at once.
    int f, w, h, u, d;  // goal, win, goalless, winless and draw streaks
    // In order: the team's league position, the player's place among the assisters, the number of
    // matches played, the league week, the player's season goals and the goal difference of the
    // last match. r is the week still to be played, so it is not the same figure as n.
    int o, ao, n, r, S, gd, difficulty;
    bool top, topTeam, inDegrade;
    NewsMatch L;  // the last match; only read when n > 0
    // Points into the NewsFacts given to contextOf(), so a Ctx must not outlive those facts.
    const std::vector<NewsMatch>* records;

    int goals() const { return L.playerGoals; }
    int assists() const { return L.playerAssists; }
    bool won() const { return L.points == kWin; }
    bool drawn() const { return L.points == kDraw; }
    bool lost() const { return L.points == kLoss; }
    // The match k places before the last one (k = 1: the one before it).
    const NewsMatch& before(int k) const { return (*records)[records->size() - 1 - k]; }
};

// One piece of news. id is also the number in the table's element name, high lets it push out the
// ordinary ones, and holds decides whether it fits the facts.
struct Item {
    int id;
    bool high;
    std::function<bool(const Ctx&)> holds;
};

// The conditions are independent and several usually hold together. A first match won 2:0 with one
// goal and no assist by the player meets 2, 3, 20 and 26; 2 has high priority, so it is the one
// shown unless it was also the last news. Streaks tested with == fit only at that exact length,
// those with >= for as long as the streak lasts. A new entry needs an id of its own and a matching
// element in each language's table.
const std::vector<Item>& items() {
    static const std::vector<Item> kItems = {
        {1, true, [](const Ctx& c) { return c.n == 0; }},
        {2, true, [](const Ctx& c) { return c.n == 1 && c.won() && c.goals() >= 1; }},
        {3, false, [](const Ctx& c) { return c.won() && c.goals() >= 1; }},
        {4, false, [](const Ctx& c) { return c.goals() >= 4; }},
        {5, false, [](const Ctx& c) { return c.goals() == 3; }},
        {6, false, [](const Ctx& c) { return c.f == 3; }},
        {7, false, [](const Ctx& c) { return c.f == 5; }},
        {8, false, [](const Ctx& c) { return c.f == 8; }},
        {9, false, [](const Ctx& c) { return c.f >= 2 && c.goals() >= 1 && c.n >= 5 && c.S >= 5; }},
        {10, false,
         [](const Ctx& c) {
             // Compared as floats so that the half counts: week 6 needs 9 goals, and week 7 needs
             // 10.5, which means 11.
             return c.f >= 2 && c.r > 5 &&
                    static_cast<float>(c.S) >= 1.5f * static_cast<float>(c.r);
         }},
        {11, false, [](const Ctx& c) { return c.f >= 2 && c.r >= 10 && c.S >= c.r; }},
        {12, false, [](const Ctx& c) { return c.won() && c.goals() >= 4; }},
        {13, false, [](const Ctx& c) { return c.o <= 1 && c.goals() >= 1 && c.r >= 8; }},
        {14, false, [](const Ctx& c) { return c.w >= 3 && c.goals() >= 1 && c.r >= 8; }},
        {15, false, [](const Ctx& c) { return c.gd >= 3 && c.goals() >= 1 && c.r >= 4; }},
        {16, false, [](const Ctx& c) { return c.w == 2 && c.goals() >= 1; }},
        {17, false, [](const Ctx& c) { return c.w == 3 && c.goals() >= 1; }},
        {18, false, [](const Ctx& c) { return c.w == 4 && c.goals() >= 1; }},
        {19, false,
         [](const Ctx& c) {
             // The player scored now after two matches without a goal. n >= 6 is tested first, so
             // both earlier records exist when they are read.
             return c.goals() >= 1 && c.n >= 6 && c.before(1).playerGoals == 0 &&
                    c.before(2).playerGoals == 0;
         }},
        {20, false, [](const Ctx& c) { return c.won() && c.goals() >= 1; }},
        {21, false, [](const Ctx& c) { return c.w >= 6; }},
        {22, false, [](const Ctx& c) { return c.f >= 9; }},
        {23, false, [](const Ctx& c) { return c.top && c.n >= 8 && c.goals() >= 1; }},
        {24, false, [](const Ctx& c) { return c.top && c.n >= 8 && c.goals() == 0; }},
        {25, false,
         [](const Ctx& c) {
             // Points are never negative, so a sum of 0 means that both matches before this win
             // were lost; a single draw would make it 1.
             return c.n >= 4 && c.won() && c.before(1).points + c.before(2).points == 0;
         }},
        {26, false, [](const Ctx& c) { return c.goals() >= 1 && c.won(); }},
        {27, false, [](const Ctx& c) { return c.topTeam && !c.top && c.n >= 5 && c.goals() >= 1; }},
        {28, false, [](const Ctx& c) { return c.topTeam && c.n >= 9 && c.goals() >= 1; }},
        {29, false, [](const Ctx& c) { return c.goals() >= 1 && c.assists() >= 1 && c.won(); }},
        {100, true, [](const Ctx& c) { return c.n == 1 && c.won() && c.goals() == 0; }},
        {101, true, [](const Ctx& c) { return c.n == 1 && !c.won() && c.goals() >= 1; }},
        {102, false, [](const Ctx& c) { return !c.won() && c.goals() >= 1; }},
        {103, false, [](const Ctx& c) { return !c.won() && c.goals() == 0 && c.n >= 2; }},
        {104, false,
         [](const Ctx& c) { return c.h == 2 && c.r >= 3 && c.assists() == 0 && !c.won(); }},
        {105, false, [](const Ctx& c) { return c.h == 3 && c.assists() == 0 && !c.won(); }},
        {106, false, [](const Ctx& c) { return c.h == 4 && c.assists() == 0 && !c.won(); }},
        {107, false, [](const Ctx& c) { return c.u == 2 && c.o != 1; }},
        {108, false, [](const Ctx& c) { return c.u == 3 && c.o != 1; }},
        {109, false, [](const Ctx& c) { return c.u == 4 && c.o != 1; }},
        {110, false, [](const Ctx& c) { return c.drawn(); }},
        {111, false, [](const Ctx& c) { return c.gd <= -3; }},
        {112, false, [](const Ctx& c) { return c.won() && c.goals() == 0 && c.h <= 1; }},
        {113, false, [](const Ctx& c) { return c.n >= 8 && c.lost() && c.o >= 6; }},
        {114, false, [](const Ctx& c) { return c.o >= 6 && c.u >= 5; }},
        {115, false, [](const Ctx& c) { return c.h >= 6; }},
        {116, false, [](const Ctx& c) { return c.d >= 2; }},
        {117, false,
         [](const Ctx& c) { return c.n == 1 && c.lost() && c.goals() == 0 && c.assists() <= 1; }},
        {118, false,
         [](const Ctx& c) { return c.drawn() && c.L.myTeamGoals == 0 && c.gd >= -2 && c.n >= 2; }},
        {119, false, [](const Ctx& c) { return c.n >= 8 && c.lost() && c.inDegrade; }},
        {120, false,
         [](const Ctx& c) { return c.difficulty <= 4 && c.n >= 10 && c.o >= 6 && !c.won(); }},
        {122, false,
         [](const Ctx& c) { return c.n >= 2 && c.won() && c.goals() == 0 && c.assists() >= 1; }},
        {123, false,
         [](const Ctx& c) { return c.n >= 2 && !c.won() && c.goals() == 0 && c.assists() >= 1; }},
        {124, false,
         [](const Ctx& c) {
             // The lower bound keeps out an assistOrder of 0, the value the facts start with.
             return c.n >= 8 && c.goals() == 0 && c.ao >= 1 && c.ao <= 3 && c.assists() >= 1;
         }},
        {125, false, [](const Ctx& c) { return !c.lost() && c.goals() <= 2 && c.assists() >= 3; }},
    };
    return kItems;
}

// Walks from the newest record backwards and stops at the first one that fails, so only an
// unbroken run up to the last match counts. Player goals of 1, 0, 2, 1 from oldest to newest give
// a scoring streak of 2. No records give 0, because the end is checked before holds is called.
int trailing(const NewsFacts& facts, const std::function<bool(const NewsMatch&)>& holds) {
    int count = 0;
    for (auto it = facts.records.rbegin(); it != facts.records.rend() && holds(*it); ++it) ++count;
    return count;
}

Ctx contextOf(const NewsFacts& facts) {
    Ctx c{};
    c.f = NewsLangConfig::getGoalRounds(facts);
    c.w = NewsLangConfig::getWinRounds(facts);
    c.h = NewsLangConfig::getUnGoalRounds(facts);
    c.u = NewsLangConfig::getUnWinRounds(facts);
    c.d = NewsLangConfig::getDrawRounds(facts);
    c.o = facts.teamOrder;
    c.ao = facts.assistOrder;
    c.top = facts.isTopScorer;
    c.topTeam = facts.isTopScorerInTeam;
    c.inDegrade = facts.isInDegrade;
    c.n = static_cast<int>(facts.records.size());
    // Without a match L keeps its default of 0 points, which lost() would read as a defeat;
    // candidates() therefore skips everything but item 1 in that case.
    if (c.n > 0) c.L = facts.records.back();
    c.gd = c.n > 0 ? c.L.myTeamGoals - c.L.opponentGoals : 0;
    c.r = facts.round;
    c.S = facts.seasonGoals;
    c.difficulty = facts.difficulty;
    c.records = &facts.records;
    return c;
}

// Gives an empty name both for an id of 0 or less, such as the opponent before the first match,
// and for an id no team has.
std::string teamName(int id) {
    TeamsConfigProxy::TeamPtr team =
        id > 0 ? TeamsConfigProxy::instance().getTeamVOByID(id) : nullptr;
    return team ? NationNames::ofTeam(*team) : std::string();
}

}  // namespace

const std::vector<int>& NewsLangConfig::allIDs() {
    // Derived from items() on the first call, so the ids cannot drift from the list of conditions
    // and keep its order.
    static const std::vector<int> kIds = [] {
        std::vector<int> ids;
        for (const Item& item : items()) ids.push_back(item.id);
        return ids;
    }();
    return kIds;
}

NewsLangConfig& NewsLangConfig::instance() { return g_instance.get(); }

NewsLangConfig::NewsLangConfig() {
    SwitchLangCommand::tablesReload().connect([](int) {
        if (g_instance.exists()) g_instance.get().reset();
    });
}

int NewsLangConfig::getGoalRounds(const NewsFacts& facts) {
    return trailing(facts, [](const NewsMatch& m) { return m.playerGoals >= 1; });
}
int NewsLangConfig::getWinRounds(const NewsFacts& facts) {
    return trailing(facts, [](const NewsMatch& m) { return m.points == kWin; });
}
int NewsLangConfig::getUnGoalRounds(const NewsFacts& facts) {
    return trailing(facts, [](const NewsMatch& m) { return m.playerGoals == 0; });
}
int NewsLangConfig::getUnWinRounds(const NewsFacts& facts) {
    return trailing(facts, [](const NewsMatch& m) { return m.points != kWin; });
}
int NewsLangConfig::getDrawRounds(const NewsFacts& facts) {
    return trailing(facts, [](const NewsMatch& m) { return m.points == kDraw; });
}

// Gives every item that fits, in list order, without regard to what was shown before; lastID_ and
// the priorities are applied by getEnableNews().
std::vector<NewsWithPriority> NewsLangConfig::candidates(const NewsFacts& facts) {
    Ctx c = contextOf(facts);
    std::vector<NewsWithPriority> found;
    for (const Item& item : items()) {
        // Every item but the first speaks of the last match.
        if (c.n == 0 && item.id != 1) continue;
        if (item.holds(c)) found.push_back({item.id, item.high});
    }
    return found;
}

std::optional<std::string> NewsLangConfig::getEnableNews(const NewsFacts& facts) {
    // Returns before lastID_ is touched, so a match outside the league does not affect which news
    // counts as a repeat.
    if (!facts.isLeague) return std::nullopt;
    std::vector<NewsWithPriority> found = candidates(facts);
    // Done before the priority step. If the only high-priority item was just shown, the ordinary
    // ones get their turn; the other way round they would be dropped first and nothing would be
    // left.
    std::erase_if(found, [this](const NewsWithPriority& n) { return n.id == lastID_; });
    if (found.empty()) {
        // Forgetting the last id lets it come back on the next call. Before the first match only
        // item 1 fits, so repeated calls give the news, then nothing, then the news again.
        lastID_ = -1;
        return std::nullopt;
    }
    // A single high-priority item removes all ordinary ones, and the draw is then among the
    // high-priority items alone.
    if (std::any_of(found.begin(), found.end(), [](auto& n) { return n.highPriority; }))
        std::erase_if(found, [](const NewsWithPriority& n) { return !n.highPriority; });
    // The id is stored before its text is looked up, so an item whose text is missing gives no
    // news but still counts as the last one.
    lastID_ = found[static_cast<size_t>(Random::range(0, static_cast<int>(found.size())))].id;
    return getStrByID(lastID_, facts);
}

// Reads the table at most once: root_ holds a parsed table, and rootFailed_ remembers a failure so
// that it is not tried and logged on every request. Both must be cleared before another language
// can be read. The pointer leads into root_ and is valid only as long as that table is kept.
const XMLNode* NewsLangConfig::root() {
    if (root_ || rootFailed_) return root_ ? &*root_ : nullptr;
    std::string name = kResourcePrefix + LM::currentLangName();
    if (std::optional<std::string> text = Resources::current().text(name)) {
        root_ = XMLParser().Parse(*text);
        if (!root_) log::error("{}: not a readable table", name);
    }
    rootFailed_ = !root_;
    return root_ ? &*root_ : nullptr;
}

// Needs nothing from getEnableNews(), as the streaks are worked out again from the facts. The id
// becomes part of the path, so 100 reads "News>0>lang100>0>_text"; an id without a text gives no
// value.
std::optional<std::string> NewsLangConfig::getStrByID(int id, const NewsFacts& facts) {
    const XMLNode* table = root();
    std::optional<std::string_view> found =
        table ? table->GetValue("News>0>lang" + std::to_string(id) + ">0>_text") : std::nullopt;
    if (!found) return std::nullopt;
    std::string text(*found);
    // Takes numbers and strings alike. The choice has to be made at compile time, since
    // std::to_string does not compile for a string. The keys include both "#" signs, so "#g#" does
    // not match inside "#ag#".
    auto put = [&text](std::string_view key, auto value) {
        if constexpr (std::is_arithmetic_v<decltype(value)>)
            replaceAll(text, key, std::to_string(value));
        else
            replaceAll(text, key, value);
    };
    // Before the first match there is no last record to read, and these placeholders stay in the
    // text as they are.
    if (!facts.records.empty()) {
        const NewsMatch& last = facts.records.back();
        put("#g#", last.playerGoals);
        put("#ag#", facts.seasonGoals);
        put("#tg0#", last.myTeamGoals);
        put("#tg1#", last.opponentGoals);
        put("#a#", last.playerAssists);
        put("#ao#", facts.assistOrder);
    }
    put("#0#", teamName(facts.myTeam));
    put("#1#", teamName(facts.opponentTeam));
    put("#p#", facts.playerName);
    put("#age#", facts.age);
    // round is the week to be played next, so the one just played is one less: 8 in the facts
    // shows as 7.
    put("#r#", facts.round - 1);
    put("#cw#", getWinRounds(facts));
    put("#cg#", getGoalRounds(facts));
    put("#ucw#", getUnWinRounds(facts));
    put("#ucg#", getUnGoalRounds(facts));
    put("#cd#", getDrawRounds(facts));
    put("#o#", facts.teamOrder);
    return text;
}

}  // namespace brv
