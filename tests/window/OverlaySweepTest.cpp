// The overlays that open only over the kick scene or the match, reached as the game reaches them
// and shot in the languages and on the window shapes of the sweep (SweepPasses.hpp), each looked
// at by ScreenFindings as the screen sweep looks at its screens. Saved as
// overlay_<kick, match, signin or pager>_<lang>_<shape>_<name>.png:
//
// - the kick scene's controls: a challenge level's strip, lives, wind, distance and pause button,
//   the edge warning of a drag, the lesson of a first cancelled drag and the hint of the next,
//   the enlarged ball, the four result banners, a toast, the offside notice and the replay
//   offer;
// - the introduction's hints on its first four levels (the drag's texts, the hand, the mark on the
//   enlarged ball) and the dribble level's bar;
// - an academy run's goals, lives and first hints, and the practice label with the shoe effects'
//   list of a development run;
// - over the match screen, the extra goal attempt's offer and the celebrations of a goal, an
//   assist, a pass and a dribble;
// - the offer to sign in to the game services after a new career, and the prompt of a total;
// - the pager over a season-end offer, on its first and second page.
//
// A run sweeps Spanish at 9:21, the longest words on the narrowest window; BRV_SWEEP chooses
// others ("all": every language on every shape).
#include <gtest/gtest.h>

#include <QThread>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "CareerWindowFixture.hpp"
#include "KickScreenPoints.hpp"
#include "SweepPasses.hpp"
#include "career/contract/AddTeamInvitationCommand.hpp"
#include "career/session/LeagueSession.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/config/GameConfig.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "economy/gameservices/GPlayService.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/Settings.hpp"
#include "engine/ui/UiText.hpp"
#include "kick/bulleye/BullEyeTuto.hpp"
#include "kick/effects/GoalEffect.hpp"
#include "kick/input/BigBall.hpp"
#include "kick/input/DSlider.hpp"
#include "kick/input/DragBallDirtection.hpp"
#include "kick/input/OverlayCamera.hpp"
#include "kick/level/AcademyLevelManager.hpp"
#include "kick/level/LevelData.hpp"
#include "kick/referee/OffsideHint.hpp"
#include "kick/referee/TouchToContinue.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/setup/InitScene.hpp"
#include "kick/tutorial/WindTuto.hpp"
#include "match/simulator/MatchSimulator.hpp"
#include "platform/ui/QtUiBackend.hpp"
#include "support/HubCareer.hpp"
#include "support/ReportedAchievements.hpp"
#include "ui/league/ConnectGPlayAlert.hpp"
#include "ui/league/ConnectGPlayView.hpp"
#include "ui/league/ContractListView.hpp"
#include "ui/league/GoalOrAssistView.hpp"
#include "ui/league/MatchSimulateView.hpp"
#include "ui/league/TopMainView.hpp"
#include "ui/league/UseGTCDView.hpp"
#include "ui/widgets/overlay/GameHint.hpp"
#include "ui/widgets/overlay/StageLoading.hpp"

namespace brv::test {
namespace {

// A name that has to shrink or elide wherever it shows.
constexpr const char* kPlayer = "Maximiliano de la Cruz Fernández";
constexpr const char* kSettingsFile = "brv-overlay-sweep-settings.json";
constexpr const char* kDefaultSweep = "es:921";

constexpr int kSceneFrames = 60 * 12;  // for a kick scene to come up
constexpr int kSettleFrames = 90;      // at most, for an overlay to come in
constexpr int kMovingFrames = 12;      // for one that moves on by itself to come in
constexpr int kFrameSleepMs = 5;       // for the window to draw each frame
constexpr int kDragFrames = 16;
constexpr float kDragBack = 250.0f;   // points a committed drag is pulled back from the ball
constexpr float kDragFloor = 150.0f;  // points above the bottom edge it stays
constexpr float kEdgeDrag = 20.0f;    // points above the bottom edge a cancelled drag ends
constexpr float kInView = 0.3f;       // of the width from either side, the enlarged ball
constexpr int kWindyLevel = 12;       // a challenge level with wind and a long shot
constexpr int kDribbleLevel = 5;      // the introduction's dribble
constexpr int kLastSearchedAcademyLevel = 40;
constexpr int kEffectShoes = 14;  // the pair that hangs a bull's-eye in the goal
constexpr int kSeasonOffers = 4;  // clubs that want the player at the season's end

class OverlaySweepTest : public CareerWindowFixture {
protected:
    void SetUp() override {
        CareerWindowFixture::SetUp();
        if (IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(openCareer(kPlayer));
        std::filesystem::remove(std::filesystem::temp_directory_path() / kSettingsFile);
        openWindow(kPhoneShape, kSettingsFile, LM::kDefaultLang, true);
    }
    void TearDown() override {
        GameConfig::IS_DEBUG = false;
        LeagueSession::instance().isPracticeForCoinKick = false;
        CareerWindowFixture::TearDown();
    }

    // Every pass of the sweep, each begun in its language and shape.
    void forEachPass(const std::string& group, const std::function<void(PassShots&)>& body) {
        for (const Pass& pass : sweepPasses(kDefaultSweep)) {
            SCOPED_TRACE(pass.name());
            PassShots shots("overlay_" + group, pass, *host, *driver);
            shots.begin();
            body(shots);
        }
    }

    bool framesUntil(const std::function<bool()>& done, int limit) {
        for (int frame = 0; frame < limit && !done(); ++frame) {
            driver->frames(1);
            QThread::msleep(2);
        }
        return done();
    }
    // Shoots an overlay that moves on by itself (a toast rising away, a ball rolling through)
    // a few frames after it came in.
    void shootMoving(PassShots& shots, const std::string& name) {
        for (int frame = 0; frame < kMovingFrames; ++frame) {
            driver->frames(1);
            QThread::msleep(kFrameSleepMs);
        }
        shots.shoot(name);
    }
    // The kick scene's crowd and wind, and the offer's bar, never hold still: an overlay is
    // shot once it has come in, or after kSettleFrames.
    void settleAndShoot(PassShots& shots, const std::string& name) {
        settleScreen(*driver, *host->ui().uiLayer(), kSettleFrames);
        shots.shoot(name);
    }

    // The kick scene of the mode's level, up with its ball waiting for the drag.
    bool kickReady() const {
        const auto* drag = engine->findObjectOfType<DragBallDirtection>();
        return engine->activeScene() == "KickScene" && !StageLoading::instance() &&
               GameSession::instance && InitScene::instance && InitScene::instance->enableCam() &&
               drag && drag->isActiveAndEnabled() && GameSession::instance->isFirstBallReady &&
               !GameSession::instance->shooted;
    }
    void loadKick(GameMode mode, int level) {
        GameSession::mode = mode;
        GameSession::setLevel(level);
        engine->loadScene("KickScene");
        driver->frames(2);  // the scene loads at the end of a frame
    }
    void awaitKick(int level) {
        ASSERT_TRUE(framesUntil([this] { return kickReady(); }, kSceneFrames))
            << "the kick scene of level " << level << " did not come up";
        driver->frames(20);  // past the frames in which no drag counts
    }
    // Presses on the ball and pulls back to `to` (stage points, y up), the finger still down.
    void holdFromBall(glm::vec2 to) {
        driver->hold(ballOnKickScreen(*engine), to, kDragFrames, Pointer::Touch);
    }
    glm::vec2 pulledBack() const {
        const glm::vec2 ball = ballOnKickScreen(*engine);
        return {ball.x, std::max(ball.y - kDragBack, kDragFloor)};
    }
    // A drag back from the ball, let go where it counts: the enlarged ball comes up.
    void commitDrag() {
        const glm::vec2 to = pulledBack();
        holdFromBall(to);
        driver->letGo(to, Pointer::Touch);
        ASSERT_TRUE(driver->waitFor("KickUI/TouchBallPanel/ball/sprite", 2.0f))
            << "the drag was not taken";
    }
    // The text of a shown label; empty when it is hidden or missing.
    std::string shownText(const std::string& path) const {
        const GameObject* label = engine->find(path);
        const auto* text =
            label && label->activeInHierarchy() ? label->getComponent<UiText>() : nullptr;
        return text ? text->text() : std::string();
    }
    bool bigBallInView() const {
        const BigBall* big = engine->findObjectOfType<BigBall>();
        if (!big || !big->cam) return false;
        const float x = big->cam->localToScreen(glm::vec2(big->transform().localPosition())).x;
        const float width = static_cast<float>(engine->input().screenWidth());
        return x > width * kInView && x < width * (1.0f - kInView);
    }
    void closeScreen(const std::string& button) {
        ASSERT_TRUE(driver->waitFor(button, 20.0f));
        ASSERT_TRUE(framesUntil([&] { return driver->tapBlocker(button).empty(); }, 120));
        ASSERT_TRUE(driver->tap(button, Pointer::Touch));
        driver->frames(30);
    }
    // The device meets the hints that show once as if for the first time.
    void forgetShownHints() {
        Settings& stored = engine->settings();
        stored.deleteKey(DragBallDirtection::kCancelTutoKey);
        stored.deleteKey(WindTuto().key);
        stored.deleteKey(BullEyeTuto().key);
    }

    // A challenge level with wind: its controls, the edge warning of a drag held by the bottom
    // edge, the lesson of the first drag let go there and the hint of the next, the banners, a
    // toast, the offside notice, the replay offer and the enlarged ball.
    void challenge(PassShots& shots) {
        forgetShownHints();
        loadKick(GameMode::CHALLANGE, kWindyLevel);
        ASSERT_NO_FATAL_FAILURE(awaitKick(kWindyLevel));
        settleAndShoot(shots, "challenge");
        const glm::vec2 edge{ballOnKickScreen(*engine).x, kEdgeDrag};
        holdFromBall(edge);
        settleAndShoot(shots, "edge_warning");
        driver->letGo(edge, Pointer::Touch);
        ASSERT_TRUE(driver->waitFor("TutoImageView/Panel", 2.0f)) << "the first cancel's lesson";
        settleAndShoot(shots, "cancel_lesson");
        ASSERT_NO_FATAL_FAILURE(closeScreen("TutoImageView/Panel/closeBtn"));
        holdFromBall(edge);
        driver->letGo(edge, Pointer::Touch);
        ASSERT_TRUE(driver->waitFor("KickUI/cancelHint", 1.0f)) << "the next cancel's hint";
        settleAndShoot(shots, "cancel_hint");
        banners(shots);
        GameHint::create(LM::getText("gtNoGems"), GameHint::kWarning);
        shootMoving(shots, "toast");
        ASSERT_NE(OffsideHint::create(), nullptr);
        settleAndShoot(shots, "offside");
        EXPECT_EQ(shownText("OffsideHint/Panel/txt"), LM::getText(OffsideHint::kTextKey));
        replayOffer(shots);
        // Last: an enlarged ball left untapped runs out, and the attempt with it.
        ASSERT_NO_FATAL_FAILURE(commitDrag());
        ASSERT_TRUE(framesUntil([this] { return bigBallInView(); }, kSceneFrames));
        shootMoving(shots, "enlarged_ball");
    }
    // The offer to watch the attempt again, as a decided attempt shows it.
    void replayOffer(PassShots& shots) {
        auto* panel = engine->findObjectOfType<TouchToContinue>();
        ASSERT_TRUE(panel && panel->ui) << "the window builds the replay offer";
        panel->ui->setActive(true);
        settleAndShoot(shots, "replay_offer");
        EXPECT_EQ(shownText("ReplayOffer/Panel/caption"),
                  LM::getText(TouchToContinue::kCaptionKey));
        panel->ui->setActive(false);
    }
    void banners(PassShots& shots) {
        std::vector<GoalEffect*> effects = engine->findObjectsOfType<GoalEffect>();
        std::sort(effects.begin(), effects.end(),
                  [](const GoalEffect* a, const GoalEffect* b) { return a->type < b->type; });
        ASSERT_EQ(effects.size(), 4u);
        for (GoalEffect* banner : effects) {
            banner->show();
            settleAndShoot(shots, "banner" + std::to_string(banner->type));
            banner->hide();
        }
    }

    // The introduction's first four levels, each on entry and once its enlarged ball is up; the
    // first opens with its picture lesson, which the catalog sweeps.
    void lessons(PassShots& shots) {
        for (int level = 1; level <= 4; ++level) {
            SCOPED_TRACE(level);
            loadKick(GameMode::CHALLANGE, level);
            if (level == 1) {
                ASSERT_NO_FATAL_FAILURE(closeScreen("TutoImageView/Panel/closeBtn"));
            }
            ASSERT_NO_FATAL_FAILURE(awaitKick(level));
            const std::string name = "lesson" + std::to_string(level);
            settleAndShoot(shots, name);
            ASSERT_NO_FATAL_FAILURE(commitDrag());
            // Level 4's ball rolls in from a side: it is shot once well inside the view.
            ASSERT_TRUE(framesUntil([this] { return bigBallInView(); }, kSceneFrames));
            shootMoving(shots, name + "_ball");
        }
        loadKick(GameMode::CHALLANGE, kDribbleLevel);
        ASSERT_NO_FATAL_FAILURE(closeScreen("DribbleTutoView/Panel/btns/closeBtn"));
        ASSERT_TRUE(framesUntil(
            [this] {
                const DSlider* bar = engine->findObjectOfType<DSlider>();
                return bar && bar->started() && !bar->_inTuto;
            },
            kSceneFrames))
            << "the dribble's bar";
        settleAndShoot(shots, "dribble");
    }

    // An academy run on a windy level, first on this device, then the coin kick's practice.
    void academy(PassShots& shots) {
        int windy = 1;
        while (windy < kLastSearchedAcademyLevel) {
            auto level = AcademyLevelManager::getLevelData(windy);
            if (level && level->wind > 0.0f && !level->isDribble()) break;
            ++windy;
        }
        forgetShownHints();
        LeagueSession::instance().isPracticeForCoinKick = false;
        loadKick(GameMode::ACADEMY, windy);
        ASSERT_NO_FATAL_FAILURE(awaitKick(windy));
        settleAndShoot(shots, "academy");
        LeagueSession::instance().isPracticeForCoinKick = true;
        // And the shoe effects' list of a development run, for a pair with an effect worn.
        GameConfig::IS_DEBUG = true;
        HubCareer::career().addItem(kEffectShoes);
        HubCareer::career().addUsingItem(kEffectShoes);
        loadKick(GameMode::ACADEMY, 1);
        ASSERT_NO_FATAL_FAILURE(awaitKick(1));
        settleAndShoot(shots, "academy_practice");
        EXPECT_EQ(shownText("KickUI/arcadePractice"), LM::getText("arcadePractice"));
        LeagueSession::instance().isPracticeForCoinKick = false;
        GameConfig::IS_DEBUG = false;
    }
};

TEST_F(OverlaySweepTest, TheKickScenesOverlaysShowWholeInEveryLanguageAndShape) {
    forEachPass("kick", [this](PassShots& shots) {
        ASSERT_NO_FATAL_FAILURE(challenge(shots));
        ASSERT_NO_FATAL_FAILURE(lessons(shots));
        ASSERT_NO_FATAL_FAILURE(academy(shots));
    });
}

// The week's match held at kick-off behind its popups, built in the pass's language; the player
// scored twice and set one up.
TEST_F(OverlaySweepTest, TheMatchsPopupsShowWholeInEveryLanguageAndShape) {
    HubCareer::career().gems = 1;  // too few for the extra attempt: the offer says so
    forEachPass("match", [&](PassShots& shots) {
        MatchSimulator* sim = holdWeeksMatch();
        ASSERT_NE(sim, nullptr);
        sim->result.playerGoals = 2;
        sim->result.playerAssist = 1;
        sim->needWaitGT = true;
        ASSERT_NE(UseGTCDView::create(), nullptr);
        settleAndShoot(shots, "goal_attempt_offer");
        UseGTCDView::instance()->onCancel();
        driver->frames(60);
        const struct {
            const char* name;
            bool goal, pass, dribble;
        } moments[] = {{"goal", true, false, false},
                       {"assist", false, false, false},
                       {"pass", false, true, false},
                       {"dribble", false, false, true}};
        for (const auto& m : moments) {
            ASSERT_NE(GoalOrAssistView::create(m.goal, m.pass, m.dribble), nullptr);
            settleAndShoot(shots, std::string("celebration_") + m.name);
        }
        engine->destroy(&GoalOrAssistView::instance()->gameObject());
        engine->destroy(&MatchSimulateView::instance()->gameObject());
        driver->frames(2);
    });
}

// Signed out of the game services: the offer after a new career, and a total's prompt.
TEST_F(OverlaySweepTest, TheSignInOffersShowWholeInEveryLanguageAndShape) {
    ReportedAchievements& platform = ReportedAchievements::install(false);
    platform.answersSignIn = false;
    driver->frames(3);
    forEachPass("signin", [&](PassShots& shots) {
        ASSERT_NE(ConnectGPlayView::create(), nullptr);
        settleAndShoot(shots, "signin_offer");
        engine->destroy(engine->find("ConnectGPlayView"));
        driver->frames(2);
        ASSERT_NE(ConnectGPlayAlert::create(), nullptr);
        settleAndShoot(shots, "signin_prompt");
        engine->destroy(engine->find("ConnectGPlayAlert"));
        driver->frames(2);
    });
}

// The season over with offers from four clubs: the list's first opens its card under the pager,
// which steps on to the next.
TEST_F(OverlaySweepTest, TheSeasonsOfferPagerShowsWholeInEveryLanguageAndShape) {
    LeagueStatusVO& vo = HubCareer::career();
    vo.round = StatisticsUtil::myLeaguetotalRounds() + 1;
    int offers = 0;
    for (const auto& club : TeamsConfigProxy::instance().getTeamList()) {
        if (offers == kSeasonOffers) break;
        if (club->id == vo.myTeam || club->isNationalTeam()) continue;
        AddTeamInvitationCommand().addContract(vo, *club);
        ++offers;
    }
    forEachPass("pager", [&](PassShots& shots) {
        TopMainView::create();  // the hub's bar stays over its screens
        ASSERT_NE(ContractListView::create(), nullptr);
        ASSERT_TRUE(driver->waitFor("ContractListView/Panel/mask/list/content"));
        settleScreen(*driver, *host->ui().uiLayer(), kSettleFrames);
        GameObject* rows = engine->find("ContractListView/Panel/mask/list/content");
        ASSERT_TRUE(rows && rows->childCount() > 0) << "the season's offers are listed";
        ASSERT_TRUE(driver->tap(*rows->child(0), Pointer::Touch));
        ASSERT_TRUE(driver->waitFor("ContractMoreView/Panel/nextBtn"));
        settleAndShoot(shots, "offer_pager");
        ASSERT_TRUE(driver->tap("ContractMoreView/Panel/nextBtn", Pointer::Touch));
        settleAndShoot(shots, "offer_pager_next");
        EXPECT_EQ(shownText("ContractMoreView/Panel/Text"), "2/" + std::to_string(kSeasonOffers));
        ASSERT_TRUE(driver->tap("ContractMoreView/Panel/backBtn", Pointer::Touch));
        settleScreen(*driver, *host->ui().uiLayer(), kSettleFrames);
        if (ContractListView* list = ContractListView::instance())
            engine->destroy(&list->gameObject());
        driver->frames(2);
    });
}

}  // namespace
}  // namespace brv::test
