// The competition screen and its boards on their shipped templates (offscreen) over the shipped
// world: the marks of a league table, which competition and tab the screen opens on, how tabs
// and competitions switch, and the knockout bracket of every cup format as a season fills it.
#include <gtest/gtest.h>

#include "OffscreenToolkit.hpp"
#include "career/cups/CupCareer.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/save/Cookie.hpp"
#include "data/tables/league/CupConfProxy.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "platform/QtTestHost.hpp"
#include "support/HubCareer.hpp"
#include "ui/cup/CupGroupRender.hpp"
#include "ui/cup/CupGroupStageView.hpp"
#include "ui/cup/KnockoutRender.hpp"
#include "ui/cup/KnockoutView.hpp"
#include "ui/league/LeagueAndCupInfoView.hpp"
#include "ui/league/LeagueLeaderBoardRender.hpp"
#include "ui/league/LeagueLeaderboardView.hpp"
#include "ui/league/TeamInfoView.hpp"
#include "ui/pickers/ChooseCupOrLeagueView.hpp"

namespace brv::test {
namespace {

constexpr int kSettle = 70;             // frames: boards built, rows drawn, pickers zoomed
constexpr int kCompetitionSwitch = 75;  // frames: the old board leaves, the new one comes
constexpr int kStrongEnglishClub = 4;   // plays the two-leg club cup
constexpr int kEngland = 10000;

using Marks = LeagueLeaderBoardRender::Marks;

// ---- the marks of a table row -------------------------------------------------------------

struct MarkCase {
    const char* league;
    int place;  // 1-based
    int round;
    Marks marks;
};

TEST(LeagueTableMarks, PromotionRelegationAndCupPlacesFollowTheLeagueAndTheWeek) {
    Engine engine;
    HubCareer career(engine);
    const MarkCase cases[] = {
        {"10000_1", 1, 1, {}},                   // week 1: nothing is marked yet
        {"10000_1", 20, 1, {}},                  //
        {"10000_1", 1, 10, {false, false, 5}},   // top division: no promotion, the big cup
        {"10000_1", 5, 10, {false, false, 5}},   //
        {"10000_1", 6, 10, {false, false, 6}},   // the federation cup's places
        {"10000_1", 10, 10, {false, false, 6}},  //
        {"10000_1", 11, 10, {}},                 //
        {"10000_1", 18, 10, {false, true, 0}},   // three go down
        {"10000_1", 17, 10, {}},                 //
        {"10000_2", 1, 10, {true, false, 0}},    // three go up, no cup below the top
        {"10000_2", 3, 10, {true, false, 0}},    //
        {"10000_2", 4, 10, {}},                  //
        {"10000_2", 20, 10, {false, true, 0}},   //
        {"10000_3", 1, 10, {true, false, 0}},    //
        {"10000_3", 20, 10, {}},                 // bottom division: nobody goes down
        {"10034_1", 1, 10, {false, false, 7}},   // the southern clubs' cup
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(std::string(c.league) + " place " + std::to_string(c.place) + " week " +
                     std::to_string(c.round));
        TeamStatusList table = StatisticsUtil::getSortedTeams(c.league);
        ASSERT_GE(static_cast<int>(table.size()), c.place);
        int team = table[static_cast<size_t>(c.place - 1)]->id;
        EXPECT_EQ(LeagueLeaderBoardRender::marksOf(team, table, c.round), c.marks);
    }
    LeagueLeaderBoardRender row;
    EXPECT_EQ(row.cupIcon(7), row.libCupIcon);
    EXPECT_EQ(row.cupIcon(6), row.unionCupIcon);
    EXPECT_EQ(row.cupIcon(5), row.championCupIcon);
    EXPECT_EQ(row.cupIcon(8), row.championCupIcon);
    // The played column stops at the league's rounds while longer seasons go on.
    EXPECT_EQ(LeagueLeaderBoardRender::played("10000_1", 1), 0);
    EXPECT_EQ(LeagueLeaderBoardRender::played("10000_1", 12), 11);
    EXPECT_EQ(LeagueLeaderBoardRender::played("10000_1", 46), 38);
}

// ---- which competition the screen opens on ------------------------------------------------

TEST(CompetitionScreenOpening, ThisWeeksCupMatchChoosesTheCupAndItsStage) {
    Engine engine;
    Random::seed(7);
    auto vo = shippedWorldCareer(kStrongEnglishClub, kEngland);
    CupSimulator::initCup();
    auto cup = CupSimulator::getCupStatusVO(5);
    ASSERT_TRUE(cup && CupSimulator::isTeamJoinedCup(kStrongEnglishClub, *cup));
    const CupVO& info = *cup->info();

    vo->round = 1;  // a league week
    EXPECT_EQ(LeagueAndCupInfoView::opening(*vo),
              (LeagueAndCupInfoView::Shown{vo->myLeagueIndex, 0, LeagueAndCupInfoView::kTableTab}));
    vo->round = info.roundsArr[0];  // the first group match
    EXPECT_EQ(LeagueAndCupInfoView::opening(*vo),
              (LeagueAndCupInfoView::Shown{"", 5, LeagueAndCupInfoView::kTableTab}));

    for (int r = 0; r < info.totalRoundsInGroupStage(); ++r) playRound(*cup);
    vo->round = info.roundsArr[static_cast<size_t>(cup->round - 1)];
    vo->myTeam = cup->knokoutTeams16.front().team;  // a side still in the cup
    vo->myLeagueIndex = WorldSimulator::getTeamLeagueIndex(vo->myTeam);
    EXPECT_EQ(LeagueAndCupInfoView::opening(*vo),
              (LeagueAndCupInfoView::Shown{"", 5, LeagueAndCupInfoView::kKnockoutTab}));
    EXPECT_EQ(LeagueAndCupInfoView::tabFor(true, LeagueAndCupInfoView::kKnockoutTab),
              LeagueAndCupInfoView::kTableTab);
    EXPECT_EQ(LeagueAndCupInfoView::tabFor(false, LeagueAndCupInfoView::kKnockoutTab),
              LeagueAndCupInfoView::kKnockoutTab);
}

// ---- the screen on its templates ----------------------------------------------------------

class CompetitionScreenTest : private OffscreenToolkit, public QtWindowTest {
protected:
    CompetitionScreenTest() : careerFile(engine) { LM::CURRENT_LANG(1); }

    LeagueAndCupInfoView* openScreen() {
        LeagueAndCupInfoView* view = LeagueAndCupInfoView::create();
        driver->frames(kSettle);
        return view;
    }
    bool tabShown(int tab) const {
        static const char* names[] = {"table", "knockout", "schedule", "scorer", "assist"};
        GameObject* btn =
            engine.find(std::string("LeagueAndCupInfoView/Panel/top/btns/") + names[tab]);
        return btn && btn->activeInHierarchy();
    }
    template <class Board>
    Board* board(const LeagueAndCupInfoView& view) const {
        return dynamic_cast<Board*>(view.currentView());
    }
    // Chooses a competition in the picker the switch button opens.
    void choose(LeagueAndCupInfoView& view, const std::string& league, int cup) {
        view.onSwichLeague();
        driver->frames(kSettle);
        auto pickers = engine.findObjectsOfType<ChooseCupOrLeagueView>();
        ASSERT_EQ(pickers.size(), 1u);
        if (league.empty()) {
            pickers.front()->onSelectCup(cup);
        } else {
            pickers.front()->onSelectLeague(league);
        }
        driver->frames(kCompetitionSwitch);
    }

    HubCareer careerFile;
};

TEST_F(CompetitionScreenTest, TabsSwitchOnceAndTheCompetitionSwitchKeepsTheTabItCan) {
    ASSERT_TRUE(careerFile.started());
    LeagueAndCupInfoView* view = openScreen();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(LeagueAndCupInfoView::create(), nullptr) << "one at a time";
    const LeagueStatusVO& vo = HubCareer::career();
    EXPECT_EQ(view->leagueIndex, vo.myLeagueIndex);
    auto* table = board<LeagueLeaderboardView>(*view);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->table()->getRenderNum(),
              static_cast<int>(vo.teamsStatus.find(vo.myLeagueIndex)->size()));
    EXPECT_FALSE(tabShown(LeagueAndCupInfoView::kKnockoutTab)) << "a league has no bracket";
    EXPECT_EQ(engine.find("LeagueAndCupInfoView/Panel/top/btns/table/Text")
                  ->getComponent<UiText>()
                  ->text(),
              LM::getText("table"));

    // The current tab, and a second tab within the guard, change nothing.
    view->onSwitchTable(LeagueAndCupInfoView::kTableTab);
    EXPECT_EQ(view->currentView(), table);
    view->onSwitchTable(LeagueAndCupInfoView::kScorerTab);
    view->onSwitchTable(LeagueAndCupInfoView::kAssistTab);
    EXPECT_EQ(view->currentTab(), LeagueAndCupInfoView::kScorerTab);
    driver->frames(15);
    view->onSwitchTable(LeagueAndCupInfoView::kTableTab);
    driver->frames(kSettle);
    EXPECT_EQ(view->currentTab(), LeagueAndCupInfoView::kTableTab);
    ASSERT_NE(board<LeagueLeaderboardView>(*view), nullptr);

    // To a cup on its group tab, then its bracket, then back to a league: the table, no bracket.
    EXPECT_FALSE(Cookie::cupHint());
    ASSERT_FALSE(vo.cupStatus.empty());
    const CupStatusVO& running = *vo.cupStatus.front();
    choose(*view, "", running.cupID);
    EXPECT_TRUE(Cookie::cupHint());
    EXPECT_TRUE(view->leagueIndex.empty());
    EXPECT_EQ(view->cupID, running.cupID);
    EXPECT_NE(board<CupGroupStageView>(*view), nullptr);
    EXPECT_TRUE(tabShown(LeagueAndCupInfoView::kKnockoutTab));
    EXPECT_EQ(engine.findObjectsOfType<CupGroupRender>().size(),
              static_cast<size_t>(running.info()->groupNumInGroupStage()));
    driver->frames(20);
    view->onSwitchTable(LeagueAndCupInfoView::kKnockoutTab);
    driver->frames(kSettle);
    EXPECT_NE(board<KnockoutView>(*view), nullptr);
    // A cup chosen from the bracket keeps the bracket, and the screen takes taps again once
    // the old one has left (the bracket has no slide of its own to give input back).
    choose(*view, "", running.cupID);
    EXPECT_NE(board<KnockoutView>(*view), nullptr);
    EXPECT_TRUE(view->gameObject().getComponent<UiElement>()->interactable());

    const std::string other = std::prev(vo.teamsStatus.end())->first;
    choose(*view, other, 0);
    EXPECT_EQ(view->currentTab(), LeagueAndCupInfoView::kTableTab);
    EXPECT_FALSE(tabShown(LeagueAndCupInfoView::kKnockoutTab));
    auto* otherTable = board<LeagueLeaderboardView>(*view);
    ASSERT_NE(otherTable, nullptr);
    EXPECT_EQ(otherTable->leagueIndex, other);
    EXPECT_EQ(engine.findObjectsOfType<KnockoutView>().size(), 0u) << "the bracket has left";

    // Tabs whose boards are not there yet show nothing, and the screen goes on.
    driver->frames(20);
    view->onSwitchTable(LeagueAndCupInfoView::kScheduleTab);
    driver->frames(5);
    EXPECT_EQ(view->currentTab(), LeagueAndCupInfoView::kScheduleTab);

    view->close();
    view->close();
    driver->frames(kCompetitionSwitch);
    EXPECT_EQ(LeagueAndCupInfoView::instance(), nullptr);
}

TEST_F(CompetitionScreenTest, TheTableBoardChangesLeaguesInPlace) {
    ASSERT_TRUE(careerFile.started());
    LeagueAndCupInfoView* view = openScreen();
    auto* table = board<LeagueLeaderboardView>(*view);
    ASSERT_NE(table, nullptr);
    const LeagueStatusVO& vo = HubCareer::career();
    // The league chooser holds every league and stays hidden.
    EXPECT_FALSE(table->gameObject().find("leagueList")->activeSelf());
    EXPECT_EQ(table->leagueList()->dataProvider()->size(),
              LeagueConfProxy::instance().getLeagueIndexList().size());
    const std::string other = std::prev(vo.teamsStatus.end())->first;
    table->switchLeague(other);
    auto* screenInput = view->gameObject().getComponent<UiElement>();
    EXPECT_FALSE(screenInput->interactable()) << "no taps while the rows change";
    driver->frames(52);  // the old rows out, the list empty
    EXPECT_EQ(table->table()->getRenderNum(), 0);
    driver->frames(60);  // the new rows in
    EXPECT_TRUE(screenInput->interactable());
    auto rows = engine.findObjectsOfType<LeagueLeaderBoardRender>();
    ASSERT_FALSE(rows.empty());
    const auto* first = rows.front()->dataAs<std::shared_ptr<TeamStatusVO>>();
    ASSERT_TRUE(first && *first);
    EXPECT_EQ((*first)->leagueIndex, other);
}

TEST_F(CompetitionScreenTest, TheBackKeyClosesThePopupOverTheScreenFirst) {
    ASSERT_TRUE(careerFile.started());
    LeagueAndCupInfoView* view = openScreen();
    ASSERT_NE(view, nullptr);
    view->onSwichLeague();
    driver->frames(kSettle);
    driver->back();
    driver->frames(kCompetitionSwitch);
    EXPECT_TRUE(engine.findObjectsOfType<ChooseCupOrLeagueView>().empty());
    EXPECT_FALSE(view->closing()) << "one key, one popup";

    auto rows = engine.findObjectsOfType<LeagueLeaderBoardRender>();
    ASSERT_FALSE(rows.empty());
    rows.front()->pointerClick();
    driver->frames(kSettle);
    ASSERT_NE(TeamInfoView::instance(), nullptr);
    driver->back();
    driver->frames(kCompetitionSwitch);
    EXPECT_EQ(TeamInfoView::instance(), nullptr);
    EXPECT_FALSE(view->closing());

    driver->back();
    driver->frames(1);
    EXPECT_TRUE(view->closing());
}

TEST_F(CompetitionScreenTest, ATabTappedWhileTheNewCompetitionWaitsBuildsOneBoard) {
    ASSERT_TRUE(careerFile.started());
    const LeagueStatusVO& vo = HubCareer::career();
    ASSERT_FALSE(vo.cupStatus.empty());
    LeagueAndCupInfoView* view = openScreen();
    view->onSwichLeague();
    driver->frames(kSettle);
    engine.findObjectsOfType<ChooseCupOrLeagueView>().front()->onSelectCup(
        vo.cupStatus.front()->cupID);
    driver->frames(20);  // the table is leaving; the groups would come in a second
    view->onSwitchTable(LeagueAndCupInfoView::kKnockoutTab);
    driver->frames(kCompetitionSwitch);
    EXPECT_EQ(engine.findObjectsOfType<ALeagueLeaderBoard>().size(), 1u);
    EXPECT_NE(board<KnockoutView>(*view), nullptr);
}

// ---- the bracket of every format ----------------------------------------------------------

struct Format {
    int cupID;
    bool big;
    bool twoLegs;
    bool thirdPlace;
};

class BracketTest : private OffscreenToolkit, public QtWindowTest {
protected:
    BracketTest() {
        Random::seed(7);
        shippedWorldCareer(kStrongEnglishClub, kEngland);
        CupSimulator::initCup();
        LM::CURRENT_LANG(1);
    }

    KnockoutView* open(int cupID) {
        KnockoutView* view = KnockoutView::create(cupID);
        driver->frames(3);
        return view;
    }
    static std::string text(const KnockoutRender& cell, const char* path) {
        auto* label = cell.gameObject().find(path)->getComponent<UiText>();
        return label ? label->text() : std::string();
    }
    static bool shown(const KnockoutRender& cell, const char* path) {
        GameObject* part = path ? cell.gameObject().find(path) : &cell.gameObject();
        return part && part->activeInHierarchy();
    }
    static float centreX(const KnockoutRender& cell) {
        auto* e = cell.gameObject().getComponent<UiElement>();
        return static_cast<float>(std::get<double>(e->get("x")) + e->size().x / 2.0);
    }
};

const Format kFormats[] = {
    {6, true, false, true},
    {5, true, true, false},
    {1, false, false, true},
    {8, false, false, false},
};

TEST_F(BracketTest, EveryFormatShowsItsStagesAndCellsMeetTheTiesTheyComeFrom) {
    for (const Format& f : kFormats) {
        SCOPED_TRACE(f.cupID);
        auto cup = CupSimulator::getCupStatusVO(f.cupID);
        ASSERT_NE(cup, nullptr);
        const CupVO& info = *cup->info();

        // Before the knockout stage: every cell is there and empty.
        KnockoutView* view = open(f.cupID);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->dic[16].size(), 8u);
        EXPECT_EQ(view->dic[8].size(), 4u);
        EXPECT_EQ(view->dic[4].size(), 2u);
        EXPECT_EQ(view->dic[2].size(), 1u);
        EXPECT_EQ(view->dic[1].size(), 1u);
        for (const auto& [stage, cells] : view->dic)
            for (const auto& cell : cells) {
                ASSERT_TRUE(cell);
                EXPECT_EQ(text(*cell, "Panel/teamTxt"), "") << stage;
                EXPECT_EQ(shown(*cell, nullptr), stage == 16 ? f.big : stage != 2 || f.thirdPlace);
                if (shown(*cell, nullptr)) {
                    EXPECT_EQ(shown(*cell, "Panel/res2"), f.twoLegs && stage != 1) << stage;
                }
            }
        EXPECT_EQ(view->gameObject().find("Panel/lines")->activeSelf(), f.big);
        EXPECT_EQ(view->gameObject().find("Panel/lines2")->activeSelf(), !f.big);
        EXPECT_EQ(view->dic[16][0]->round, f.big ? (f.twoLegs ? 7 : 4) : 4);
        EXPECT_EQ(view->dic[1][0]->round, info.totalRounds());
        engine.destroy(&view->gameObject());

        // After the first knockout match (a first leg in a two-leg cup).
        while (cup->round <= info.totalRoundsInGroupStage() + 1) playRound(*cup);
        view = open(f.cupID);
        const int first = f.big ? 16 : 8;
        for (const auto& cell : view->dic[first]) {
            EXPECT_NE(text(*cell, "Panel/teamTxt"), "");
            EXPECT_NE(text(*cell, "Panel/res1/resTxt1"), "");
            EXPECT_EQ(text(*cell, "Panel/res2/resTxt2"), "");
        }
        EXPECT_EQ(text(*view->dic[f.big ? 4 : 1][0], "Panel/teamTxt"), "") << "two stages on wait";
        engine.destroy(&view->gameObject());

        // Played through: each cell holds the winners of the two cells its lines come from.
        playThrough(*cup);
        view = open(f.cupID);
        driver->frames(2);  // the layout settles
        for (int stage : {16, 8, 4}) {
            if (stage == 16 && !f.big) continue;
            const auto& cells = view->dic[stage];
            const auto& next = view->dic[stage == 4 ? 1 : stage / 2];
            for (size_t k = 0; k < next.size() && stage != 4; ++k) {
                for (size_t j : {2 * k, 2 * k + 1}) {
                    const auto* tie = cells[j]->dataAs<EncounterVO>();
                    const auto* on = next[k]->dataAs<EncounterVO>();
                    ASSERT_TRUE(tie && on);
                    int winner = CupSimulator::getKnockoutResultOf2Teams(
                                     tie->team1, tie->team2, cells[j]->round + (f.twoLegs ? 1 : 0),
                                     *cup, true) == -1
                                     ? tie->team1
                                     : tie->team2;
                    EXPECT_TRUE(on->hasTeam(winner)) << "stage " << stage << " cell " << j;
                }
                // Within a half, cell k sits midway between the cells 2k and 2k + 1.
                EXPECT_NEAR(centreX(*next[k]),
                            (centreX(*cells[2 * k]) + centreX(*cells[2 * k + 1])) / 2.0f, 1.0f);
            }
        }
        EXPECT_NE(text(*view->dic[1][0], "Panel/res1/resTxt1"), "");
        EXPECT_FALSE(shown(*view->dic[1][0], "Panel/res2"));
        engine.destroy(&view->gameObject());
        driver->frames(1);
    }
}

}  // namespace
}  // namespace brv::test
