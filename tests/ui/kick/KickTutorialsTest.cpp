// The hints of the introductory levels in a real kick scene under the real templates: which
// hint each level's tutorial step shows, and how each goes when the player acts; the picture
// lesson that stops the clock, the dribble lesson's count of showings, the closing screen, the
// one-time picture of level 21 and the academy's wind hint.
#include <glm/geometric.hpp>
#include <string>

#include "data/save/Cookie.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "engine/services/Settings.hpp"
#include "kick/input/BigBall.hpp"
#include "kick/input/DragBallDirtection.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/referee/CheckIsGameOver.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/StartChallengeCommand.hpp"
#include "kick/tutorial/ClickBallTuto.hpp"
#include "kick/tutorial/DragBallTuto.hpp"
#include "kick/tutorial/TutoFinger.hpp"
#include "ui/kick/KickOverScreens.hpp"
#include "ui/kick/TutoImageView.hpp"
#include "ui/league/DribbleTutoView.hpp"
#include "ui/league/TutoFinishedView.hpp"

namespace brv::test {
namespace {

// The tests look these up in two ways: find() tells whether the object still exists, shown()
// whether it is also active. The mark is a child of the overlay hint, so the hint can exist while
// its mark is still hidden.
constexpr const char* kHand = "KickUI/dragBallTuto";
constexpr const char* kOverlayHint = "KickUI/TouchBallPanel/clickBallTuto";
constexpr const char* kOverlayMark = "KickUI/TouchBallPanel/clickBallTuto/sprite";
constexpr int kFramesPerSecond = 60;

// Opens the real lesson windows when the kick scene asks for them. The rewind offers are not
// overridden here, so those calls fall to the base class.
struct LessonScreens final : KickSceneScreens {
    bool openImageTuto(int type) override { return TutoImageView::create(type) != nullptr; }
    bool openDribbleTuto(std::function<void()> onClosed) override {
        return DribbleTutoView::create(std::move(onClosed)) != nullptr;
    }
    // The count of showings is static and would otherwise carry over from one challenge to the
    // next.
    void resetDribbleTutorial() override { DribbleTutoView::retryTime = 0; }
};

class KickTutorialsTest : public KickOverScreens {
protected:
    KickTutorialsTest() {
        LM::CURRENT_LANG(1);
        // Replaces the screens the base constructor has just installed; the base destructor
        // removes these in turn.
        KickSceneScreens::install(std::make_unique<LessonScreens>());
    }
    // Rounds down and adds a frame so that the time asked for has passed: 0.12 s is 7.2 frames, so
    // 8 are run.
    void seconds(float s) { driver->frames(static_cast<int>(s * kFramesPerSecond) + 1); }
    glm::vec2 pitchPoint() {
        return {engine.input().screenWidth() * 0.5f, engine.input().screenHeight() * 0.3f};
    }
    // A finger put down on the pitch and held there for the frames.
    void press(int heldFrames = 1) {
        // The finger stays down after this returns, until lift() raises it at the same point, so
        // the pair makes a touch without movement.
        engine.input().pointerDown(0, pitchPoint());
        driver->frames(heldFrames);
    }
    void lift() {
        engine.input().pointerUp(0, pitchPoint());
        driver->frames(1);
    }
    void closePicture() {
        ASSERT_TRUE(driver->tap("TutoImageView/Panel/closeBtn"));
        driver->frames(1);
    }
    // The drag and its release, as the demonstration draws it, then the overlay up.
    void dragAndLetGo() {
        // A drag of 120 units is long enough to count as a shot; one of 4 units is cancelled, as
        // the cancel test shows.
        const glm::vec2 from = pitchPoint();
        driver->drag(from, from - glm::vec2(0.0f, 120.0f), 12);
        driver->frames(2);
    }
};

// Which hints a level's step keeps, 0.3 s into the attempt (after the picture lesson of step 1
// is closed).
struct StepCase {
    int level;
    bool picture, hand, touchText, dragText;
    // Null where the level shows no text at all, as for level 6.
    const char* textKey;  // the shown text of the enlarged ball, or of the drag
};

class StepHintsTest : public KickTutorialsTest, public testing::WithParamInterface<StepCase> {};

TEST_P(StepHintsTest, EachStepShowsItsOwnHints) {
    const StepCase& c = GetParam();
    play(GameMode::CHALLANGE, c.level);
    EXPECT_EQ(shown("TutoImageView/Panel/t0"), c.picture);
    // The clock stands still under the picture, so it has to go before the 0.3 s can pass.
    if (c.picture) closePicture();
    seconds(0.3f);
    EXPECT_EQ(engine.find(kHand) != nullptr, c.hand);
    EXPECT_EQ(shown("KickUI/touchBallTuto/Panel"), c.touchText);
    EXPECT_EQ(shown("KickUI/dragTuto/image"), c.dragText);
    // Level 3 shows both texts, and then the one of the enlarged ball is compared. Level 4 shows
    // only the drag's, at "KickUI/dragTuto/Text4".
    const std::string path = c.touchText
                                 ? "KickUI/touchBallTuto/Panel/Text" + std::to_string(c.level)
                                 : "KickUI/dragTuto/Text" + std::to_string(c.level);
    if (c.textKey) {
        EXPECT_EQ(text(path), LM::getText(c.textKey));
    }
    EXPECT_FALSE(shown("KickUI/windTuto")) << "no wind hint outside the academy";
}

// The hints thin out with the levels: level 1 has them all, level 4 keeps just the drag text and
// level 6 has none.
INSTANTIATE_TEST_SUITE_P(Steps, StepHintsTest,
                         testing::Values(StepCase{1, true, true, true, true, "touchBallTuto1"},
                                         StepCase{2, false, true, true, false, "touchBallTuto2"},
                                         StepCase{3, false, true, true, true, "touchBallTuto3"},
                                         StepCase{4, false, false, false, true, "dragTuto4"},
                                         StepCase{6, false, false, false, false, nullptr}));

TEST_F(KickTutorialsTest, ThePictureLessonStopsTheClockAndTheHintsWaitForIt) {
    play(GameMode::CHALLANGE, 1);
    ASSERT_TRUE(shown("TutoImageView/Panel/t0"));
    EXPECT_FALSE(shown("TutoImageView/Panel/t1"));
    EXPECT_EQ(text("TutoImageView/Panel/middle/Text"), LM::getText("imageTuto0"));
    EXPECT_EQ(timeScale(), 0.0f);
    // A full second of frames, far beyond both delays, with the time scale at zero.
    seconds(1.0f);
    // Nothing runs meanwhile: the drag text waits for its 0.1 s, the hand for its 0.2 s.
    EXPECT_FALSE(shown("KickUI/dragTuto/image"));
    // Kept for the checks after the picture has closed; the assertion on the hand below confirms
    // that its object is still there.
    auto* finger = engine.find(std::string(kHand) + "/TutoFinger")->getComponent<TutoFinger>();
    EXPECT_EQ(finger->pose(), 0);
    closePicture();
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(engine.find("TutoImageView"), nullptr);
    // The tap that closed it did not end the hints.
    ASSERT_NE(engine.find(kHand), nullptr);
    // Eight frames, about 0.13 s, just past the drag text's delay.
    seconds(0.12f);
    EXPECT_TRUE(shown("KickUI/dragTuto/Text1"));
    // Together with the frames before it this comes to about 0.97 s of running time, past the
    // moment at which the hand presses.
    seconds(0.8f);
    EXPECT_EQ(finger->pose(), 2) << "the hand presses 0.9 s into the attempt";
    auto* display = engine.findObjectOfType<DragBallDirtection>();
    seconds(0.5f);
    // A drag that is on but not real is the hand's demonstration; a player's own would set both.
    EXPECT_TRUE(display->isDragingBall() && !display->isRealDrag()) << "and drags";
    EXPECT_GT(display->powerPercent, 0.0f);
    // The picture opens at every attempt of the level.
    play(GameMode::CHALLANGE, 1);
    EXPECT_TRUE(shown("TutoImageView/Panel/t0"));
}

TEST_F(KickTutorialsTest, TheHandGoesWithAHoldAfterItsFirstMomentsAndTheDragTextWithAnyHold) {
    // Level 3 has the hand and both texts but no picture, so the attempt runs from the start.
    play(GameMode::CHALLANGE, 3);
    press();
    lift();
    EXPECT_NE(engine.find(kHand), nullptr) << "a touch in the first 0.3 s leaves the hand";
    EXPECT_FALSE(shown("KickUI/dragTuto")) << "but the drag text goes";
    // Takes the attempt past the first 0.3 s, after which the same touch does remove the hand.
    seconds(0.3f);
    press(2);
    EXPECT_EQ(engine.find(kHand), nullptr);
    lift();
    EXPECT_TRUE(shown("KickUI/touchBallTuto/Panel/Text3")) << "the ball's text stays";
    // The demonstration no longer draws: the display rests until the player drags.
    seconds(2.0f);
    // In two seconds the hand would have pressed and begun to drag, had it still been there.
    EXPECT_FALSE(engine.findObjectOfType<DragBallDirtection>()->isDragingBall());
}

// The ball's text stays through the attempt and leaves the middle of the screen to the
// result's banner once the referee has decided.
TEST_F(KickTutorialsTest, TheBallsTextGoesOnceTheAttemptIsDecided) {
    play(GameMode::CHALLANGE, 2);
    seconds(0.3f);
    dragAndLetGo();
    ASSERT_TRUE(shown("KickUI/touchBallTuto/Panel/Text2"));
    ASSERT_NE(CheckIsGameOver::instance, nullptr);
    // The decision is given directly to the referee, so the test does not depend on where the ball
    // flies.
    CheckIsGameOver::instance->onGameOver(true);
    driver->frames(2);
    EXPECT_FALSE(shown("KickUI/touchBallTuto/Panel"));
}

TEST_F(KickTutorialsTest, TheHandsDragWarnsOfNoEdgeWhereThePointerRests) {
    play(GameMode::CHALLANGE, 2);
    // The pointer only hovers, no finger is down. The corner is near the left and lower edges,
    // whose hints would light up if the demonstration were judged by the pointer's position.
    engine.input().pointerMove(0, {10.0f, 10.0f});  // a mouse left in the corner
    // By now the hand is drawing its drag, which the assertion confirms before the edges are
    // looked at.
    seconds(1.2f);
    ASSERT_TRUE(engine.findObjectOfType<DragBallDirtection>()->isDragingBall());
    for (const char* edge : {"KickUI/leftHint", "KickUI/downHint"}) EXPECT_FALSE(shown(edge));
}

TEST_F(KickTutorialsTest, TheMarkShowsOnTheEnlargedBallAndGoesWithThePress) {
    play(GameMode::CHALLANGE, 2);
    seconds(0.3f);
    // Letting go of the drag brings up the enlarged ball, the place where this mark belongs.
    dragAndLetGo();
    ASSERT_NE(engine.find(kOverlayHint), nullptr);
    EXPECT_FALSE(shown(kOverlayMark)) << "not before 0.2 s";
    seconds(0.2f);
    ASSERT_TRUE(shown(kOverlayMark));
    const BigBall* big = engine.findObjectOfType<BigBall>();
    const glm::vec3 mark = engine.find(kOverlayMark)->transform().localPosition();
    // The offset from the ball's centre, measured in radii: 0 is the middle and 1 the rim, so a
    // length below 1 lies on the ball whatever its size.
    const glm::vec2 contact = glm::vec2(mark - big->transform().localPosition()) / big->ballRadius;
    EXPECT_NEAR(contact.x, ClickBallTuto::contactOf(2)->x, 1e-4f);
    EXPECT_LT(glm::length(contact), 1.0f) << "the mark lies on the ball";
    press();
    EXPECT_EQ(engine.find(kOverlayHint), nullptr);
}

TEST_F(KickTutorialsTest, ThePressBeforeTheMarkShowsTakesItAwayToo) {
    play(GameMode::CHALLANGE, 1);
    closePicture();
    seconds(0.3f);
    dragAndLetGo();
    // With the two frames inside dragAndLetGo this makes eight, about 0.13 s, so the mark is still
    // hidden when the press comes.
    driver->frames(6);  // past the overlay's first frames, before the mark's 0.2 s
    press();
    // The overlay must still be up, or the missing hint would prove nothing.
    ASSERT_NE(engine.find("KickUI/TouchBallPanel"), nullptr);
    // Goes past the moment at which the mark would have appeared, so a hint that was merely late
    // would be found.
    seconds(0.3f);
    EXPECT_EQ(engine.find(kOverlayHint), nullptr);
}

TEST_F(KickTutorialsTest, TheDribbleLessonSaysRetryWithASkipFromItsThirdShowing) {
    int resumed = 0;
    for (int showing = 1; showing <= 3; ++showing) {
        DribbleTutoView::create([&resumed] { ++resumed; });
        driver->frames(2);
        // Showings 1 and 2 offer only "ok"; the third turns that button into "retry" and adds the
        // skip.
        const bool again = showing == 3;
        EXPECT_EQ(shown("DribbleTutoView/Panel/btns/skipButton"), again) << showing;
        EXPECT_EQ(text("DribbleTutoView/Panel/btns/closeBtn/Text"),
                  LM::getText(again ? "retry" : "ok"))
            << showing;
        ASSERT_TRUE(driver->tap("DribbleTutoView/Panel/btns/closeBtn"));
        driver->frames(1);
        // The count equals the number of closings, so each window calls its own callback exactly
        // once.
        EXPECT_EQ(resumed, showing) << "closing lets the slider go on";
    }
    // Entering the challenge again starts the count anew.
    StartChallengeCommand().excute(1);
    DribbleTutoView::create(nullptr);
    driver->frames(2);
    EXPECT_FALSE(shown("DribbleTutoView/Panel/btns/skipButton"));
}

TEST_F(KickTutorialsTest, SkippingTheDribbleLessonEndsTheIntroductionAndOkLeadsToTheCareer) {
    play(GameMode::CHALLANGE, 5);
    // Makes the next showing the third, so the skip is there without opening the lesson twice
    // before.
    DribbleTutoView::retryTime = 2;
    bool resumed = false;
    DribbleTutoView::create([&resumed] { resumed = true; });
    driver->frames(2);
    ASSERT_TRUE(driver->tap("DribbleTutoView/Panel/btns/skipButton"));
    driver->frames(2);
    EXPECT_FALSE(resumed) << "the slider stays stopped";
    ASSERT_NE(engine.findObjectOfType<TutoFinishedView>(), nullptr);
    EXPECT_FALSE(shown("DribbleTutoView"));
    // With adverts removed the button goes straight on; a second tap changes nothing.
    Cookie::setNoAds(true);
    // The button's method is called directly, twice before any frame runs, so the second call
    // meets the screen while it is already leaving.
    auto* done = engine.findObjectOfType<TutoFinishedView>();
    done->onOk();
    done->onOk();
    seconds(0.1f);
    EXPECT_EQ(engine.activeScene(), "LeagueScene");
    // The career scene opens with no career chosen yet.
    EXPECT_EQ(CookieForLeague::currentLeagueData(), nullptr);
    EXPECT_EQ(engine.findObjectOfType<TutoFinishedView>(), nullptr);
}

TEST_F(KickTutorialsTest, LevelTwentyOneShowsThePictureOnceAndReplaysNever) {
    // Set up by hand because the replay flag has to be on while the scene is built. It is static,
    // so it is cleared right after the frames, or the attempts below would count as replays too.
    GameSession::isReplay = true;
    GameSession::mode = GameMode::CHALLANGE;
    GameSession::setLevel(21);
    engine.loadScene("KickScene");
    driver->frames(3);
    GameSession::isReplay = false;
    EXPECT_EQ(engine.find("TutoImageView"), nullptr);
    // A replay must leave the key unset, or the first real attempt would find the picture already
    // marked as seen.
    EXPECT_FALSE(engine.settings().hasKey("imageTuto0"));
    play(GameMode::CHALLANGE, 21);
    EXPECT_TRUE(shown("TutoImageView/Panel/t0"));
    closePicture();
    // The same level again: unlike level 1, which opens its picture at every attempt, this one has
    // shown it for good.
    play(GameMode::CHALLANGE, 21);
    EXPECT_EQ(engine.find("TutoImageView"), nullptr);
}

TEST_F(KickTutorialsTest, TheFirstCancelledDragOpensTheCancelPicture) {
    play(GameMode::CHALLANGE, 6);
    seconds(0.3f);
    const glm::vec2 at = pitchPoint();
    driver->drag(at, at + glm::vec2(0.0f, -4.0f), 4);  // hardly moved: cancelled
    driver->frames(1);
    ASSERT_TRUE(shown("TutoImageView/Panel/middle/Text"));
    // The same window with another lesson: t0 belongs to the first picture, and only the text in
    // the middle tells that this is the second.
    EXPECT_FALSE(shown("TutoImageView/Panel/t0"));
    EXPECT_EQ(text("TutoImageView/Panel/middle/Text"), LM::getText("imageTuto1"));
    EXPECT_EQ(timeScale(), 0.0f);
    // The clock has to run again before the second short drag can be judged.
    closePicture();
    driver->drag(at, at + glm::vec2(0.0f, -4.0f), 4);
    driver->frames(1);
    EXPECT_EQ(engine.find("TutoImageView"), nullptr) << "later cancels show the short hint";
}

TEST_F(KickTutorialsTest, TheWindHintShowsOnceOnAWindyAcademyLevelAndGoesWithADrag) {
    GameSession::mode = GameMode::ACADEMY;
    // Zero stands for none found and also keeps the loop going, so the search ends at the first
    // level that fits. Dribble levels are passed over, since the test needs an ordinary drag.
    int windy = 0;
    for (int level = 1; level <= 60 && !windy; ++level) {
        auto data = LevelManager::instance().getDataByLevel(level);
        if (data && data->wind > 0.0f && !data->isDribble()) windy = level;
    }
    ASSERT_GT(windy, 0) << "some academy level has wind";
    play(GameMode::ACADEMY, windy);
    ASSERT_TRUE(shown("KickUI/windTuto"));
    EXPECT_EQ(text("KickUI/windTuto/text"), LM::getText("windTuto"));
    // The key is stored on showing and not on dismissal, so leaving the level early would still
    // use the hint up.
    EXPECT_TRUE(engine.settings().hasKey("wind_tuto1")) << "stored as it shows";
    const glm::vec2 at = pitchPoint();
    // Twenty units leave the hint and forty remove it, so the limit lies between the two. The
    // finger is still down at each check, which shows that the movement counts and not the
    // release.
    driver->hold(at, at + glm::vec2(0.0f, -20.0f), 3);
    EXPECT_TRUE(shown("KickUI/windTuto")) << "a small move keeps it";
    driver->letGo(at + glm::vec2(0.0f, -20.0f));
    driver->hold(at, at + glm::vec2(0.0f, -40.0f), 3);
    EXPECT_EQ(engine.find("KickUI/windTuto"), nullptr);
    driver->letGo(at + glm::vec2(0.0f, -40.0f));
    // The same windy level, so only the stored key can keep the hint away.
    play(GameMode::ACADEMY, windy);
    EXPECT_EQ(engine.find("KickUI/windTuto"), nullptr) << "once on this device";
}

}  // namespace
}  // namespace brv::test
