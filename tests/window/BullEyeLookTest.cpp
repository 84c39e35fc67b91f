// The bull's-eye's moments in the game's window, over a real academy attempt: each rating word
// as it lands, a shot through the target into the goal with its burst, rating and banner, and
// the award kick (which no mode starts, so the test turns it on): its introduction, the trail
// of targets, the ball through them with their counts, and "perfect". The rating, the
// introduction and the hub's kick tile are also drawn at 3:4 and 9:21, in Portuguese (among the
// longest words) and Chinese. Screenshots bulleye_*. A logged error or a missing text ("UD-")
// fails.
#include <gtest/gtest.h>

#include <QThread>
#include <filesystem>
#include <functional>
#include <glm/geometric.hpp>
#include <string>

#include "AcademyWindowFixture.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/bulleye/BezierLine.hpp"
#include "kick/bulleye/BullEye.hpp"
#include "kick/bulleye/BullEyeHitEffect.hpp"
#include "kick/bulleye/BullEyes.hpp"
#include "kick/effects/RateEffect.hpp"
#include "kick/level/AcademyLevelManager.hpp"
#include "kick/referee/RefereeScene.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/StartAcademyCommand.hpp"
#include "ui/league/LeagueMainView.hpp"

namespace brv {
namespace {

constexpr const char* kSettings = "brv-bulleye-window-settings.json";
constexpr int kPortuguese = 4;  // among the longest rating words
constexpr int kChinese = 2;

class BullEyeLookTest : public test::AcademyWindowFixture {
protected:
    BullEyeLookTest() : AcademyWindowFixture("bulleye_") {}
    void open(QSize size, int lang = 1) {
        ASSERT_NO_FATAL_FAILURE(openCareer("Iker Salcedo"));
        // A device that has seen no introduction yet.
        std::filesystem::remove(std::filesystem::temp_directory_path() / kSettings);
        openWindow(size, kSettings, lang, true);
        LeagueSession::instance().isPracticeForCoinKick = true;
    }
    void startAcademy() {
        StartAcademyCommand().excute();
        ASSERT_TRUE(framesUntil([this] { return inAttempt(); }, kSceneFrames));
        driver->frames(30);
    }
    // The next attempt of the run as the award kick.
    void startAwardKick() {
        AcademyLevelManager::makeAwardLevel(GameSession::level());
        engine->loadScene("KickScene");
        ASSERT_TRUE(framesUntil([this] { return inAttempt(); }, kSceneFrames));
        ASSERT_NO_FATAL_FAILURE(awardSetUp());
    }
    // Steps until the rating of that name has run for the seconds, and takes its picture.
    void rating(const std::string& name, float seconds, const std::string& picture) {
        GameObject* effect = RateEffect::show(name);
        ASSERT_NE(effect, nullptr);
        Handle<GameObject> held(effect);
        const auto* rate = effect->getComponent<RateEffect>();
        ASSERT_TRUE(framesUntil([&] { return rate->age() >= seconds; }, 200));
        driver->frames(1);
        shot(picture);
        engine->destroy(effect);
        driver->frames(1);
        EXPECT_FALSE(held.get());
    }
    // The ball carried along the trail's curve, through every target's middle, and on into the
    // goal, as a curled shot through all of them would fly. Each place is held until a physics
    // step has seen it, since the triggers are met there.
    void flyAlongTrail(const BezierLine& line, glm::vec3 from) {
        Bezier curve = BezierLine::curveOf(from, line.trailEnd());
        auto* body = test::ballObject().getComponent<Rigidbody>();
        const int n = BezierLine::stepsOf(from, line.trailEnd());
        for (int j = 1; j <= 2 * n; ++j) {
            const glm::vec3 at = curve.GetPointAtTime(float(j) / float(2 * n));
            const glm::vec3 next = curve.GetPointAtTime(float(j + 1) / float(2 * n));
            test::ballObject().transform().setPosition(at);
            body->setVelocity((next - at) * 30.0f);
            const double step = engine->clock().fixedTime;
            for (int frame = 0; frame < 3 && engine->clock().fixedTime == step; ++frame)
                driver->frames(1);
            if (j == n) shot("award_through");
        }
        body->setVelocity({0.0f, 0.0f, 14.0f});
    }
    // The award kick as its set-up would start it: the trail, and no other target. The set-up
    // has no caller yet, so the test hides the academy's target itself, once it has been drawn:
    // a 3D model shown and hidden again before the window's next frame may stay drawn.
    void awardSetUp() {
        ASSERT_TRUE(BullEyes::instance);
        driver->frames(3);
        BullEyes::instance->setBullEyeForAcademy2();
        EXPECT_FALSE(BullEyes::instance->gameObject().activeSelf());
    }
};

TEST_F(BullEyeLookTest, RatingsHitsAndTheAwardKickInAnAcademyRun) {
    ASSERT_NO_FATAL_FAILURE(open(QSize(540, 960)));
    ASSERT_NO_FATAL_FAILURE(startAcademy());
    // Each word as it bursts in, and once it stands.
    rating("GreatEffect", 0.12f, "rate_burst");
    for (const auto& look : RateEffect::kLooks)
        rating(std::string(look.name), 0.75f, "rate_" + std::string(look.name));

    // A shot through the target into the empty goal: the burst, the rating, the banner. The
    // lesson over the goal goes with the player's first drag, which the test does not make.
    ASSERT_TRUE(BullEyes::instance && BullEyes::instance->visibleBullEye);
    if (GameObject* lesson = engine->find("KickUI/bullEyeTuto")) engine->destroy(lesson);
    test::clearPitch();
    const glm::vec3 target = BullEyes::instance->visibleBullEye->transform().position();
    test::ballInPlay(target - glm::vec3(0.0f, 0.0f, 1.5f), {0.0f, 0.0f, 18.0f});
    const BullEyeHitEffect* burst = nullptr;
    ASSERT_TRUE(framesUntil(
        [&] { return (burst = engine->findObjectOfType<BullEyeHitEffect>()) != nullptr; }, 60));
    ASSERT_TRUE(framesUntil([&] { return burst->age() >= 0.1f; }, 30));
    shot("hit_burst");
    ASSERT_TRUE(framesUntil([&] { return burst->age() >= 0.6f; }, 60));
    shot("hit_rating");
    EXPECT_EQ(GameSession::hitBullEyeNum, 1);

    // The award kick: the introduction stops the clock until it is closed.
    ASSERT_TRUE(framesUntil([this] { return inAttempt(); }, kSceneFrames));
    ASSERT_NO_FATAL_FAILURE(startAwardKick());
    ASSERT_TRUE(driver->waitFor("BullEyeIntroView/Panel"));
    ASSERT_TRUE(driver->waitForFullScale("BullEyeIntroView/Panel"));
    EXPECT_EQ(engine->clock().timeScale, 0.0f);
    shot("award_intro");
    ASSERT_TRUE(driver->tap("BullEyeIntroView/Panel/okBtn"));
    driver->frames(60);
    EXPECT_EQ(engine->clock().timeScale, 1.0f);
    const BezierLine* line = engine->findObjectOfType<BezierLine>();
    ASSERT_NE(line, nullptr);
    ASSERT_GT(line->placed(), 3);
    shot("award_trail");

    const int goalsBefore = GameSession::goalNum;
    const glm::vec3 from = test::ballStart();
    test::ballInPlay(from);
    flyAlongTrail(*line, from);
    ASSERT_TRUE(framesUntil([] { return GameSession::instance->isWin(); }, 120));
    const RateEffect* perfect = nullptr;
    ASSERT_TRUE(framesUntil(
        [&] { return (perfect = engine->findObjectOfType<RateEffect>()) != nullptr; }, 30));
    EXPECT_EQ(perfect->look().name, "PerfectEffect");
    EXPECT_EQ(GameSession::goalNum - goalsBefore, line->placed() + 1) << "every target, the goal";
    ASSERT_TRUE(framesUntil([&] { return perfect->age() >= 0.75f; }, 60));
    shot("award_perfect");
}

TEST_F(BullEyeLookTest, TheWordsTheIntroductionAndTheKickTileOnOtherShapes) {
    struct Shape {
        QSize size;
        const char* name;
        int lang;
    };
    for (const auto& [size, name, lang] :
         {Shape{QSize(600, 800), "3x4", kPortuguese}, Shape{QSize(450, 1050), "9x21", kChinese}}) {
        SCOPED_TRACE(name);
        TearDown();
        ASSERT_NO_FATAL_FAILURE(open(size, lang));
        test::HubCareer::career().lastTrainTime = 0;  // the coin kick is ready
        ASSERT_NE(LeagueMainView::create(), nullptr);
        ASSERT_TRUE(driver->waitForFullScale("LeagueMainView/Panel"));
        driver->frames(5);
        shot("hub_" + std::string(name));
        if (GameObject* hub = engine->find("LeagueMainView")) engine->destroy(hub);
        ASSERT_NO_FATAL_FAILURE(startAcademy());
        rating("WorldballEffect", 0.75f, "rate_" + std::string(name));
        ASSERT_NO_FATAL_FAILURE(startAwardKick());
        ASSERT_TRUE(driver->waitFor("BullEyeIntroView/Panel"));
        ASSERT_TRUE(driver->waitForFullScale("BullEyeIntroView/Panel"));
        shot("award_intro_" + std::string(name));
        // The back key closes it as its button does.
        if (lang == kChinese)
            driver->back();
        else
            ASSERT_TRUE(driver->tap("BullEyeIntroView/Panel/okBtn"));
        driver->frames(60);
        EXPECT_EQ(engine->find("BullEyeIntroView"), nullptr);
        EXPECT_EQ(engine->clock().timeScale, 1.0f);
        shot("award_trail_" + std::string(name));
    }
}

}  // namespace
}  // namespace brv
