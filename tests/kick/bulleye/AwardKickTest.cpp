// The award kick in the real kick scene without a window: the trail of targets along the curve
// from the ball into the goal mouth (how many, how large, the ticks as they hang), the
// introduction that holds the trail once per device, each trail target counting a goal as the
// ball goes through it, and "perfect" for a goal that took them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "data/config/GameConfig.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/services/Settings.hpp"
#include "framework/sound/SoundManager.hpp"
#include "kick/bulleye/BezierLine.hpp"
#include "kick/bulleye/BullEye.hpp"
#include "kick/bulleye/BullEyeCountText.hpp"
#include "kick/bulleye/BullEyePlace.hpp"
#include "kick/bulleye/BullEyeTarget.hpp"
#include "kick/bulleye/BullEyes.hpp"
#include "kick/effects/RateEffect.hpp"
#include "kick/level/AcademyLevelManager.hpp"
#include "kick/referee/RefereeScene.hpp"
#include "kick/session/KickSceneEntry.hpp"
#include "support/HeardSounds.hpp"

namespace brv::test {
namespace {

// The introduction as the game opens it: the clock stops until the test closes it.
struct IntroScreens final : KickSceneScreens {
    explicit IntroScreens(int& opened) : opened_(opened) {}
    bool openBullEyeIntro() override {
        ++opened_;
        Engine::current().setTimeScale(0.0f);
        return true;
    }
    // Refers to AwardScene::introsOpened, because the screens object is given away on install and
    // the test can then only read the count through its own field.
    int& opened_;
};

// Builds an academy run on one engine, in an order that matters. The scenes, the screens and the
// audio are in place before the run begins, the award level is made after the reset, and load()
// comes last, so that the first frames of the scene already meet all of them.
struct AwardScene {
    Engine engine;
    int introsOpened = 0;
    std::shared_ptr<std::vector<HeardSounds::Play>> plays;

    explicit AwardScene(bool award = true) {
        useNullRender(engine);
        defineKickScenes(engine);
        KickSceneScreens::install(std::make_unique<IntroScreens>(introsOpened));
        auto audio = std::make_unique<HeardSounds>();
        // Shares the list of plays before the audio object moves into the engine; after the move
        // `audio` is null and the list could not be reached through it.
        plays = audio->plays;
        engine.setAudio(std::move(audio));
        GameObject* manager = engine.createObject("SoundManager");
        // load() changes scenes, and without this the sound manager would go with the old scene.
        manager->dontDestroyOnLoad();
        manager->addComponent<SoundManager>()->loadClips(engine.audio());
        KickSceneEntry::beginRun(GameMode::ACADEMY, 1);
        GameSession::goalNum = 0;
        AcademyLevelManager::reset();
        if (award) AcademyLevelManager::makeAwardLevel(1);
        load();
    }
    void load() {
        engine.loadScene("KickScene");
        engine.runFrames(3);
        EXPECT_TRUE(kickSceneReady(engine));
    }
    BezierLine& line() const { return *engine.findObjectsOfType<BezierLine>().front(); }
    // Tells the trail's targets from the holder's own by canbeHitWhenNotGoal, and returns the
    // parent of each eye, which is the object that carries position and scale. The tests index
    // this list as the order along the curve, nearest the ball first.
    std::vector<GameObject*> trail() const {
        std::vector<GameObject*> out;
        for (BullEye* eye : engine.findObjectsOfType<BullEye>())
            if (eye->canbeHitWhenNotGoal) out.push_back(eye->gameObject().parent());
        return out;
    }
    int heard(const std::string& clip) const {
        return int(std::count_if(plays->begin(), plays->end(),
                                 [&](const HeardSounds::Play& p) { return p.clip == clip; }));
    }
    // Closes the introduction if it shows, and waits long enough for a trail of any length
    // (about 20 targets at most).
    void hangTrail() {
        // Undoes the zero that openBullEyeIntro() set, which is all that closing the introduction
        // means here. Where none opened, the scale is set to 1 just the same.
        engine.setTimeScale(1.0f);
        engine.runFrames(60);
    }
};

TEST(AwardKick, TheTrailShrinksAlongTheCurveFromTheBallIntoTheGoalMouth) {
    // Several seeds, so that the checks hold for more than one draw of the curve's end. Each seed
    // is set before the scene is built, because the scene draws while it loads and runs.
    for (uint64_t seed : {3u, 11u, 29u}) {
        SCOPED_TRACE(seed);
        Random::seed(seed);
        AwardScene s;
        const glm::vec3 ball = ballStart();
        s.hangTrail();
        const BezierLine& line = s.line();
        const glm::vec3 end = line.trailEnd();
        const auto anchors = BezierLine::goalAnchors();
        // Compares exactly, without a tolerance: the end has to be one of the anchors itself, not
        // a point near one.
        EXPECT_NE(std::find(anchors.begin(), anchors.end(), end), anchors.end());
        const int n = BezierLine::stepsOf(ball, end);
        ASSERT_GE(n, 10) << "a shot from 0.7 to 0.8 of the view deep, from " << ball.z;
        const auto trail = s.trail();
        // Of the points 0 to n, the trail takes 1 to n - 2, so the ball's own point and the last
        // two at the goal stay free. With n = 12 that is 10 targets, at 1/12 to 10/12 of the
        // curve.
        ASSERT_EQ(int(trail.size()), n - 2);
        EXPECT_EQ(line.placed(), n - 2);
        Bezier curve = BezierLine::curveOf(ball, end);
        for (int i = 1; i <= n - 2; ++i) {
            const GameObject* t = trail[size_t(i - 1)];
            EXPECT_LT(glm::distance(t->transform().position(), curve.GetPointAtTime(float(i) / n)),
                      1e-3f);
            EXPECT_FLOAT_EQ(t->transform().localScale().x, BezierLine::scaleAt(i, n));
            EXPECT_TRUE(BullEyes::eyeOf(const_cast<GameObject*>(t))->canbeHitWhenNotGoal);
        }
        // Ties scaleAt to plain numbers, since the loop above only compares it with itself. For n
        // = 12 the first target is 1 + 3 * 11 / 12 = 3.75 times its size.
        EXPECT_FLOAT_EQ(BezierLine::scaleAt(1, n), 1.0f + 3.0f * float(n - 1) / float(n));
        // Ticks on every second target, rising.
        std::vector<HeardSounds::Play> ticks;
        for (const auto& p : *s.plays)
            if (p.clip == "di") ticks.push_back(p);
        // The division rounds down: with n = 13 there are 11 targets and 5 ticks, for targets 2,
        // 4, 6, 8 and 10. The pitch goes by the target's number, so the first tick is at 1.006 and
        // the second at 1.012.
        ASSERT_EQ(int(ticks.size()), (n - 2) / 2);
        const float volume = SoundManager::instance()->soundVolumeScale() * 0.75f;
        for (size_t k = 0; k < ticks.size(); ++k) {
            EXPECT_NEAR(ticks[k].pitch, 1.0f + 0.003f * float(2 * (k + 1)), 1e-5f);
            EXPECT_NEAR(ticks[k].volume, volume, 1e-5f);
        }
        EXPECT_FALSE(GameSession::showBezier) << "cleared once the trail hangs";
        // The holder's own target has no part in it once the award set-up runs.
        BullEyes::instance->setBullEyeForAcademy2();
        EXPECT_TRUE(BullEyes::instance->gameObject().activeSelf());
        // The set-up hides the holder only while showBezier is set. The call above ran with the
        // flag already cleared and left the holder active; this one sets it again to reach the
        // other case.
        GameSession::showBezier = true;
        BullEyes::instance->setBullEyeForAcademy2();
        EXPECT_FALSE(BullEyes::instance->gameObject().activeSelf());
    }
}

TEST(AwardKick, AnOrdinaryLevelHangsNoTrailAndOpensNoIntroduction) {
    AwardScene s(false);
    s.hangTrail();
    EXPECT_TRUE(s.trail().empty());
    EXPECT_FALSE(s.line().enabled());
    EXPECT_EQ(s.introsOpened, 0);
    EXPECT_EQ(s.heard("di"), 0);
}

TEST(AwardKick, TheIntroductionHoldsTheFirstTrailAndIsShownOnce) {
    AwardScene s;
    EXPECT_EQ(s.introsOpened, 1);
    EXPECT_TRUE(s.engine.settings().hasKey("bullEyeAwardTuto"));
    // Frames still run at time scale 0, so the empty trail shows that the hanging waits on scaled
    // time and not on a count of frames.
    s.engine.runFrames(30);
    EXPECT_TRUE(s.trail().empty()) << "the clock stands while the introduction shows";
    s.hangTrail();
    EXPECT_FALSE(s.trail().empty());

    // The next award kick on this device goes straight to its trail.
    AcademyLevelManager::makeAwardLevel(1);
    // Loads the scene again on the same engine, so the settings still hold the key written the
    // first time. A new AwardScene would start from a new engine instead.
    s.load();
    s.hangTrail();
    EXPECT_EQ(s.introsOpened, 1);
    EXPECT_FALSE(s.trail().empty());
}

// The ball through every trail target but `miss`, then the goal; what shows and counts.
struct TrailRun {
    int goals;
    int countTexts;
    bool perfect;
};
bool perfectShown(const Engine& engine) {
    for (const RateEffect* effect : engine.findObjectsOfType<RateEffect>())
        if (effect->look().name == "PerfectEffect") return true;
    return false;
}

// Sends the ball through the trail by calling the triggers directly, then wins the attempt. A miss
// of -1 matches no index, so all targets are struck. goals is read after the win and so includes
// the goal itself.
TrailRun runTrail(AwardScene& s, int miss) {
    s.hangTrail();
    clearPitch();
    ballInPlay(ballStart());
    auto* ball = ballObject().getComponent<SphereCollider>();
    // Taken once before the first hit: struck targets leave the scene, and a fresh search in the
    // loop would shift the indices.
    const auto trail = s.trail();
    int count = 0;
    for (int i = 0; i < int(trail.size()); ++i) {
        if (i == miss) continue;
        BullEye* eye = BullEyes::eyeOf(trail[size_t(i)]);
        eye->onTriggerEnter(*ball);
        eye->onTriggerEnter(*ball);  // still there until the frame ends: no second goal
        // Ends the frame, so that the struck target is gone before the next one is hit.
        s.engine.step();
        ++count;
        EXPECT_EQ(GameSession::goalNum, count);
    }
    std::vector<std::string> texts;
    for (auto* text : s.engine.findObjectsOfType<BullEyeCountText>()) texts.push_back(text->text());
    // The newest text is expected last and carries the running count, so after 9 hits it reads +9.
    EXPECT_EQ(texts.back(), "+" + std::to_string(count));
    session().setIsWin(true);
    s.engine.runFrames(20);
    return {GameSession::goalNum, int(texts.size()), perfectShown(s.engine)};
}

TEST(AwardKick, EveryTrailTargetTheBallGoesThroughIsAGoalAndAllOfThemArePerfect) {
    {
        AwardScene s;
        const TrailRun run = runTrail(s, -1);
        const int targets = s.line().placed();
        EXPECT_EQ(run.goals, targets + 1) << "every target and the goal";
        EXPECT_TRUE(s.trail().empty()) << "struck targets go";
        EXPECT_TRUE(run.perfect);
        EXPECT_EQ(s.heard("perfect"), 1);
        EXPECT_EQ(s.heard("hitBullEye"), targets);
        s.engine.runFrames(20);
        EXPECT_EQ(s.heard("perfect"), 1) << "once";
    }
    {
        AwardScene s;
        const TrailRun run = runTrail(s, 2);
        // One target missed and one goal scored cancel out: with 10 placed, 9 hits and the goal
        // make 10.
        EXPECT_EQ(run.goals, s.line().placed());
        EXPECT_EQ(s.trail().size(), 1u) << "the missed one still hangs";
        EXPECT_FALSE(run.perfect);
        EXPECT_EQ(s.heard("perfect"), 0);
    }
}

TEST(AwardKick, ARandomPlaceKeepsTheWholeTargetInsideTheMouth) {
    AwardScene s;
    GameObject* target = BullEyes::instance->target(1);
    target->setActive(true);
    const float z = target->transform().position().z;
    for (float scale : {1.0f, 2.0f, 0.75f}) {
        // The scale is set before the draw because the allowed area shrinks with the target: at
        // scale 2 the half width is 0.5, at 0.75 it is 0.1875.
        target->transform().setLocalScale(glm::vec3(scale));
        const float r = BullEyePlace::halfWidth(*target);
        EXPECT_NEAR(r, 0.25f * scale, 1e-5f);
        for (int draw = 0; draw < 50; ++draw) {
            BullEyePlace().setRandomPos(*target);
            const glm::vec3 at = target->transform().position();
            // Adding the half width to the distance from the middle tests the target's outer edge,
            // not its centre. The margin is kept at the posts and the ground; the check at the bar
            // leaves it out.
            EXPECT_LE(std::abs(at.x - GameConfig::doorPos.x) + r,
                      0.5f * BullEyes::kGoalWidth - BullEyePlace::kMargin + 1e-4f);
            EXPECT_GE(at.y, r + BullEyePlace::kMargin - 1e-4f);
            EXPECT_LE(at.y + r, BullEyes::kGoalHeight + 1e-4f);
            EXPECT_FLOAT_EQ(at.z, z);
        }
    }
    // The size holds at 2 up to level 15 and at 0.75 from level 65. Level 40 lies halfway between
    // and gets the mean, 2 - 1.25 * 25 / 50 = 1.375.
    const std::pair<int, float> scales[] = {
        {1, 2.0f}, {15, 2.0f}, {40, 1.375f}, {65, 0.75f}, {120, 0.75f}};
    for (const auto& [level, scale] : scales)
        EXPECT_FLOAT_EQ(BullEyes::academy2Scale(level), scale) << level;
}

}  // namespace
}  // namespace brv::test
