// The title screen's small buttons and its kick-only panel against the shipped template
// (offscreen): what each leads to, the one-second way out that lets a second tap do nothing,
// and what a hidden row and a cleared store leave behind.
#include <gtest/gtest.h>

#include "OffscreenToolkit.hpp"
#include "data/config/GameConfig.hpp"
#include "data/text/LM.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/services/Settings.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "framework/sound/PreferenceKeyNames.hpp"
#include "kick/session/GameSession.hpp"
#include "platform/QtTestHost.hpp"
#include "support/ReportedAchievements.hpp"
#include "ui/challenge/ChooseMissionView.hpp"
#include "ui/start/ChooseLangView.hpp"
#include "ui/start/OtherBtns.hpp"
#include "ui/start/StartPageView.hpp"
#include "ui/widgets/overlay/Alert.hpp"

namespace brv::test {
namespace {

constexpr int kEntranceFrames = 200;  // the logo and the buttons have come in
constexpr int kLeaveFrames = 70;      // past the second from a tap to the next screen

class StartPageTest : private OffscreenToolkit, public QtWindowTest {
protected:
    void SetUp() override {
        LM::CURRENT_LANG(1);
        ASSERT_NE(StartPageView::create(), nullptr);
        driver->frames(kEntranceFrames);
    }
    int pages() { return int(engine.findObjectsOfType<StartPageView>().size()); }
    bool shown(std::string_view path) {
        GameObject* o = engine.find(path);
        return o && o->activeInHierarchy();
    }
    static constexpr const char* kRow = "StartPageView/Panel/OtherBtns/";
};

TEST_F(StartPageTest, LikeOpensTheCommunityPageAndTheGameServicesButtonStaysCalm) {
    ASSERT_TRUE(driver->tap(std::string(kRow) + "likeBtn", Pointer::Touch));
    auto& platform = static_cast<FixedPlatformServices&>(engine.platform());
    EXPECT_EQ(platform.lastOpenedUrl(), GameConfig::SOCIAL_PAGE_URL);
    EXPECT_FALSE(shown(std::string(kRow) + "gplayBtn"))
        << "no game services: nothing to sign in to";
}

TEST_F(StartPageTest, TheGameServicesButtonSignsInAndThenGoes) {
    engine.destroy(&StartPageView::instance()->gameObject());
    ReportedAchievements& services = ReportedAchievements::install(false);
    services.answersSignIn = false;
    driver->frames(kLeaveFrames);
    ASSERT_NE(StartPageView::create(), nullptr);
    driver->frames(kEntranceFrames);
    int launch = services.signIns;
    ASSERT_TRUE(driver->tap(std::string(kRow) + "gplayBtn", Pointer::Touch));
    driver->frames(kLeaveFrames);
    EXPECT_EQ(services.signIns, launch + 1);
    EXPECT_EQ(pages(), 1);
    EXPECT_FALSE(StartPageView::instance()->hiding());
    services.signedIn_ = true;
    GPlayService::instance()->OnConnectSuccessHandler.emit();
    EXPECT_FALSE(shown(std::string(kRow) + "gplayBtn"));
}

TEST_F(StartPageTest, ReplaysAndChallengesLeaveOnceAndTheTitleComesBackWithoutThem) {
    for (const char* button : {"OtherBtns/replayBtn"}) {
        std::string path = std::string("StartPageView/Panel/") + button;
        ASSERT_TRUE(driver->tap(path, Pointer::Touch)) << button;
        ASSERT_TRUE(StartPageView::instance()->hiding()) << button;
        // A second button within the second does nothing (a new career would load a scene
        // this window does not have, and log it).
        StartPageView::instance()->onNew();
        driver->frames(kLeaveFrames);
        EXPECT_EQ(pages(), 1) << "one title page again after " << button;
        EXPECT_EQ(engine.find("ChooseNationView"), nullptr);
        driver->frames(kEntranceFrames);
        EXPECT_FALSE(StartPageView::instance()->hiding());
    }
    // The challenge opens its page list once; back there brings the title again.
    ASSERT_TRUE(driver->tap("StartPageView/Panel/btns/StartView/challengeBtn", Pointer::Touch));
    StartPageView::instance()->onNew();
    driver->frames(kLeaveFrames);
    EXPECT_EQ(pages(), 0);
    EXPECT_EQ(engine.findObjectsOfType<ChooseMissionView>().size(), 1u);
    EXPECT_EQ(engine.find("ChooseNationView"), nullptr);
    ASSERT_TRUE(driver->tap("ChooseMissionView/Panel/btnBg/backBtn", Pointer::Touch));
    driver->frames(kLeaveFrames);
    EXPECT_EQ(pages(), 1);
    EXPECT_TRUE(engine.findObjectsOfType<ChooseMissionView>().empty());
    driver->frames(kEntranceFrames);

    // The academy leaves for the kick scene, which loads behind its overlay.
    ASSERT_TRUE(driver->tap("StartPageView/Panel/btns/StartView/academyBtn", Pointer::Touch));
    EXPECT_TRUE(StartPageView::instance()->hiding());
    EXPECT_EQ(GameSession::mode, GameMode::ACADEMY);
}

// The back key asks to quit only on a title that stays; a quit asked before the title went
// still quits when confirmed.
TEST_F(StartPageTest, TheBackKeyAsksToQuitOnlyOnATitleThatStays) {
    ASSERT_TRUE(driver->tap("StartPageView/Panel/btns/StartView/challengeBtn", Pointer::Touch));
    driver->back();
    driver->frames(kLeaveFrames);
    EXPECT_EQ(Alert::instance(), nullptr) << "a leaving title asks nothing";
    ASSERT_TRUE(driver->tap("ChooseMissionView/Panel/btnBg/backBtn", Pointer::Touch));
    driver->frames(kLeaveFrames + kEntranceFrames);

    driver->back();
    driver->frames(30);
    ASSERT_NE(Alert::instance(), nullptr);
    engine.destroy(&StartPageView::instance()->gameObject());
    driver->frames(2);
    ASSERT_TRUE(driver->waitForFullScale("QuitAlert/Panel"));
    ASSERT_TRUE(driver->tap("QuitAlert/Panel/btns/okBtn", Pointer::Touch));
    driver->frames(30);
    EXPECT_TRUE(engine.quitting());
}

TEST_F(StartPageTest, RemovingAdvertsHidesTheRowWhoseButtonsThenDoNothing) {
    ASSERT_TRUE(driver->tap(std::string(kRow) + "removeAdsBtn", Pointer::Touch));
    auto* row = engine.find("StartPageView/Panel/OtherBtns")->getComponent<OtherBtns>();
    EXPECT_TRUE(row->isHide());
    driver->frames(kLeaveFrames);
    auto* lang = engine.find(std::string(kRow) + "langBtn")->getComponent<UiElement>();
    EXPECT_LT(lang->alpha(), 0.05f);
    row->goChooseLang();
    row->onReplay();
    driver->frames(kLeaveFrames);
    EXPECT_EQ(engine.find("ChooseLangView"), nullptr);
    EXPECT_FALSE(StartPageView::instance()->hiding());
    EXPECT_EQ(driver->tapBlocker("StartPageView/Panel/btns/newBtn"), "")
        << "the career buttons still take taps";
}

TEST_F(StartPageTest, ClearingTheStoreForgetsTheLastCareerAndTheSoundSwitch) {
    Settings& store = engine.settings();
    store.setString("lastUsedLeagueName", "slot0");
    store.setInt(PreferenceKeyNames::soundOn, 0);
    StartPageView::instance()->refreshView();
    engine.find("StartPageView/Panel/OtherBtns")->getComponent<OtherBtns>()->refreshView();
    ASSERT_TRUE(shown(std::string(kRow) + "soundBtnOff"));

    driver->frames(kLeaveFrames);  // the sound button zooms in, the screen's input off meanwhile
    ASSERT_TRUE(driver->tap("StartPageView/Panel/clearCacheBtn", Pointer::Touch));
    EXPECT_FALSE(store.hasKey("lastUsedLeagueName"));
    EXPECT_FALSE(store.hasKey(PreferenceKeyNames::soundOn));
    EXPECT_TRUE(shown(std::string(kRow) + "soundBtnOn"));
    EXPECT_FALSE(engine.find("StartPageView/Panel/btns/continueBtn")
                     ->getComponent<UiButton>()
                     ->interactable());
    EXPECT_TRUE(driver->screenshot("start_page_offscreen"));
}

}  // namespace
}  // namespace brv::test

namespace brv::test {
namespace {

// Every language on the title screen, for the eye: the kick panel's captions fit their buttons.
TEST_F(StartPageTest, TheKickPanelSpeaksEveryLanguage) {
    for (int lang = LM::kFirstOffered; lang <= LM::kLastOffered; ++lang) {
        engine.destroy(&StartPageView::instance()->gameObject());
        driver->frames(1);
        LM::CURRENT_LANG(lang);
        ASSERT_NE(StartPageView::create(), nullptr);
        driver->frames(kEntranceFrames);
        auto* caption = engine.find("StartPageView/Panel/btns/StartView/academyBtn/Text")
                            ->getComponent<UiText>();
        EXPECT_EQ(caption->text(), LM::getText("startAcademy"));
        EXPECT_TRUE(driver->screenshot("start_page_" + LM::getLangNameByID(lang)));
    }
}

}  // namespace
}  // namespace brv::test
