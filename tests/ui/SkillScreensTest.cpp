// The level-up screen and the skills overview in the real toolkit (offscreen) on a new career:
// the offered pair turns with every point, one tap spends one point, the screen closes itself
// after the last point (and reloads the career scene once), a level with nothing left to raise
// is shown once, and the overview reads the skills and the shoes in use.
#include <QGuiApplication>

#include "OffscreenToolkit.hpp"
#include "ScreenLookup.hpp"
#include "career/player/ExpUtil.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/text/LM.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "platform/QtTestHost.hpp"
#include "support/ExpectLog.hpp"
#include "support/HubCareer.hpp"
#include "ui/league/AssignSkillView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/LeagueSceneInit.hpp"
#include "ui/league/SkillFaqView.hpp"
#include "ui/league/SkillView.hpp"
#include "ui/widgets/overlay/Alert.hpp"

namespace brv::test {
namespace {

constexpr const char* kRows = "AssignSkillView/Panel/ItemBuffUI/";
const char* const kSkills[] = {"power", "spin", "drop", "volly", "dribble"};

class SkillScreensTest : private OffscreenToolkit, public QtWindowTest {
protected:
    SkillScreensTest() : careerFile(engine) {
        LM::CURRENT_LANG(1);
        engine.defineScene("LeagueScene", [this](Engine&) { ++sceneLoads; });
    }

    static LeagueStatusVO& career() { return HubCareer::career(); }
    static void atLevel(int level) { career().exp = ExpUtil::getExp(level); }
    bool shown(std::string_view path) const { return shownAt(engine, path); }
    std::string text(std::string_view path) const { return textAt(engine, path); }
    // The rows the level-up screen shows now, by skill name.
    std::vector<std::string> shownRows() const {
        std::vector<std::string> out;
        for (const char* skill : kSkills)
            if (shown(std::string(kRows) + skill)) out.push_back(skill);
        return out;
    }
    AssignSkillView* openLevelUp() {
        AssignSkillView* view = AssignSkillView::create();
        EXPECT_NE(view, nullptr);
        EXPECT_TRUE(driver->waitForFullScale("AssignSkillView/Panel"));
        return view;
    }
    bool tapAdd(const char* skill) {
        bool tapped = driver->tap(std::string(kRows) + skill + "/Panel/addBtn");
        driver->frames(1);
        return tapped;
    }

    HubCareer careerFile;
    int sceneLoads = 0;
};

TEST_F(SkillScreensTest, EachTapSpendsOnePointAndTheOfferTurnsOn) {
    atLevel(4);  // three points
    openLevelUp();
    EXPECT_EQ(AssignSkillView::create(), nullptr);  // one screen at a time
    EXPECT_EQ(text("AssignSkillView/Panel/levelUp/icon/Text"), "4");
    EXPECT_EQ(text("AssignSkillView/Panel/levelUp/pointsTxt"), LM::getText("skillPointsLeft", 3));
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"power", "spin"}));
    // Exactly five rows, in skill order: a row's skill is its place.
    GameObject* rows = AssignSkillView::instance()->gameObject().find("Panel/ItemBuffUI");
    ASSERT_EQ(rows->childCount(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(rows->child(i)->name(), kSkills[i]);
        EXPECT_EQ(rows->child(i)->find("Panel/Text")->getComponent<UiText>()->text(),
                  LM::getText("skill" + std::to_string(i + 1)));
    }
    EXPECT_EQ(text(std::string(kRows) + "power/Panel/addBtn/gainTxt"), "+5");
    engine.runFor(AssignSkillView::kFirstBarDelay + 0.9f);
    driver->screenshot("skills_level_up");

    ASSERT_TRUE(tapAdd("spin"));
    EXPECT_EQ(career().skill->spin, 5);
    EXPECT_EQ(career().lastAddSKillDex, 1);
    EXPECT_EQ(StatisticsUtil::enableSkills(), 2);
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"spin", "drop"}));
    EXPECT_EQ(text(std::string(kRows) + "spin/Panel/Slider/pTxt"), "5/100");

    // One tap, one point, also on the row the tap has just raised.
    ASSERT_TRUE(tapAdd("spin"));
    EXPECT_EQ(career().skill->spin, 10);
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"drop", "volly"}));
    EXPECT_EQ(sceneLoads, 0);
}

TEST_F(SkillScreensTest, TheLastPointClosesOnceAndReloadsTheCareerScene) {
    atLevel(2);  // one point
    AssignSkillView* view = openLevelUp();
    ASSERT_TRUE(tapAdd("power"));
    view->addSkill(1);  // a double tap: the point is gone and the screen is closing
    EXPECT_EQ(*career().skill, (PlayerSkillVO{5, 0, 0, 0, 0}));
    EXPECT_TRUE(view->finishing());
    EXPECT_NE(driver->tapBlocker(std::string(kRows) + "spin/Panel/addBtn"), "");

    engine.runFor(AssignSkillView::kCloseAfterLast + 0.1f);
    EXPECT_TRUE(view->closing());
    driver->back();  // the back key mid-way starts nothing more
    view->close();
    engine.runFor(AssignSkillView::kHideDuration + 0.2f);
    driver->frames(2);
    EXPECT_EQ(sceneLoads, 1);
    EXPECT_EQ(AssignSkillView::instance(), nullptr);
}

TEST_F(SkillScreensTest, BackKeyLeavesForTheCareerSceneWithPointsKept) {
    atLevel(3);
    openLevelUp();
    driver->back();
    driver->back();
    engine.runFor(AssignSkillView::kHideDuration + 0.2f);
    driver->frames(2);
    EXPECT_EQ(sceneLoads, 1);
    EXPECT_EQ(StatisticsUtil::enableSkills(), 2);
    // The career scene's start asks again, as points still wait.
    EXPECT_EQ(LeagueSceneInit::decide(), LeagueSceneInit::First::AssignSkills);
}

TEST_F(SkillScreensTest, AFullPlayerSeesANewLevelOnceThenTheScreenGoes) {
    *career().skill = PlayerSkillVO{100, 100, 100, 100, 100};
    atLevel(103);  // 102 points, 100 spent
    openLevelUp();
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"power", "spin"}));
    auto* add = engine.find(std::string(kRows) + "power/Panel/addBtn")->getComponent<UiButton>();
    EXPECT_FALSE(add->interactable());
    EXPECT_EQ(career().lastLevelShowed, 103);
    engine.runFor(AssignSkillView::kCloseWhenFull + AssignSkillView::kHideDuration + 0.2f);
    driver->frames(2);
    EXPECT_EQ(sceneLoads, 1);
    EXPECT_NE(LeagueSceneInit::decide(), LeagueSceneInit::First::AssignSkills);
}

TEST_F(SkillScreensTest, HelpAndFaqOpenOverTheScreen) {
    atLevel(3);
    openLevelUp();
    ASSERT_TRUE(driver->tap(std::string(kRows) + "spin/Panel/helpBtn"));
    ASSERT_TRUE(driver->waitForFullScale("Alert/Panel"));
    EXPECT_EQ(text("Alert/Panel/Text"), LM::getText("skillTuto2"));
    ASSERT_TRUE(driver->tap("Alert/Panel/btns/okBtn"));
    driver->frames(2);
    ASSERT_TRUE(driver->tap("AssignSkillView/Panel/faqBtn"));
    ASSERT_TRUE(driver->waitForFullScale("SkillFaqView/Panel"));
    EXPECT_EQ(text("SkillFaqView/Panel/TopPanel/nameTxt"), LM::getText("skill"));
    driver->screenshot("skills_faq");
    driver->back();
    driver->frames(2);
    EXPECT_EQ(engine.find("SkillFaqView"), nullptr);
    EXPECT_NE(AssignSkillView::instance(), nullptr);  // the key closed the page only
    EXPECT_FALSE(AssignSkillView::instance()->closing());
}

TEST_F(SkillScreensTest, OverviewFromTheHubShowsTheTotalAndTheShoes) {
    *career().skill = PlayerSkillVO{20, 15, 0, 5, 0};
    atLevel(9);  // 8 points, all spent
    auto owned = std::make_shared<BoughtItemVO>();
    owned->itemID = 1;  // shoes with the power effect
    career().boughtItems.push_back(owned);
    career()._usingItemIDs.push_back(1);

    LeagueMainView::create();
    ASSERT_TRUE(driver->waitForFullScale("LeagueMainView/Panel"));
    EXPECT_FALSE(shown("LeagueMainView/Panel/top/Panel/skillBtn/badge"));  // no point waits
    ASSERT_TRUE(driver->tap("LeagueMainView/Panel/top/Panel/skillBtn"));
    engine.runFor(LeagueMainView::kHideDuration + 0.1f);
    ASSERT_TRUE(driver->waitForFullScale("SKillView/Panel"));
    EXPECT_EQ(text("SKillView/Panel/title/nameTxt"), LM::getText("skill") + " 8/100");
    const std::string rows = "SKillView/Panel/ItemBuffUI/";
    EXPECT_TRUE(shown(rows + "power/Panel/add/icon"));
    EXPECT_FALSE(shown(rows + "spin/Panel/add/icon"));
    EXPECT_EQ(text(rows + "spin/Panel/Slider/pTxt"), "15/100");
    engine.runFor(SkillView::kFirstBarDelay + 0.9f);
    driver->frames(1);
    EXPECT_TRUE(SkillView::instance()->valueChanged);
    auto* bonus = engine.find(rows + "power/Panel/Slider2")->getComponent<UiSlider>();
    EXPECT_FLOAT_EQ(bonus->value(), 1.0f);
    driver->screenshot("skills_overview");

    driver->back();
    engine.runFor(SkillView::kHideDuration + 0.2f);
    driver->frames(2);
    EXPECT_EQ(sceneLoads, 1);
}

}  // namespace
}  // namespace brv::test
