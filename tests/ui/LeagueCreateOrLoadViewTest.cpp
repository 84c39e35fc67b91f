// The career entry card against its shipped template (offscreen): the last career's line on
// the continue button and continuing into the hub; with no career saved, only a new career and
// leaving; and a second tap while the card slides out does nothing.
#include <gtest/gtest.h>

#include "OffscreenToolkit.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "kick/session/GameSession.hpp"
#include "platform/QtTestHost.hpp"
#include "support/HubCareer.hpp"
#include "ui/league/ChooseDataSlotView.hpp"
#include "ui/league/DataSlotRender.hpp"
#include "ui/league/LeagueCreateOrLoadView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv::test {
namespace {

constexpr int kInFrames = 60;     // the card has slid in
constexpr int kLeaveFrames = 70;  // past the second from a tap to the next step
constexpr const char* kCard = "LeagueCreateOrLoadView/";

class LeagueCreateOrLoadViewTest : private OffscreenToolkit, public QtWindowTest {
protected:
    LeagueCreateOrLoadViewTest() { LM::CURRENT_LANG(1); }

    LeagueCreateOrLoadView* open() {
        LeagueCreateOrLoadView* card = LeagueCreateOrLoadView::create();
        EXPECT_NE(card, nullptr);
        driver->frames(kInFrames);
        return card;
    }
    UiButton* button(const std::string& name) const {
        return UiPath::get<UiButton>(*engine.find("LeagueCreateOrLoadView"), "Panel/" + name);
    }
};

TEST_F(LeagueCreateOrLoadViewTest, ContinueShowsTheLastCareerAndOpensItsHubOnce) {
    HubCareer careerFile(engine);
    ASSERT_TRUE(careerFile.started());
    std::shared_ptr<LeagueStatusVO> saved = CookieForLeague::currentLeagueData();
    CookieForLeague::clearCurrentLeagueData();
    GameSession::mode = GameMode::CHALLANGE;
    LeagueCreateOrLoadView* card = open();
    EXPECT_EQ(GameSession::mode, GameMode::LEAGUE);
    auto* info = engine.find(std::string(kCard) + "Panel/continueBtn/infoTxt");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getComponent<UiText>()->text(),
              saved->myPlayerName + "  " + DataSlotRender::roundLine(*saved));
    EXPECT_TRUE(driver->screenshot("career_entry_card"));

    ASSERT_TRUE(driver->tap(std::string(kCard) + "Panel/continueBtn"));
    card->onLoad();  // while the card slides out
    driver->frames(kLeaveFrames);
    ASSERT_NE(CookieForLeague::currentLeagueData(), nullptr);
    EXPECT_EQ(CookieForLeague::currentLeagueData()->myPlayerName, saved->myPlayerName);
    EXPECT_NE(LeagueMainView::instance(), nullptr);
    EXPECT_EQ(engine.findObjectsOfType<ChooseDataSlotView>().size(), 0u);
}

TEST_F(LeagueCreateOrLoadViewTest, WithNoCareerSavedOnlyANewOneCanBeStarted) {
    ASSERT_FALSE(CookieForLeague::lastUsedLeagueName());
    LeagueCreateOrLoadView* card = open();
    EXPECT_FALSE(button("continueBtn")->interactable());
    EXPECT_FALSE(button("loadBtn")->interactable());
    GameObject* continueBtn = card->gameObject().find("Panel/continueBtn");
    ASSERT_NE(continueBtn, nullptr);
    EXPECT_FALSE(continueBtn->activeSelf());
    EXPECT_TRUE(button("newBtn")->interactable());
    card->onContinue();
    driver->frames(kLeaveFrames);
    EXPECT_FALSE(card->hiding()) << "no way in without a career";
    EXPECT_TRUE(engine.findObjectsOfType<ChooseDataSlotView>().empty());
}

}  // namespace
}  // namespace brv::test
