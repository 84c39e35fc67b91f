// The season's contract result in the real toolkit (offscreen): the marks pop in one after
// another with their sounds, each miss takes 15 % of the final award off, continue waits for the
// last mark and pays once, the cup row shows only for a club in a running cup, and the award
// once taken keeps the screen shut.
#include <QGuiApplication>

#include "EveryLook.hpp"
#include "OffscreenToolkit.hpp"
#include "ScreenLookup.hpp"
#include "career/cups/CupSimulator.hpp"
#include "data/text/LM.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "platform/QtTestHost.hpp"
#include "support/ExpectLog.hpp"
#include "support/HeardSounds.hpp"
#include "support/HubCareer.hpp"
#include "ui/league/ContractResultView.hpp"
#include "ui/league/LeagueMainView.hpp"

namespace brv::test {
namespace {

constexpr const char* kRows = "ContractResultView/Panel/expection/";
constexpr const char* kCoins = "ContractResultView/Panel/award/Panel/coin/Text";
constexpr int kCup = 6;

class ContractResultViewTest : private OffscreenToolkit, public QtWindowTest {
protected:
    ContractResultViewTest() : careerFile(engine) {
        LM::CURRENT_LANG(1);
        plays = HeardSounds::listen(engine);
        vo().cupStatus.clear();  // no cup unless a test enters one
    }
    static LeagueStatusVO& vo() { return HubCareer::career(); }

    // Targets the new career meets as it stands (no matches yet), with this award.
    static std::shared_ptr<ContractVO> easyContract(int award) {
        auto c = std::make_shared<ContractVO>();
        c->finalAward = award;
        c->teamOrder = 100;
        return c;
    }
    // The player's club out in the quarter-finals of a running cup.
    static void enterCup() {
        auto cup = std::make_shared<CupStatusVO>();
        cup->cupID = kCup;
        auto mine = std::make_shared<TeamStatusVO>();
        mine->id = vo().myTeam;
        mine->cupID = kCup;
        cup->teamsStatus.push_back(mine);
        cup->knokoutTeams8 = {{vo().myTeam, 0}, {vo().myTeam + 1, 0}};
        vo().cupStatus.push_back(cup);
    }
    ContractResultView* openAndReveal(std::shared_ptr<ContractVO> c) {
        ContractResultView* view = ContractResultView::create(std::move(c));
        EXPECT_NE(view, nullptr);
        driver->frames(2);
        engine.runFor(ContractResultView::kReadyAfter + 0.7f);  // and the coin count
        driver->frames(2);
        return view;
    }
    int heard(const std::string& clip, float volume = 1.0f) const {
        int n = 0;
        for (const auto& p : *plays) n += p.clip == clip && p.volume == volume ? 1 : 0;
        return n;
    }
    std::string text(std::string_view path) const { return textAt(engine, path); }
    bool shown(std::string_view path) const { return shownAt(engine, path); }
    bool markShown(const char* row, const char* mark) const {
        return shown(std::string(kRows) + row + "/result/" + mark);
    }

    HubCareer careerFile;
    std::shared_ptr<std::vector<HeardSounds::Play>> plays;
};

TEST(ContractAward, EachMissCutsFifteenPercentOfTheAwardNeverBelowZero) {
    struct Case {
        int award, misses, left;
    };
    for (const Case& c : {Case{1000, 1, 850}, Case{1000, 2, 700}, Case{7, 1, 6}, Case{1000, 6, 100},
                          Case{7, 6, 1}, Case{0, 3, 0}}) {
        int coins = c.award;
        for (int i = 0; i < c.misses; ++i) coins = ContractResultView::afterMiss(coins, c.award);
        EXPECT_EQ(coins, c.left) << c.award << " with " << c.misses << " missed";
    }
    EXPECT_EQ(ContractResultView::afterMiss(100, 1000), 0);
}

TEST_F(ContractResultViewTest, AllTargetsMetPayTheWholeAwardOnceAfterTheLastMark) {
    const int before = vo().coin;
    ContractResultView* view = ContractResultView::create(easyContract(1000));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(ContractResultView::create(nullptr), nullptr);  // one at a time
    driver->frames(2);
    EXPECT_FALSE(shown("ContractResultView/Panel/status"));
    EXPECT_FALSE(shown(std::string(kRows) + "cupOrder"));  // no cup this season
    EXPECT_FALSE(shown("ContractResultView/Panel/award/Panel/gem"));
    EXPECT_EQ(text(std::string(kRows) + "teamOrder/Text"), LM::getText("c_teamOrder", 100));

    // The marks come one by one: the first at 0.8 s.
    engine.runFor(0.9f);
    EXPECT_EQ(heard("dong"), 1);
    engine.runFor(ContractResultView::kReadyAfter - 1.0f);
    driver->frames(1);
    EXPECT_FALSE(view->ready());
    view->onContinue();  // before the last mark: nothing
    EXPECT_FALSE(vo().finalAwardGot);
    engine.runFor(0.2f);
    driver->frames(2);
    ASSERT_TRUE(view->ready());
    EXPECT_EQ(heard("dong"), 5);
    EXPECT_EQ(heard("error", ContractResultView::kMissVolume), 0);
    EXPECT_EQ(heard("tab"), 1);
    for (const char* row : {"teamOrder", "goalNum", "assistNum", "goalRatio", "passRatio"}) {
        EXPECT_TRUE(markShown(row, "done")) << row;
        EXPECT_FALSE(markShown(row, "undone")) << row;
    }
    EXPECT_TRUE(shown("ContractResultView/Panel/status"));
    EXPECT_EQ(text("ContractResultView/Panel/status/Text"), LM::getText("allContractDone"));
    EXPECT_EQ(engine.find("ContractResultView/Panel/status/bg")->getComponent<UiImage>()->source(),
              view->doneSprite);
    EXPECT_EQ(text(kCoins), "1000");
    driver->screenshot("contract_result_all_met");

    ASSERT_TRUE(driver->tap("ContractResultView/Panel/bottom/continueBtn"));
    view->onContinue();  // a second press pays nothing more
    EXPECT_EQ(vo().coin, before + 1000);
    EXPECT_TRUE(vo().finishContract);
    EXPECT_TRUE(vo().finalAwardGot);
    engine.runFor(ContractResultView::kHubDelay + 0.1f);
    driver->frames(2);
    EXPECT_EQ(ContractResultView::instance(), nullptr);
    EXPECT_NE(LeagueMainView::instance(), nullptr);

    LogCapture log;
    EXPECT_EQ(ContractResultView::create(nullptr), nullptr);
    EXPECT_EQ(log.warnings, std::vector<std::string>{"You have got final award !"});
    EXPECT_EQ(engine.find("ContractResultView"), nullptr);
}

TEST_F(ContractResultViewTest, TwoMissesTakeTwiceFifteenPercentAndTheCupRowCounts) {
    enterCup();
    auto c = easyContract(1000);
    c->goalNum = 1;   // no goal yet
    c->cupOrder = 8;  // met by the quarter-final
    vo().myContract = c;
    const int before = vo().coin;
    ContractResultView* view = openAndReveal(nullptr);  // the running contract
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->contract, c);
    EXPECT_TRUE(markShown("goalNum", "undone"));
    EXPECT_FALSE(markShown("goalNum", "done"));
    ASSERT_TRUE(shown(std::string(kRows) + "cupOrder"));
    EXPECT_TRUE(markShown("cupOrder", "done"));
    EXPECT_NE(text(std::string(kRows) + "cupOrder/Text").find(CupSimulator::getOrderName(8)),
              std::string::npos);
    EXPECT_EQ(heard("error", ContractResultView::kMissVolume), 1);
    EXPECT_EQ(heard("dong"), 5);
    EXPECT_EQ(view->coins(), 850);
    EXPECT_EQ(text(kCoins), "850");
    EXPECT_EQ(text("ContractResultView/Panel/status/Text"), LM::getText("allContractUnDone"));
    driver->screenshot("contract_result_missed");
    view->onContinue();
    EXPECT_EQ(vo().coin, before + 850);
    EXPECT_FALSE(vo().finishContract);
    engine.runFor(1.2f);
    driver->frames(2);

    // A second miss: the assists too.
    vo().finalAwardGot = false;
    c->assistNum = 1;
    view = openAndReveal(c);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->coins(), 700);
    EXPECT_EQ(text(kCoins), "700");
}

// Six targets with a miss in every language on the shortest (3:4) and the tallest (9:21) screen.
TEST_F(ContractResultViewTest, HoldsInEveryLanguageFromThreeByFourToNineByTwentyOne) {
    enterCup();
    auto c = easyContract(4200);
    c->teamOrder = 1;
    c->goalNum = 36;
    c->assistNum = 7;
    c->goalRatio = 0.65f;
    c->passRatio = 0.7f;
    c->cupOrder = 2;
    inEveryLook(engine, *host, *driver, "contract_result", [&]() -> GameObject* {
        ContractResultView* view = openAndReveal(c);
        return view ? &view->gameObject() : nullptr;
    });
}

}  // namespace
}  // namespace brv::test
