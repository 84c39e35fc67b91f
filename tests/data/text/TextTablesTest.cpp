// Commentary, news and mail texts on small tables: picking and filling, the news rules, the
// language switch, and what a damaged table gives.
#include <gtest/gtest.h>

#include <map>

#include "data/tables/FixtureResources.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "data/text/MailConfProxy.hpp"
#include "data/text/MatchLangConfProxy.hpp"
#include "data/text/NationNames.hpp"
#include "data/text/NewsLangConfig.hpp"
#include "data/text/SwitchLangCommand.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

// A commentary table with every category; "goal" holds the given lines.
std::string commentary(const std::vector<std::string>& goalLines, const std::string& other) {
    // With an empty goalLines the goal element is still written, only without a lang in it.
    std::string xml = "<MatchLang>";
    // Going through kElements keeps the table complete: a category left out is logged as an error
    // when the table is read, which one of the tests below provokes on purpose.
    for (std::string_view element : MatchLangConfProxy::kElements) {
        xml += "<" + std::string(element) + ">";
        if (element == "goal")
            for (const std::string& line : goalLines) xml += "<lang>" + line + "</lang>";
        else
            xml += "<lang>" + other + "</lang>";
        xml += "</" + std::string(element) + ">";
    }
    return xml + "</MatchLang>";
}

// The engine is declared first, so it is built before the resources and destroyed after them. A
// test sets its tables before the first instance() call that should read them.
struct TextTables : testing::Test {
    Engine engine;  // the language switch stores the choice in the settings
    test::FixtureResources res;
};

TEST_F(TextTables, CommentaryFillsTeamsAndPlayer) {
    // One goal line leaves the random pick a single outcome, so no seed is needed. #0# stands in
    // it twice to show that each occurrence is filled.
    res.set("conf/league/matchLang_en", commentary({"#0# score! #0# lead #1#, #p#."}, "x"));
    const MatchLangConfProxy& match = MatchLangConfProxy::instance();
    auto team6 = TeamsConfigProxy::instance().getTeamVOByID(6);
    auto team45 = TeamsConfigProxy::instance().getTeamVOByID(45);
    EXPECT_EQ(match.getLang(MatchLangConfProxy::GOAL, true, 6, 45, "Ann"),
              team6->name + " score! " + team6->name + " lead " + team45->name + ", Ann.");
    // Ids 0 and -1 name no team. Their marks and the empty player become nothing while the text
    // around them stays, hence the two spaces before "lead".
    EXPECT_EQ(match.getLang(MatchLangConfProxy::GOAL, false, 0, -1, ""), " score!  lead , .");
}

// England has its name in Chinese, Spain only in English, Italy no entry: the two without
// a Chinese name keep their configured one, and commentary names the team as the screens do.
TEST_F(TextTables, NationalTeamsAreNamedInTheLanguageClubsAsConfigured) {
    res.set("lang/lang", R"(<Langs>
      <lang><id>nation_10000</id><en>England</en><cn>英格兰</cn></lang>
      <lang><id>nation_10001</id><en>Spain</en></lang>
    </Langs>)");
    res.set("conf/league/matchLang_cn", commentary({"#0#对#1#"}, "x"));
    // The language is chosen before the commentary is first asked for, so that matchLang_cn is the
    // table it reads.
    LM::CURRENT_LANG(2);
    const TeamsConfigProxy& teams = TeamsConfigProxy::instance();
    const struct {
        int team;
        std::string shown;
    } cases[] = {{10000, "英格兰"},
                 {10001, teams.getTeamVOByID(10001)->name},
                 {10002, teams.getTeamVOByID(10002)->name},
                 {6, teams.getTeamVOByID(6)->name},
                 {-1, ""}};
    for (const auto& c : cases) EXPECT_EQ(NationNames::ofTeam(c.team), c.shown) << c.team;
    EXPECT_EQ(MatchLangConfProxy::instance().getLang(MatchLangConfProxy::GOAL, false, 10000, 6, ""),
              "英格兰对" + teams.getTeamVOByID(6)->name);
    // Setting the language directly is enough for the nation names: the next call answers in
    // English with no switch command or reset in between.
    LM::CURRENT_LANG(1);
    EXPECT_EQ(NationNames::ofTeam(10000), "England");
}

TEST_F(TextTables, CommentaryPicksEveryLineAndFollowsTheLanguage) {
    res.set("conf/league/matchLang_en", commentary({"a", "b", "c"}, "en"));
    res.set("conf/league/matchLang_es", commentary({"uno"}, "es"));
    // A fixed seed makes the 300 draws repeatable. Three lines should come about 100 times each,
    // so the bound of 60 leaves wide room for chance but still catches a line that is hardly
    // picked.
    Random::seed(7);
    std::map<std::string, int> seen;
    for (int i = 0; i < 300; ++i)
        ++seen[MatchLangConfProxy::instance().getLang(MatchLangConfProxy::GOAL, false, 0, 0, "")];
    EXPECT_EQ(seen.size(), 3u);
    for (auto& [line, count] : seen) EXPECT_GT(count, 60) << line;
    // Language 3 reads the es table. The proxy is fetched anew after the switch instead of through
    // a reference kept from before.
    SwitchLangCommand::excute(3);
    EXPECT_EQ(MatchLangConfProxy::instance().getLang(MatchLangConfProxy::GOAL, false, 0, 0, ""),
              "uno");
    EXPECT_EQ(
        MatchLangConfProxy::instance().getLang(MatchLangConfProxy::MATCH_END, false, 0, 0, ""),
        "es");
}

TEST_F(TextTables, ACommentaryTableWithoutACategoryIsReportedAndGivesNothing) {
    res.set("conf/league/matchLang_en", "<MatchLang><goal><lang>g</lang></goal></MatchLang>");
    // The capture has to exist before the first instance() call, because the missing category is
    // reported while the table is read, not when a line is asked for.
    test::LogCapture log;
    const MatchLangConfProxy& match = MatchLangConfProxy::instance();
    EXPECT_TRUE(log.hasError("no lines for <attack>"));
    EXPECT_EQ(match.getLang(MatchLangConfProxy::ATTACK, false, 0, 0, ""), "");
    // A number outside the categories gives the same empty text as a category without lines.
    EXPECT_EQ(match.getLang(99, false, 0, 0, ""), "");
    EXPECT_EQ(match.getLang(MatchLangConfProxy::GOAL, false, 0, 0, ""), "g");
}

// ---- news

NewsMatch match(int goals, int points, int assists = 0, int forGoals = 1, int against = 0) {
    // The order changes here: the parameters have points second so that callers can drop the rest,
    // the struct has assists second. match(0, 1) is no goal and one point with the default score
    // 1-0, and it still counts as a draw below, so the streaks go by points and not by the score.
    return {goals, assists, points, forGoals, against};
}

// The order of the list is kept, so comparing with a vector also checks the order of the
// candidates.
std::vector<int> ids(const std::vector<NewsWithPriority>& list) {
    std::vector<int> out;
    for (const NewsWithPriority& n : list) out.push_back(n.id);
    return out;
}

const char* kNews =
    "<News><lang1>Hello #p#, #age#, #0#</lang1><lang2>first #g#</lang2>"
    "<lang3>three</lang3><lang20>twenty</lang20><lang26>#ag# so far</lang26>"
    "<lang110>draw #tg0#-#tg1# in round #r#</lang110></News>";

TEST_F(TextTables, NewsOfTheFirstRoundAlternatesWithNothing) {
    res.set("conf/league/news_en", kNews);
    NewsFacts facts;
    facts.playerName = "Ann";
    facts.age = 18;
    facts.myTeam = 6;
    NewsLangConfig& news = NewsLangConfig::instance();
    std::string name = TeamsConfigProxy::instance().getTeamVOByID(6)->name;
    EXPECT_EQ(news.getEnableNews(facts), "Hello Ann, 18, " + name);
    EXPECT_EQ(news.getEnableNews(facts), std::nullopt) << "never the item shown last";
    // Finding nothing new to show clears the last item to -1. That is why the greeting can come
    // back on the next call.
    EXPECT_EQ(news.lastID(), -1);
    EXPECT_EQ(news.getEnableNews(facts), "Hello Ann, 18, " + name);
    facts.isLeague = false;
    EXPECT_EQ(news.getEnableNews(facts), std::nullopt);
    EXPECT_EQ(news.lastID(), 1) << "a cup match leaves the last item alone";
}

TEST_F(TextTables, NewsPrefersTheImportantItems) {
    res.set("conf/league/news_en", kNews);
    NewsFacts facts;
    facts.records = {match(1, 3)};
    facts.seasonGoals = 1;
    facts.round = 2;
    EXPECT_EQ(ids(NewsLangConfig::candidates(facts)), (std::vector<int>{2, 3, 20, 26}));
    // Item 2 wins over 3, 20 and 26 without a draw, so this holds before any seed is set.
    EXPECT_EQ(NewsLangConfig::instance().getEnableNews(facts), "first 1");

    facts.records = {match(0, 0), match(0, 0), match(1, 3)};
    facts.seasonGoals = 7;
    std::map<std::string, int> seen;
    Random::seed(3);
    for (int i = 0; i < 400; ++i) {
        // Item 1 is not among the candidates of facts, so all three stay open in each pass.
        // Without this call the item shown last would be left out and the draws would depend on
        // each other.
        NewsLangConfig::instance().getEnableNews(NewsFacts{});  // item 1 becomes the last one
        if (auto text = NewsLangConfig::instance().getEnableNews(facts)) ++seen[*text];
    }
    // Items 3, 20 and 26 apply, none of them important: each about a third of the time.
    EXPECT_GT(seen["three"], 40);
    EXPECT_GT(seen["twenty"], 40);
    EXPECT_GT(seen["7 so far"], 40);
}

TEST_F(TextTables, NewsStreaksCountBackFromTheLastMatch) {
    NewsFacts facts;
    // Oldest match first. Read from the back the goals are 3, 1, 2 and then 0, which ends the
    // streak at 3; the win at the front lies behind the draw and is not counted.
    facts.records = {match(1, 3), match(0, 1), match(2, 3), match(1, 3), match(3, 3)};
    EXPECT_EQ(NewsLangConfig::getGoalRounds(facts), 3);
    EXPECT_EQ(NewsLangConfig::getWinRounds(facts), 3);
    EXPECT_EQ(NewsLangConfig::getUnGoalRounds(facts), 0);
    EXPECT_EQ(NewsLangConfig::getUnWinRounds(facts), 0);
    // Two goalless draws at the end start the opposite streaks. Each stops at 2, at the match with
    // three goals and a win.
    facts.records.push_back(match(0, 1));
    facts.records.push_back(match(0, 1));
    EXPECT_EQ(NewsLangConfig::getDrawRounds(facts), 2);
    EXPECT_EQ(NewsLangConfig::getUnGoalRounds(facts), 2);
    EXPECT_EQ(NewsLangConfig::getUnWinRounds(facts), 2);
    // The candidates follow from the facts alone; this test sets no news table. Only membership is
    // checked, as other items may apply too.
    auto found = ids(NewsLangConfig::candidates(facts));
    EXPECT_NE(std::find(found.begin(), found.end(), 110), found.end());
    EXPECT_NE(std::find(found.begin(), found.end(), 116), found.end());
}

TEST_F(TextTables, NewsFillsMatchFiguresOnlyOnceThereAreMatches) {
    res.set("conf/league/news_en", kNews);
    NewsFacts facts;
    facts.round = 6;
    // The round named is the one before the current, 6 - 1 = 5. With no match to take a score
    // from, the score marks stay in the text as written.
    EXPECT_EQ(NewsLangConfig::instance().getStrByID(110, facts), "draw #tg0#-#tg1# in round 5");
    facts.records = {match(0, 1, 0, 2, 2)};
    EXPECT_EQ(NewsLangConfig::instance().getStrByID(110, facts), "draw 2-2 in round 5");
    // An id the table lacks gives no value at all, not an empty text.
    EXPECT_EQ(NewsLangConfig::instance().getStrByID(4, facts), std::nullopt);
}

TEST_F(TextTables, NewsReadsTheNewLanguageAfterASwitch) {
    res.set("conf/league/news_en", "<News><lang3>three</lang3></News>");
    res.set("conf/league/news_it", "<News><lang3>tre</lang3></News>");
    NewsFacts facts;
    EXPECT_EQ(NewsLangConfig::instance().getStrByID(3, facts), "three");
    SwitchLangCommand::excute(5);
    EXPECT_EQ(NewsLangConfig::instance().getStrByID(3, facts), "tre");
}

// ---- mails

const char* kMails =
    "<Mails>"
    "<mail><type>FREE_GEMS</type><en>A gift|Dear #p#, #c# coins from #t#</en>"
    "<es>Regalo|Hola #p#</es></mail>"
    "<mail><type>EMPTY</type><en></en></mail>"
    "<mail><type>TWO_BARS</type><en>T #t#|B #i#|rest</en></mail>"
    "<mail><type>NO_BAR</type><en>Only one part</en></mail>"
    "<mail><type>JOIN_WC_CONDITION</type><en>Call|#nation# at #level#</en></mail>"
    "</Mails>";

TEST_F(TextTables, MailsFillWhatTheyAreGiven) {
    res.set(MailConfProxy::kResource, kMails);
    test::LogCapture log;  // the small table lacks most languages
    MailConfProxy& mails = MailConfProxy::instance();
    MailDetails details;
    details.playerName = "Ann";
    EXPECT_EQ(mails.getMailTitleByType("FREE_GEMS", 0, 30, 0), "A gift");
    // The coins come from the third argument, the name from the details. Nothing given here fills
    // #t#, so it stays visible.
    EXPECT_EQ(mails.getMailStrByType("FREE_GEMS", 0, 30, 0, details),
              "Dear Ann, 30 coins from #t#");
    // A type that exists with an empty text gives "undefined" for both parts, unlike an unknown
    // type, which gives its name after "UD-".
    EXPECT_EQ(mails.getMailTitleByType("EMPTY", 0, 0, 0), "undefined");
    EXPECT_EQ(mails.getMailStrByType("EMPTY", 0, 0, 0), "undefined");
    EXPECT_EQ(mails.getMailTitleByType("TWO_BARS", 0, 0, 0), "T #t#");
    // The body is the part between the first and second bar; "rest" is dropped.
    EXPECT_EQ(mails.getMailStrByType("TWO_BARS", 0, 0, 0), "B #i#");
    details.nationName = "Italy";
    details.level = 40;
    EXPECT_EQ(mails.getMailStrByType("JOIN_WC_CONDITION", 0, 0, 0, details), "Italy at 40");
    // The name goes in before the item (unknown here, so its name is empty) and after the coins.
    details.playerName = "#i##c#";
    // Traced: the coins give "Dear #p#, 7 coins", the name then "Dear #i##c#, 7 coins", and the
    // empty item name removes #i#. The #c# that came with the name stays, since the coins were
    // already filled in.
    EXPECT_EQ(mails.getMailStrByType("FREE_GEMS", 0, 7, 999, details),
              "Dear #c#, 7 coins from #t#");
}

TEST_F(TextTables, ABrokenMailTextFallsBackSafely) {
    res.set(MailConfProxy::kResource, kMails);
    test::LogCapture log;
    MailConfProxy& mails = MailConfProxy::instance();
    // Without a bar the whole text serves as title and as body, and the error names the mail and
    // the language.
    EXPECT_EQ(mails.getMailTitleByType("NO_BAR", 0, 0, 0), "Only one part");
    EXPECT_EQ(mails.getMailStrByType("NO_BAR", 0, 0, 0), "Only one part");
    EXPECT_TRUE(log.hasError("mail NO_BAR (en) has no title|body bar"));
    EXPECT_EQ(mails.getMailTitleByType("NOPE", 0, 0, 0), "UD-NOPE");
    EXPECT_EQ(mails.getMailStrByType("NOPE", 0, 0, 0), "UD-NOPE");
    EXPECT_TRUE(log.hasError("NOPE is not found in MailConfProxy"));
    LM::CURRENT_LANG(4);  // no Portuguese in the table: English instead
    // The mails were already read in English above. The language is set directly here, so the
    // reset is what makes the proxy read them again.
    mails.reset();
    EXPECT_EQ(mails.getMailTitleByType("FREE_GEMS", 0, 0, 0), "A gift");
}

TEST_F(TextTables, MailsAreReadAgainAfterALanguageSwitch) {
    res.set(MailConfProxy::kResource, kMails);
    test::LogCapture log;
    EXPECT_EQ(MailConfProxy::instance().getMailTitleByType("FREE_GEMS", 0, 0, 0), "A gift");
    // The new table has only a Spanish text, and a different one from the first table's "Regalo".
    // "Nuevo" therefore shows that the switch read the resource again and did not just pick
    // another language from what was loaded.
    res.set(MailConfProxy::kResource,
            "<Mails><mail><type>FREE_GEMS</type><es>Nuevo|x</es></mail></Mails>");
    SwitchLangCommand::excute(3);
    EXPECT_EQ(MailConfProxy::instance().getMailTitleByType("FREE_GEMS", 0, 0, 0), "Nuevo");
}

}  // namespace
}  // namespace brv
