// The career history in the real toolkit (offscreen): one page per stored season and one for the
// season being played (none after retirement), opened on the latest; each page's statistics,
// honours and cups as its record has them; the tabs, the honour card, and closing.
#include <QGuiApplication>
#include <cmath>
#include <limits>

#include "OffscreenToolkit.hpp"
#include "ScreenLookup.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/cups/InitTeamsForCup.hpp"
#include "data/career/CupStatusVO.hpp"
#include "data/save/CookieForHistory.hpp"
#include "data/tables/league/CupVO.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/text/LM.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "framework/sound/SoundManager.hpp"
#include "platform/QtTestHost.hpp"
#include "support/HeardSounds.hpp"
#include "support/HubCareer.hpp"
#include "ui/league/AchievementIntroView.hpp"
#include "ui/league/LeagueHistoryRender.hpp"
#include "ui/league/LeagueHistoryView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/MoreView.hpp"
#include "ui/widgets/list/ViewFlipper.hpp"

namespace brv::test {
namespace {

// Builds a career with two stored seasons of known results, opens the history view on it and reads
// the pages back through the object tree. The fixture's constructor stores a title season and a
// quiet one and sets the running season to 3, so a test starts from three pages unless it changes
// the history or retires the player. The helpers find pages, statistic rows and honour sprites by
// path, so a renamed object in the template shows up here. Expected texts follow from the numbers
// in titleSeason() and quietSeason(); change them together.
constexpr const char* kPages = "LeagueHistoryView/Panel/pages/content";
constexpr int kWonCup = 8;  // a club cup of the shipped tables

// One round as the history stores it: 3 points for a win, 1 for a draw, 0 for a defeat. The player
// misses one shot in each match, so a season has a perfect shooting rate only if its misses are
// cleared afterwards.
RoundRecords match(int mine, int theirs, int goals = 0) {
    RoundRecords r;
    r.myTeamGoals = mine;
    r.opponentGoals = theirs;
    r.points = mine > theirs ? 3 : mine == theirs ? 1 : 0;
    r.playerGoals = goals;
    r.playerMiss = 1;
    return r;
}

class HistoryScreensTest : private OffscreenToolkit, public QtWindowTest {
protected:
    // The order matters: careerFile must be in place before career() is read, and rounds must be
    // known before titleSeason() runs, because that season gets one record per round. With rounds
    // still 0 its record list would be empty and the indexing below would run past it.
    HistoryScreensTest() : careerFile(engine) {
        LM::CURRENT_LANG(1);
        rounds =
            LeagueConfProxy::instance().getLeagueVOByIndex(career().myLeagueIndex)->totalRounds;
        CookieForHistory::setHistory(career().saveSlotID, {titleSeason(), quietSeason()});
        // Follows the stored seasons 1 and 2, so the running season gets the third page.
        career().season = 3;
    }

    static LeagueStatusVO& career() { return HubCareer::career(); }

    // A whole top-division season won with the golden boot, a hat-trick, a deciding goal, five
    // free kicks of eight goals, every target of the contract met and the only cup won.
    // A stored season of the career's club and league, with its final place and ranks.
    static HistroyVO storedSeason(int season, int place, int points, int scorer, int assister) {
        HistroyVO h;
        h.season = season;
        // Season 1 is 2026 and season 2 is 2027; the page title shows this year.
        h.year = 2025 + season;
        h.team = career().myTeam;
        h.leagueIndex = career().myLeagueIndex;
        h.teamOrder = place;
        // Points are given by the caller and not summed from the rounds, so they need not agree
        // with the results.
        h.points = points;
        h.scorerOrder = scorer;
        h.assistOrder = assister;
        return h;
    }
    // Needs a league of at least 15 rounds, since records up to index 14 are changed.
    HistroyVO titleSeason() const {
        HistroyVO h = storedSeason(1, 1, 80, 1, 3);
        h.finishContract = true;
        h.roundRecords.assign(static_cast<size_t>(rounds), match(2, 0));
        // Replaces one 2:0 by a 5:0 with three goals by the player: the biggest win, the most
        // goals in a match and the one hat-trick.
        h.roundRecords[3] = match(5, 0, 3);
        h.roundRecords[3].keyGoals = 1;
        // Five more rounds with one goal each, all from free kicks. With the hat-trick that makes
        // 3 + 5 = 8 goals.
        for (size_t i = 10; i < 15; ++i) {
            h.roundRecords[i].playerGoals = 1;
            h.roundRecords[i].freeKickGoal = 1;
        }
        for (auto& r : h.roundRecords) r.playerMiss = 0;  // eight goals from eight shots
        CupHistoryVO cup;
        cup.cupID = kWonCup;
        cup.team = career().myTeam;
        cup.order = CupSimulator::kChampion;
        cup.playerGoals = 4;
        cup.goalOrder = 2;
        // A rank below 1 means unranked and is shown as N/A.
        cup.assistOrder = -1;
        h.cupRecords.push_back(cup);
        return h;
    }
    // Half a season, mid-table, no free kick and no cup, beaten 0:4 once.
    static HistroyVO quietSeason() {
        // Scorer rank -1 and assist rank 0 cover both values that read as N/A.
        HistroyVO h = storedSeason(2, 7, 20, -1, 0);
        // One draw, one defeat and one win. The single goal against three misses gives 1 of 4
        // shots, 25 %.
        h.roundRecords = {match(1, 1), match(0, 4), match(2, 1, 1)};
        h.roundRecords[2].passSucess = 3;
        h.roundRecords[2].passFail = 5;  // 37.5 % of passes: 38 %
        return h;
    }

    LeagueHistoryView* openHistory() {
        LeagueHistoryView* view = LeagueHistoryView::create();
        EXPECT_NE(view, nullptr);
        // Filled, and the pages slid in, drawn frame by frame as the window lays them out.
        driver->frames(static_cast<int>((LeagueHistoryView::kBuildTime + 1.5f) * 60));
        return view;
    }
    // Collects the active pages in the order of the seasons, oldest first. Inactive children are
    // left out, and a missing content object gives an empty list.
    std::vector<LeagueHistoryRender*> pages() const {
        std::vector<LeagueHistoryRender*> out;
        GameObject* content = engine.find(kPages);
        for (size_t i = 0; content && i < content->childCount(); ++i)
            if (auto* page = content->child(i)->getComponent<LeagueHistoryRender>())
                if (content->child(i)->activeSelf()) out.push_back(page);
        return out;
    }
    // A wrong path gives "(missing)" instead of a null access, so the comparison fails with a
    // readable text.
    static std::string text(const LeagueHistoryRender& page, std::string_view path) {
        GameObject* o = page.gameObject().find(path);
        auto* label = o ? o->getComponent<UiText>() : nullptr;
        return label ? label->text() : std::string("(missing)");
    }
    static std::vector<std::string> lines(const LeagueHistoryRender& page) {
        std::vector<std::string> out;
        GameObject* list = page.gameObject().find("Panel/infoList");
        // The list also holds a title, so children not named "row" are skipped and index 0 is the
        // first statistic.
        for (size_t i = 0; list && i < list->childCount(); ++i)
            if (list->child(i)->name() == "row")
                out.push_back(list->child(i)->find("Text")->getComponent<UiText>()->text());
        return out;
    }
    // Slots are numbered from 1 but the result from 0: slot a5 is entry 4. An honour counts as
    // earned when its icon is the active one, and the plate behind it has to agree.
    static std::vector<bool> honourSprites(const LeagueHistoryRender& page) {
        std::vector<bool> earned;
        for (int n = 1; n <= LeagueHistoryRender::kHonours; ++n) {
            std::string slot = "Panel/honors/a" + std::to_string(n);
            std::string icon =
                page.gameObject().find(slot + "/Icon")->getComponent<UiImage>()->source();
            std::string plate =
                page.gameObject().find(slot + "/plate")->getComponent<UiImage>()->source();
            bool active = icon.ends_with(std::to_string(n) + "_active");
            EXPECT_EQ(active, plate == LeagueHistoryRender::activeSprite) << slot;
            earned.push_back(active);
        }
        return earned;
    }

    HubCareer careerFile;
    int rounds = 0;
};

TEST_F(HistoryScreensTest, OnePagePerSeasonOpenedOnTheRunningOneWithTheCareerTotals) {
    LeagueHistoryView* view = openHistory();
    ASSERT_EQ(pages().size(), 3u);
    // Pages count from 0, so 2 is the third and last one, the running season.
    EXPECT_EQ(view->pager()->currentRenderDex(), 2);
    auto* scroll = engine.find("LeagueHistoryView/Panel/pages")->getComponent<UiScrollView>();
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 1.0f) << "the last page is in view";
    EXPECT_FALSE(shownAt(engine, "LeagueHistoryView/mask/loading"));
    EXPECT_FLOAT_EQ(
        engine.find("LeagueHistoryView/Panel/pages/emptyTxt")->getComponent<UiElement>()->alpha(),
        0.0f);
    // The league title and the cup of the first season; its golden boot.
    EXPECT_EQ(textAt(engine, "LeagueHistoryView/Panel/totalInfo/downInfo/cupInfo/text"), "x2");
    EXPECT_EQ(textAt(engine, "LeagueHistoryView/Panel/totalInfo/downInfo/scorerInfo/text"), "x1");
    for (auto* page : pages()) EXPECT_TRUE(page->infoShown());
    EXPECT_EQ(text(*pages()[0], "Panel/honors/honoursCaption"), "Honours");
    driver->screenshot("history_running_season");

    // A quick swipe to the right by touch turns back one season.
    glm::vec2 at = scroll->element().screenCentre();
    EXPECT_TRUE(driver->drag(at, at + glm::vec2(200, 0), 8, Pointer::Touch));
    driver->frames(60);
    EXPECT_EQ(view->pager()->currentRenderDex(), 1);
    // With three pages the middle one sits at 1 / (3 - 1) = 0.5 of the scroll range.
    EXPECT_NEAR(scroll->normalizedPosition().x, 0.5f, 0.01f);

    // A retired player's history ends with his last stored season.
    engine.destroy(&view->gameObject());
    // Lets the destroyed view leave before another opens, because pages() finds its objects by
    // path and two views would share it.
    driver->frames(2);
    career().retired = true;
    view = openHistory();
    ASSERT_EQ(pages().size(), 2u);
    EXPECT_EQ(view->pager()->currentRenderDex(), 1);
    // The last page is now season 2, and 2025 + 2 gives the year in its title.
    EXPECT_TRUE(text(*pages()[1], "Panel/infoList/title/Text").ends_with("    2027"));
}

TEST_F(HistoryScreensTest, AHistoryWithoutSeasonsSaysWhy) {
    // Both steps are needed for an empty history: this drops the two stored seasons, and
    // retirement drops the page of the running one.
    CookieForHistory::setHistory(career().saveSlotID, {});
    career().retired = true;
    openHistory();
    EXPECT_TRUE(pages().empty());
    auto* empty = engine.find("LeagueHistoryView/Panel/pages/emptyTxt")->getComponent<UiElement>();
    EXPECT_FLOAT_EQ(empty->alpha(), 1.0f);
    EXPECT_EQ(textAt(engine, "LeagueHistoryView/Panel/pages/emptyTxt"), LM::getText("noHistory"));
}

TEST_F(HistoryScreensTest, EachPageShowsItsSeasonsStatisticsAndHonours) {
    // This year's cup, with the club in it, is still to be played.
    auto cup = std::make_shared<CupStatusVO>();
    cup->cupID = kWonCup;
    // Fills the cup to its full size with consecutive team ids, beginning with the player's own
    // club.
    for (int i = 0; i < cup->info()->maxTeams; ++i) {
        auto record = std::make_shared<TeamStatusVO>();
        record->id = career().myTeam + i;
        record->cupID = kWonCup;
        cup->teamsStatus.push_back(record);
    }
    InitTeamsForCup::setTeamGroupForGroupStage(*cup, false);
    career().cupStatus.push_back(cup);
    // Checks the setup: if the club's cups already counted as ended, the honours below would not
    // be tested against a running cup.
    ASSERT_FALSE(CupSimulator::isAllMyCupEnd());
    openHistory();
    auto shown = pages();
    // The pages are indexed from here on, so a wrong count stops the test.
    ASSERT_EQ(shown.size(), 3u);
    const std::string all = std::to_string(rounds);

    std::vector<std::string> title = lines(*shown[0]);
    ASSERT_EQ(title.size(), 13u);
    EXPECT_EQ(title[0], "Finished 1 · 80 points · " + all + "/" + all + " matches");
    EXPECT_EQ(title[1], "Won / drawn / lost: " + all + "/0/0");
    // A season without a defeat shows 0:0 as its heaviest one.
    EXPECT_EQ(title[4], "Biggest win 5:0 · heaviest defeat 0:0");
    EXPECT_EQ(title[8], "Free kicks scored 5 · missed 0 · 100% scored");
    EXPECT_EQ(title[9], "Most goals in a match 3 · hat-tricks 1");
    // No dribble at all: the only honour missed. Player of the year stays with the stored
    // season while this year's cups are still running.
    EXPECT_EQ(honourSprites(*shown[0]),
              (std::vector<bool>{true, true, true, true, false, true, true, true, true}));

    std::vector<std::string> quiet = lines(*shown[1]);
    EXPECT_EQ(quiet[0], "Finished 7 · 20 points · 3/" + all + " matches");
    EXPECT_EQ(quiet[1], "Won / drawn / lost: 1/1/1");
    EXPECT_EQ(quiet[4], "Biggest win 2:1 · heaviest defeat 0:4");
    // One goal in three matches is 0.33, shown as 0.3.
    EXPECT_EQ(quiet[5], "Goals 1 · scorer rank N/A · 0.3 a match · 25% of shots scored");
    EXPECT_EQ(quiet[6], "Assists 0 · assist rank N/A · 0.0 a match");
    // No free kick was taken, so the rate would be 0 of 0; it reads 0%.
    EXPECT_EQ(quiet[8], "Free kicks scored 0 · missed 0 · 0% scored");
    EXPECT_EQ(quiet[11], "Passes completed 3 · failed 5 · 38% success");
    EXPECT_EQ(honourSprites(*shown[1]), std::vector<bool>(9, false));

    // The running season, a few rounds in with every shot scored: no title, dribble or
    // shooting honour before its last round.
    career().records = {match(3, 0, 3), match(1, 0, 1)};
    // Four goals and no miss make a perfect rate, so the shooting honour is held back by the
    // unfinished season and not by the numbers.
    for (auto& r : career().records) r.playerMiss = 0;
    // Worked out afresh from the seasons, so it sees the records just set, unlike the page already
    // on screen.
    auto running = LeagueHistoryRender::honours(LeagueHistoryView::seasons().back(), true);
    // Entries 0, 4 and 6 are the title, dribble and shooting honours; entry 5 is the hat-trick.
    EXPECT_FALSE(running[0] || running[4] || running[6]);
    EXPECT_TRUE(running[5]) << "a hat-trick counts at once";
    // This page was filled before the records were set, so it still counts no round played.
    EXPECT_TRUE(lines(*shown[2])[0].ends_with(" · 0/" + all + " matches"));
}

TEST_F(HistoryScreensTest, TabsCupsAndTheHonourCard) {
    auto audio = std::make_unique<HeardSounds>();
    // Taken before the audio object is moved into the engine; the test reads the recorded sounds
    // through it afterwards.
    auto plays = audio->plays;
    engine.setAudio(std::move(audio));
    // Comes after setAudio, because the clips are loaded into the audio the engine holds at that
    // moment.
    engine.createObject("SoundManager")->addComponent<SoundManager>()->loadClips(engine.audio());
    LeagueHistoryView* view = openHistory();
    auto shown = pages();
    // The view opens on the latest season, so the test turns to the first page before tapping its
    // tabs; the half second lets the turn finish.
    view->pager()->setCurrentRenderDex(0);
    engine.runFor(0.5f);
    driver->frames(2);
    // Counts anew from the recorded sounds at each call, so the checks below see running totals:
    // 0, then 1, then 2.
    auto tabSounds = [&] {
        return std::count_if(plays->begin(), plays->end(),
                             [](const auto& p) { return p.clip == "tab"; });
    };
    EXPECT_EQ(tabSounds(), 0) << "the first selection of a page is silent";

    ASSERT_TRUE(driver->tap(
        shown[0]->gameObject().find("Panel/top/btn2")->getComponent<UiElement>()->gameObject()));
    driver->frames(2);
    // Buttons count from 1 and tabs from 0, so btn2 selects tab 1, the cups.
    EXPECT_EQ(shown[0]->tab(), 1);
    EXPECT_EQ(tabSounds(), 1);
    EXPECT_FALSE(shown[0]->gameObject().find("Panel/infoList")->activeSelf());
    GameObject* cups = shown[0]->gameObject().find("Panel/cups/content");
    // One row for the single cup record of the title season; its texts come from the order, goals
    // and ranks set there.
    ASSERT_EQ(cups->childCount(), 1u);
    const GameObject& row = *cups->child(0);
    EXPECT_EQ(row.find("orderTxt")->getComponent<UiText>()->text(), "Rank: Champion");
    EXPECT_EQ(row.find("goalTxt")->getComponent<UiText>()->text(), "Goal: 4");
    EXPECT_EQ(row.find("goalOrderTxt")->getComponent<UiText>()->text(), "Rank: 2");
    EXPECT_EQ(row.find("assistOrderTxt")->getComponent<UiText>()->text(), "Rank: N/A");
    EXPECT_FLOAT_EQ(shown[0]->gameObject().find("Panel/noCup")->getComponent<UiElement>()->alpha(),
                    0.0f);
    driver->screenshot("history_cups");
    shown[0]->switchTab(0);
    // Switching by a call sounds like a tap does, once the first silent selection is over.
    EXPECT_EQ(tabSounds(), 2);

    // The quiet season played no cup: its tab says so.
    shown[1]->switchTab(1);
    EXPECT_FLOAT_EQ(shown[1]->gameObject().find("Panel/noCup")->getComponent<UiElement>()->alpha(),
                    1.0f);

    // An honour's card says whether the season earned it.
    for (auto [page, honour, label] :
         {std::tuple{0, 9, "Earned"}, std::tuple{1, 9, "Not earned yet"}}) {
        // The quiet season's page was left on its cups tab above, so it is brought back to the
        // statistics first.
        shown[static_cast<size_t>(page)]->switchTab(0);
        // Honours are numbered from 1 here: 9 is the contract honour, entry 8 in the lists of
        // honourSprites(). The title season met its contract and the quiet one did not.
        shown[static_cast<size_t>(page)]->onClickAchievement(honour);
        // The panel grows as it opens; its texts are read and its button tapped once it has full
        // size.
        ASSERT_TRUE(driver->waitForFullScale("AchievementIntroView/Panel"));
        EXPECT_EQ(textAt(engine, "AchievementIntroView/Panel/closeBtn/Text"), label);
        EXPECT_EQ(textAt(engine, "AchievementIntroView/Panel/nameTxt"), "Contract kept");
        for (QSize size : {QSize(kWidth, kHeight), QSize(720, 960), QSize(411, 960)}) {
            // The pictures at three window sizes are taken for the earned card; the other card
            // skips them.
            if (page != 0) break;
            host->window().view().resize(size);
            driver->frames(3);
            driver->screenshot("history_honour_card_" + std::to_string(size.width()));
        }
        // Back to the usual size, with frames to lay it out, before the close button is tapped.
        host->window().view().resize(QSize(kWidth, kHeight));
        driver->frames(2);
        ASSERT_TRUE(driver->tap("AchievementIntroView/Panel/closeBtn"));
        // Gives the card time to close, so that the next round of the loop does not find the old
        // one by the same path.
        engine.runFor(1.0f);
        driver->frames(2);
        EXPECT_EQ(engine.find("AchievementIntroView"), nullptr);
    }
}

TEST_F(HistoryScreensTest, ClosingFoldsThePagesAndLeadsBackOnce) {
    // Created directly, because openHistory() would wait until the pages are built.
    LeagueHistoryView* view = LeagueHistoryView::create();
    driver->frames(2);
    view->close();  // while the pages are still being built
    // A second close while the first is under way must not open a second menu; the count at the
    // end checks it.
    view->close();
    // hideDuration is read before the engine runs, while the view still exists.
    engine.runFor(view->hideDuration + 0.2f);
    driver->frames(2);
    EXPECT_EQ(engine.find("LeagueHistoryView"), nullptr);
    // Back to the more menu that opened it, once.
    EXPECT_EQ(engine.findObjectsOfType<MoreView>().size(), 1u);
}

TEST_F(HistoryScreensTest, ThePagesReadInChineseOnWideAndTallScreens) {
    // Set before the view opens, so its texts are filled in this language.
    LM::CURRENT_LANG(2);
    LeagueHistoryView* view = openHistory();
    view->pager()->setCurrentRenderDex(0);
    for (QSize size : {QSize(720, 960), QSize(411, 960)}) {
        host->window().view().resize(size);
        driver->frames(4);
        EXPECT_TRUE(driver->expectNoVisibleText("UD-"));
        driver->screenshot("history_cn_" + std::to_string(size.width()));
    }
    // Gives the window back the size the other tests of this fixture use.
    host->window().view().resize(QSize(kWidth, kHeight));
}

// Runs without the fixture, as both functions under test are static and need no screen.
TEST(HistoryTexts, PlacesAndPercentages) {
    EXPECT_EQ(LeagueHistoryRender::placeText(0), "N/A");
    EXPECT_EQ(LeagueHistoryRender::placeText(-1), "N/A");
    EXPECT_EQ(LeagueHistoryRender::placeText(3), "3");
    // Not-a-number is what 0 / 0 gives, a season without attempts, and it reads 0%. The two halves
    // round to the even neighbour: 12.5 goes down to 12 and 37.5 up to 38, so plain rounding up
    // would fail the first.
    const std::pair<float, const char*> cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), "0%"},
        {0.0f, "0%"},
        {0.125f, "12%"},  // halves to even
        {0.375f, "38%"},
        {0.6f, "60%"},
        {1.0f, "100%"},
    };
    for (auto [ratio, shown] : cases) EXPECT_EQ(LeagueHistoryRender::percentText(ratio), shown);
}

}  // namespace
}  // namespace brv::test
