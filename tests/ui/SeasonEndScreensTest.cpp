// The end of a league season or a cup run, and the news, in the real toolkit (offscreen): the
// badges, texts, sounds and counted achievements of a title, a relegation and a cup run; the
// shared message and the share button that takes one press at a time; the cup achievements
// unlocked on closing and the scene reloaded once; the news and where it leads.
#include <QGuiApplication>
#include <QImage>

#include "OffscreenToolkit.hpp"
#include "ScreenLookup.hpp"
#include "UiTestFixture.hpp"
#include "career/cups/CupCareer.hpp"
#include "career/cups/CupFixture.hpp"
#include "career/news/LeagueNews.hpp"
#include "career/session/LeagueSession.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/career/CupStatusVO.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/text/LM.hpp"
#include "economy/gameservices/AchievementIDS.hpp"
#include "engine/core/Random.hpp"
#include "engine/services/ShareSheet.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "framework/sound/SoundManager.hpp"
#include "platform/QtTestHost.hpp"
#include "support/ExpectLog.hpp"
#include "support/HeardSounds.hpp"
#include "support/HubCareer.hpp"
#include "support/ReportedAchievements.hpp"
#include "ui/league/DifficultyBar.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/LeagueNewsView.hpp"
#include "ui/league/LeagueOrCupEndView.hpp"
#include "ui/league/MatchDayInfo.hpp"
#include "ui/widgets/overlay/Alert.hpp"

namespace brv::test {
namespace {

// Ends in a slash so that a part such as "stats/goalTxt" can be appended as it is.
constexpr const char* kPanel = "LeagueOrCupEndView/Panel/";
using Outcome = LeagueOrCupEndView::Outcome;

// The achievements share one prefix, so the tests name only the ending, as in
// key("topscorer10times").
std::string key(const char* name) { return std::string(LeagueOrCupEndView::kAchievement) + name; }

class SeasonEndScreensTest : private OffscreenToolkit, public QtWindowTest {
protected:
    // careerFile takes the engine, which is ready by then because bases are built before members.
    SeasonEndScreensTest() : careerFile(engine) {
        LM::CURRENT_LANG(1);
        // The scene only counts its loads, so a test can tell one reload from two.
        engine.defineScene("LeagueScene", [this](Engine&) { ++sceneLoads; });
        auto audio = std::make_unique<HeardSounds>();
        // The shared list is taken before the audio object moves into the engine, as the local
        // pointer is empty afterwards.
        plays = audio->plays;
        engine.setAudio(std::move(audio));
        engine.createObject("SoundManager")
            ->addComponent<SoundManager>()
            ->loadClips(engine.audio());
        reported = &ReportedAchievements::install();
    }

    static LeagueStatusVO& career() { return HubCareer::career(); }
    static std::string leagueName() {
        return LeagueConfProxy::instance().getLeagueVOByIndex(career().myLeagueIndex)->name;
    }
    // The last league week just played, with the player's goals and assists of the season.
    static void seasonPlayed(int goals, int assists) {
        RoundRecords r;
        r.myTeam = career().myTeam;
        r.opponentTeam = career().myTeam + 1;
        r.playerGoals = goals;
        r.assist = assists;
        career().records = {r};
        EncounterVO evo;
        evo.team1 = career().myTeam;
        evo.leagueIndex = career().myLeagueIndex;
        LeagueSession::instance().setEvo(evo);
    }
    // EXPECT is used because gtest's ASSERT macros need a function that returns void. Call it only
    // once the career and the session's encounter are set.
    LeagueOrCupEndView* open() {
        LeagueOrCupEndView* view = LeagueOrCupEndView::create();
        EXPECT_NE(view, nullptr);
        EXPECT_TRUE(driver->waitForFullScale("LeagueOrCupEndView/Panel"));
        driver->frames(2);
        return view;
    }
    // Counts since the fixture was built, as the list is never emptied between checks.
    int heard(const char* clip) const {
        return static_cast<int>(std::count_if(plays->begin(), plays->end(),
                                              [clip](const auto& p) { return p.clip == clip; }));
    }
    std::string text(const std::string& part) const { return textAt(engine, kPanel + part); }
    bool shown(const std::string& part) const { return shownAt(engine, kPanel + part); }
    // Screenshots prefix<width> at 9:16, 3:4 and 9:21, back at 9:16 after.
    void shootAtEachSize(const std::string& prefix) {
        for (QSize size : {QSize(kWidth, kHeight), QSize(720, 960), QSize(411, 960)}) {
            // The layout gets a few frames to follow the new size before the picture is taken.
            host->window().view().resize(size);
            driver->frames(3);
            driver->screenshot(prefix + std::to_string(size.width()));
        }
        host->window().view().resize(QSize(kWidth, kHeight));
        driver->frames(2);
    }

    HubCareer careerFile;
    std::shared_ptr<std::vector<HeardSounds::Play>> plays;
    int sceneLoads = 0;
    ReportedAchievements* reported = nullptr;
};

TEST_F(SeasonEndScreensTest, ALeagueWonAsLeadingScorerShowsBothBadgesAndCountsBoth) {
    career().myTeamStatus()->win = 40;  // first by far
    seasonPlayed(99, 7);
    LeagueOrCupEndView* view = open();
    // While a screen is up, create answers null and leaves the shown one alone.
    EXPECT_EQ(LeagueOrCupEndView::create(), nullptr) << "one at a time";
    EXPECT_TRUE(shown("badges/championObj"));
    EXPECT_TRUE(shown("badges/topScorerObj"));
    EXPECT_EQ(heard("cheerSound"), 1);
    // Winning the title and leading the scorers are counted separately, so one season adds 1 to
    // each counter.
    EXPECT_EQ(AchievementIDS::progress(key("champions10times")), 1);
    EXPECT_EQ(AchievementIDS::progress(key("topscorer10times")), 1);
    EXPECT_EQ(text("nameTxt"), leagueName());
    EXPECT_EQ(text("caption"), "Season over");
    EXPECT_EQ(text("stats/orderTxt"), "Pos: 1");
    EXPECT_EQ(text("stats/goalTxt"), "Goal: 99");
    EXPECT_EQ(text("stats/assitTxt"), "Assist: 7");
    EXPECT_TRUE(driver->expectNoVisibleText("UD-"));
    shootAtEachSize("season_end_champion_");

    // The champion's message comes before the scorer's. A second press while the picture is
    // made does nothing.
    const std::string club = MatchDayInfo::teamName(career().myTeam);
    EXPECT_EQ(LeagueOrCupEndView::shareText(LeagueOrCupEndView::outcomeOf(*view->evo)),
              LM::getText("isChampionShare", club, leagueName()));
    ASSERT_TRUE(driver->tap(std::string(kPanel) + "btns/shareBtn"));
    // The flag and the disabled button are checked before any frame runs, so both must change
    // during the tap itself.
    EXPECT_TRUE(view->sharing());
    EXPECT_FALSE(view->shareButton->interactable());
    // Called directly, which goes round the disabled button: share() itself has to turn down a
    // second request.
    view->share();
    driver->frames(3);
    EXPECT_FALSE(view->sharing());
    EXPECT_TRUE(view->shareButton->interactable());

    // The result card became the shared picture; a desktop keeps it in the pictures folder and
    // a dialog says where.
    EXPECT_EQ(engine.find("TextScreenShotFrame"), nullptr) << "the card is gone after its picture";
    const auto pictures = engine.platform().dataDir() / ShareFolder::kFolderName;
    const QImage card(QString::fromStdString((pictures / "sharedImg-1.png").string()));
    ASSERT_FALSE(card.isNull());
    EXPECT_GT(card.height(), card.width()) << "the upright card, not the whole screen";
    ASSERT_NE(Alert::instance(), nullptr);
    EXPECT_NE(textAt(engine, "Alert/Panel/Text").find(pictures.string()), std::string::npos);
    // The dialog is dismissed and given time to go before the screen below it is tapped.
    ASSERT_TRUE(driver->tap("Alert/Panel/btns/okBtn"));
    driver->frames(30);

    // Closing reloads the career scene once; a league unlocks no cup achievement.
    ASSERT_TRUE(driver->tap(std::string(kPanel) + "btns/closeBtn"));
    // A second close while the screen is already hiding. Together with the tap it must still load
    // the scene once.
    view->onClose();
    // The reload comes with the end of the hiding, so time runs a little past its duration before
    // the count is read.
    engine.runFor(LeagueOrCupEndView::kHideDuration + 0.2f);
    driver->frames(2);
    EXPECT_EQ(sceneLoads, 1);
    EXPECT_TRUE(reported->unlocked().empty());
}

TEST_F(SeasonEndScreensTest, TheEndReadsInChineseOnATallScreen) {
    LM::CURRENT_LANG(2);
    career().myTeamStatus()->win = 40;
    seasonPlayed(99, 7);
    open();
    // Resized after opening, so the screen has to lay itself out again instead of starting at this
    // size.
    host->window().view().resize(QSize(411, 960));
    driver->frames(4);
    EXPECT_TRUE(driver->expectNoVisibleText("UD-"));
    driver->screenshot("season_end_cn_411");
    host->window().view().resize(QSize(kWidth, kHeight));
}

TEST_F(SeasonEndScreensTest, ARelegationShowsNoBadgeAndSharesThePlace) {
    // One win for each rival and none for the player's club puts it last; in a league of 20 that
    // would be place 20.
    for (const auto& team : *career().teamsStatus.find(career().myLeagueIndex))
        if (team->id != career().myTeam) team->win = 1;  // every other club above
    seasonPlayed(0, 1);                                  // no goal: not among the scorers
    LeagueOrCupEndView* view = open();
    const int place = StatisticsUtil::teamOrder();
    // Checks the premise: if the club were not last, the expectations below would describe another
    // case.
    ASSERT_EQ(place,
              static_cast<int>(StatisticsUtil::getSortedTeams(career().myLeagueIndex).size()));
    EXPECT_FALSE(shown("badges/championObj"));
    EXPECT_FALSE(shown("badges/topScorerObj"));
    EXPECT_EQ(heard("cheerSound"), 0);
    // Stricter than finding nothing unlocked: not even progress may have been reported.
    EXPECT_TRUE(reported->reports.empty());
    EXPECT_EQ(text("stats/orderTxt"), "Pos: " + std::to_string(place));
    EXPECT_EQ(LeagueOrCupEndView::shareText(LeagueOrCupEndView::outcomeOf(*view->evo)),
              LM::getText("isNotChampionShare", MatchDayInfo::teamName(career().myTeam), place,
                          leagueName()));
    driver->screenshot("season_end_relegated");
}

TEST_F(SeasonEndScreensTest, ACupRunShowsItsPlacingAndGoalsInTheCup) {
    // A fixed seed makes the simulated cup run repeatable.
    Random::seed(3);
    auto cupCareer = shippedWorldCareer(0, 0);
    // The club is settled before initCup, so the cup is set up and played with the player's side
    // already chosen.
    cupCareer->myTeam = StatisticsUtil::getSortedTeamsByAbility("10052_1")[0]->id;
    CupSimulator::initCup();
    auto cup = CupSimulator::getCupStatusVO(kOneLeg16);
    ASSERT_TRUE(cup);
    playThrough(*cup);
    // Only the cup id is filled in; that is enough for the screen to show a cup run instead of a
    // league season.
    EncounterVO evo;
    evo.cupID = kOneLeg16;
    LeagueSession::instance().setEvo(evo);
    open();
    // The placing comes out of the simulation, so the expected texts and badges are worked out
    // from the finished cup and not written as fixed values.
    const int side = CupSimulator::getMyTeamByCup(*cup);
    const int placing = CupSimulator::getOrder(side, *cup);
    EXPECT_EQ(text("nameTxt"), cup->info()->name);
    EXPECT_EQ(text("caption"), "Cup over");
    EXPECT_EQ(text("stats/orderTxt"), "Pos: " + CupSimulator::getOrderName(placing));
    EXPECT_EQ(text("stats/goalTxt"), "Goal: " + std::to_string(cup->playerGoals()));
    EXPECT_EQ(shown("badges/championObj"), placing == CupSimulator::kChampion);
    EXPECT_EQ(shown("badges/topScorerObj"), CupSimulator::isTopScorer(kOneLeg16));
    EXPECT_TRUE(driver->expectNoVisibleText("UD-"));
    driver->screenshot("cup_end");
}

// Needs no window or career: shareText works on an Outcome alone, and only the language has to be
// set.
TEST(SeasonEndTexts, TheSharedMessageTakesTheChampionFirstThenTheScorer) {
    LM::CURRENT_LANG(1);
    Outcome runnerUp{.name = "Cup", .sideName = "Side", .place = 2, .leadsScorers = false};
    // Each case changes a copy of the one before. The scorer still has place 2, and the last case
    // keeps the 9 goals and 4 assists, which the champion's message must then leave out.
    Outcome scorer = runnerUp;
    scorer.leadsScorers = true;
    scorer.goals = 9;
    scorer.assists = 4;
    Outcome both = scorer;
    both.place = 1;
    both.champion = true;
    EXPECT_EQ(LeagueOrCupEndView::shareText(runnerUp),
              LM::getText("isNotChampionShare", "Side", 2, "Cup"));
    EXPECT_EQ(LeagueOrCupEndView::shareText(scorer), LM::getText("isTopScorerShare", 9, 4, "Cup"));
    EXPECT_EQ(LeagueOrCupEndView::shareText(both), LM::getText("isChampionShare", "Side", "Cup"));
}

TEST(SeasonEndTexts, CupsWonUnlockTheirAchievement) {
    struct Case {
        int cupID;
        bool national;
        int zone;
        bool champion;
        const char* unlocked;  // null: none
    };
    // The last three rows unlock nothing for different reasons: cup 8 is won but has no
    // achievement, cup 2 is not won, and id 0 is no cup.
    const Case cases[] = {
        {1, true, 0, true, "worldchampion"}, {2, true, 1, true, "eurochampion"},
        {3, true, 2, true, "copaamerica"},   {4, true, 3, true, "asiachampion"},
        {5, false, 0, true, "championcup"},  {6, false, 0, true, "unioncup"},
        {7, false, 0, true, "libertadores"}, {8, false, 0, true, nullptr},
        {2, true, 1, false, nullptr},        {0, false, 0, true, nullptr},  // a league title
    };
    for (const Case& c : cases) {
        Outcome o;
        o.cupID = c.cupID;
        o.nationalCup = c.national;
        o.cupZone = c.zone;
        o.champion = c.champion;
        auto got = LeagueOrCupEndView::cupAchievement(o);
        // No achievement and a null in the table both become an empty string, so one comparison
        // serves both kinds of row.
        EXPECT_EQ(got.value_or(""), c.unlocked ? key(c.unlocked) : "") << c.cupID;
    }
}

TEST_F(SeasonEndScreensTest, NewsShowsItsTextOrMovesStraightOn) {
    seasonPlayed(1, 0);
    // News must be available for this round, or the screen would move straight on and the checks
    // below would have nothing to read.
    ASSERT_TRUE(LeagueNews::getEnableNews(career()));
    ASSERT_NE(LeagueNewsView::create(), nullptr);
    ASSERT_TRUE(driver->waitForFullScale("LeagueNewsView/Panel"));
    // An item the table picks for this week, about this player.
    EXPECT_NE(textAt(engine, "LeagueNewsView/Panel/Text").find(career().myPlayerName),
              std::string::npos);
    EXPECT_TRUE(driver->expectNoVisibleText("UD-"));
    // At least one, since the count covers the whole test and other views may play the same clip.
    EXPECT_GE(heard("slide"), 1);
    // Looked up with shownAt, which also finds inactive elements, so a hidden bottom in round 1 is
    // told apart from a missing one.
    EXPECT_EQ(shownAt(engine, "LeagueNewsView/bottom"), career().round != 1);
    shootAtEachSize("league_news_");
    ASSERT_TRUE(driver->tap("LeagueNewsView/Panel/closeBtn"));
    // The hub is looked for only after the hiding has run its course.
    engine.runFor(LeagueNewsView::kHideDuration + 0.2f);
    driver->frames(2);
    EXPECT_EQ(engine.find("LeagueNewsView"), nullptr);
    EXPECT_EQ(engine.findObjectsOfType<LeagueMainView>().size(), 1u) << "no point waits";
    EXPECT_EQ(reported->unlocked(), std::vector<std::string>{LeagueNewsView::kFirstContact});

    // A cup match has no news: the screen says so in the log and the hub is there at once.
    LeagueMainView::instance()->gameObject().setActive(false);
    engine.destroy(&LeagueMainView::instance()->gameObject());
    driver->frames(2);
    // A fresh encounter with a cup id replaces the league match in the session, which leaves the
    // screen without news.
    EncounterVO cup;
    cup.cupID = kOneLeg16;
    LeagueSession::instance().setEvo(cup);
    LogCapture log;
    // The result is not checked, because the screen is expected to remove itself. The log, the
    // missing object and the new hub tell the outcome.
    LeagueNewsView::create();
    driver->frames(2);
    EXPECT_EQ(log.warnings, std::vector<std::string>{"NO NEWS !"});
    EXPECT_EQ(engine.find("LeagueNewsView"), nullptr);
    EXPECT_NE(LeagueMainView::instance(), nullptr);
}

using DifficultyBarTest = UiFixture;

TEST_F(DifficultyBarTest, MarksAsManyAsTheDifficulty) {
    std::vector<MemoryTemplate> marks;
    // Five marks against a difficulty of 2, so both pictures appear: the first two marks get the
    // good one and the other three the bad one.
    for (int i = 0; i < 5; ++i) marks.push_back(node("mark", {UiKind::Image}));
    ui->addTemplate("ui/test/Bar", item("Bar", marks));
    GameObject* bar = UiElement::instantiate("ui/test/Bar");
    auto* difficulty = bar->addComponent<DifficultyBar>();
    difficulty->setDifficulty(2);
    std::vector<std::string> sources;
    for (size_t i = 0; i < bar->childCount(); ++i)
        sources.push_back(bar->child(i)->getComponent<UiImage>()->source());
    // The picture names are read from the component, so changing them there does not break the
    // test.
    const std::string g = difficulty->good, b = difficulty->bad;
    EXPECT_EQ(sources, (std::vector<std::string>{g, g, b, b, b}));
}

}  // namespace
}  // namespace brv::test
