// Skill points and the season's offers in the game's own window: with points waiting, loading
// the career scene opens the level-up screen, a touch spends a point and the screen hands back
// to the career scene, which then opens the hub; the offers list opens from the hub's transfer
// button. Screenshots in Spanish and Chinese on a wide (3:4) and a tall (9:21) window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <string>

#include "CareerWindowFixture.hpp"
#include "WindowApp.hpp"
#include "career/player/ExpUtil.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/text/LM.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/driver/UiDriver.hpp"
#include "support/HubCareer.hpp"
#include "ui/league/AssignSkillView.hpp"
#include "ui/league/ContractListView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/SkillRender.hpp"

namespace brv {
namespace {

class SkillsAndOffersWindowTest : public test::CareerWindowFixture {
protected:
    void open(QSize size, int lang) {
        ASSERT_NO_FATAL_FAILURE(openCareer());
        openWindow(size, "brv-skills-window-settings.json", lang, true);
    }
    static LeagueStatusVO& vo() { return test::HubCareer::career(); }
};

TEST_F(SkillsAndOffersWindowTest, WaitingPointsOpenTheLevelUpAndTheHubFollows) {
    open(QSize(600, 800), 3);
    vo().exp = ExpUtil::getExp(2);  // one point
    engine->loadScene("LeagueScene");
    ASSERT_TRUE(driver->waitFor("AssignSkillView/Panel"));
    ASSERT_TRUE(driver->waitForFullScale("AssignSkillView/Panel"));
    driver->frames(60);
    EXPECT_TRUE(driver->screenshot("skills_level_up_wide_es"));
    ASSERT_TRUE(driver->tap("AssignSkillView/Panel/ItemBuffUI/spin/Panel/addBtn", Pointer::Touch));
    driver->frames(2);
    EXPECT_EQ(vo().skill->spin, 5);
    EXPECT_EQ(StatisticsUtil::enableSkills(), 0);
    ASSERT_TRUE(driver->waitFor("LeagueMainView/Panel", 6.0f));
    EXPECT_EQ(AssignSkillView::instance(), nullptr);
}

// A finger tapping "+5" twice in quick succession spends two points: the window takes the
// second tap for a double tap, and it must count all the same.
TEST_F(SkillsAndOffersWindowTest, TwoQuickTapsOnAddSpendTwoPoints) {
    open(QSize(540, 960), 1);
    vo().exp = ExpUtil::getExp(3);
    ASSERT_EQ(StatisticsUtil::enableSkills(), 2);
    int before = vo().skill->total();
    engine->loadScene("LeagueScene");
    ASSERT_TRUE(driver->waitFor("AssignSkillView/Panel"));
    ASSERT_TRUE(driver->waitForFullScale("AssignSkillView/Panel"));
    driver->frames(60);
    GameObject* add = nullptr;
    for (SkillRender* row : engine->findObjectsOfType<SkillRender>())
        if (GameObject* btn = row->gameObject().find("Panel/addBtn"); btn && !add)
            add = driver->tapBlocker(btn).empty() ? btn : nullptr;
    ASSERT_NE(add, nullptr);
    glm::vec2 at = add->getComponent<UiElement>()->screenCentre();
    ASSERT_TRUE(driver->tap(*add, Pointer::Touch));
    driver->tapAt(at, Pointer::Touch);
    driver->frames(2);
    EXPECT_EQ(vo().skill->total(), before + 10);
    EXPECT_EQ(StatisticsUtil::enableSkills(), 0);
}

TEST_F(SkillsAndOffersWindowTest, OffersOpenFromTheHubAtTheSeasonsEnd) {
    open(QSize(450, 1050), 2);
    vo().round = 1000;  // every season and cup of the year is over
    ASSERT_NE(LeagueMainView::create(), nullptr);
    ASSERT_TRUE(driver->waitForFullScale("LeagueMainView/Panel"));
    driver->frames(40);
    ASSERT_TRUE(driver->tap("LeagueMainView/Panel/transferBtn", Pointer::Touch));
    ASSERT_TRUE(driver->waitFor("ContractListView/Panel", 3.0f));
    driver->frames(60);
    EXPECT_FALSE(vo().pendingContracts.empty());
    EXPECT_TRUE(driver->screenshot("contract_offers_tall_cn"));
}

}  // namespace
}  // namespace brv
