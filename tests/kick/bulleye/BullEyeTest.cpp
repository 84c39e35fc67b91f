// The goal-mouth targets: which one shows, and when the ball striking one counts and is
// rewarded.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <set>

#include "data/text/LM.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "kick/ball/KickField.hpp"
#include "kick/bulleye/BullEye.hpp"
#include "kick/bulleye/BullEyeHitEffect.hpp"
#include "kick/bulleye/BullEyeProgress.hpp"
#include "kick/bulleye/BullEyes.hpp"
#include "kick/effects/RateEffect.hpp"
#include "kick/level/LevelData.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

// A kick field with the goal-mouth targets added. Mode, level and keeper are set before build(),
// and two frames then let the holder choose the target it shows.
struct TargetField : KickField {
    BullEyes* holder = nullptr;

    explicit TargetField(bool keeperRight = false) {
        GameSession::mode = GameMode::ACADEMY;
        GameSession::setLevel(1);
        // The keeper has to stand in place before the targets are built, as the choice of side
        // depends on him.
        if (keeperRight) keeperAt({1.5f, 0.0f, 49.5f});
        holder = BullEyes::build(nullptr)->getComponent<BullEyes>();
        engine.runFrames(2);
    }
    // Null once the shown target has been destroyed, so tests that need it after a hit keep their
    // own handle or position.
    GameObject* target() const { return holder->visibleBullEye.get(); }
    BullEye* eye() const { return BullEyes::eyeOf(target()); }

    // The kicked ball just before the target, flying at it along z at the given speed.
    void flyAtTarget(float speedZ) {
        const glm::vec3 t = target()->transform().position();
        // Starts the ball one metre away on the side it comes from: at speed 20 it begins in front
        // of the target, at -20 behind it, flying out of the goal. The velocity is set after
        // place(), which leaves the ball at rest.
        place({t.x, t.y, t.z - (speedZ > 0 ? 1.0f : -1.0f)});
        body->setVelocity({0.0f, 0.0f, speedZ});
        // The eye ignores a ball that has not been kicked, so without this flag no hit would
        // count.
        session->shooted = true;
        session->playerControlTime = 1;
    }
};

TEST(BullEye, AShotThroughTheTargetIntoTheGoalCountsOneMoreGoalAndIsRewarded) {
    TargetField f;
    ASSERT_NE(f.target(), nullptr);
    // A handle rather than a pointer, because the target is destroyed during the test and get()
    // then gives null.
    Handle<GameObject> target = f.target();
    f.flyAtTarget(20.0f);
    ASSERT_TRUE(f.runUntil([&] { return f.session->isWin(); }, 1.0f));
    EXPECT_TRUE(f.session->hitBullEye);
    EXPECT_EQ(GameSession::goalNum, 1);
    // The goal counts when the ball enters the target, but the reward waits for the result. These
    // frames after the win let hitBullEyeNum rise and the target go.
    f.engine.runFrames(2);
    EXPECT_EQ(GameSession::hitBullEyeNum, 1);
    EXPECT_FALSE(target.get()) << "a rewarded target bursts and goes";
}

TEST(BullEye, ARewardedHitBurstsAtTheTargetAndRatesTheShotForAWhile) {
    TargetField f;
    // Read before the shot, since the target no longer exists when the burst is compared with it.
    const glm::vec3 at = f.target()->transform().position();
    f.flyAtTarget(20.0f);
    ASSERT_TRUE(f.runUntil([&] { return f.session->isWin(); }, 1.0f));
    f.engine.runFrames(2);
    const auto* burst = f.engine.findObjectOfType<BullEyeHitEffect>();
    ASSERT_NE(burst, nullptr);
    EXPECT_LT(glm::distance(burst->transform().position(), at), 1e-4f);
    EXPECT_FLOAT_EQ(burst->scale(), 1.6f) << "as large as the shown target";
    const auto* rating = f.engine.findObjectOfType<RateEffect>();
    ASSERT_NE(rating, nullptr);
    // An open free kick at a low target: one of the three plain ratings, at the world origin.
    EXPECT_EQ(rating->look().tier, 0);
    EXPECT_EQ(rating->gameObject().name(), std::string(rating->look().name));
    EXPECT_EQ(rating->transform().position(), glm::vec3(0.0f));
    // Taken while both objects live; the raw pointers above must not be used after the frames that
    // follow.
    Handle<GameObject> held(&rating->gameObject()), heldBurst(&burst->gameObject());
    f.engine.runFrames(int(60 * RateEffect::kLifeSeconds) + 2);
    EXPECT_FALSE(held.get());
    EXPECT_FALSE(heldBurst.get());
}

TEST(BullEye, EveryRatingHasItsEffectAndTheDrawStaysInItsRange) {
    for (const std::string& name : BullEye::effectNames) {
        const RateEffect::Look* look = RateEffect::lookOf(name);
        ASSERT_NE(look, nullptr) << name;
        // rfind with position 0 looks only at the start of the text, so any result other than 0
        // means that it does not begin with this prefix.
        EXPECT_NE(LM::getText(look->textKey).rfind("UD-", 0), 0u) << name;
    }
    LogCapture log;
    // An unknown name is not fatal: nothing is shown and exactly one error is logged.
    EXPECT_EQ(RateEffect::show("NoSuchEffect"), nullptr);
    EXPECT_EQ(log.errors.size(), 1u);

    TargetField f;
    // The draw over the session's own level and shot covers its range and nothing else.
    std::set<std::string> drawn;
    // With three names to draw from, 200 draws make it all but impossible to miss one, so the sets
    // can be compared exactly in both directions.
    for (int i = 0; i < 200; ++i) drawn.insert(f.eye()->getRateEffectName());
    EXPECT_EQ(drawn, (std::set<std::string>{"GreatEffect", "GeniusEffect", "AmazingEffect"}));
}

TEST(BullEye, TheBallComingOutOfTheGoalDoesNotCount) {
    TargetField f;
    // The ball crosses the same target with the kick flag set, so its direction is what keeps the
    // hit from counting.
    f.flyAtTarget(-20.0f);
    f.engine.runFrames(10);
    EXPECT_FALSE(f.session->hitBullEye);
    EXPECT_EQ(GameSession::goalNum, 0);
}

TEST(BullEye, ASecondEntryOrALostAttemptAddsNothingAndTheLostTargetStays) {
    TargetField f;
    auto* ballCollider = f.ballObject->getComponent<SphereCollider>();
    f.flyAtTarget(20.0f);
    f.body->setVelocity({0.0f, 0.0f, 20.0f});
    // Both calls come without a frame between them, while the target is still there, so the eye
    // itself has to remember the first hit.
    f.eye()->onTriggerEnter(*ballCollider);
    f.eye()->onTriggerEnter(*ballCollider);
    EXPECT_EQ(GameSession::goalNum, 1) << "one goal for one target";

    // The shot goes on but misses: the goal of the hit stays counted, nothing is rewarded.
    f.place({20.0f, 1.0f, 40.0f});
    // Losing after the hit parts the two counters: goalNum keeps the goal given on entry, while
    // hitBullEyeNum stays 0 because it needs a win.
    f.session->setIsLose(true);
    f.engine.runFrames(3);
    EXPECT_NE(f.target(), nullptr);
    EXPECT_EQ(GameSession::hitBullEyeNum, 0);
    EXPECT_EQ(GameSession::goalNum, 1);
}

TEST(BullEye, BeforeTheKickOrAfterALossTheBallIsIgnored) {
    TargetField f;
    auto* ballCollider = f.ballObject->getComponent<SphereCollider>();
    // The ball flies towards the goal, so its direction cannot be why it is ignored. The first
    // entry fails for want of a kick; the second has the kick but comes after the loss.
    f.body->setVelocity({0.0f, 0.0f, 20.0f});
    f.eye()->onTriggerEnter(*ballCollider);  // not kicked yet
    f.session->shooted = true;
    f.session->setIsLose(true);
    f.eye()->onTriggerEnter(*ballCollider);
    EXPECT_EQ(GameSession::goalNum, 0);
}

TEST(BullEyes, AcademyShowsOneTargetOnTheSideTheKeeperLeavesOpen) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Random::seed(seed);
        TargetField f(true);
        ASSERT_NE(f.target(), nullptr);
        // Targets are named by their number, and those from 4 up hang at negative x, away from the
        // keeper at 1.5. The two checks below test the side by name and by position.
        const int number = std::stoi(f.target()->name());
        EXPECT_GE(number, 4) << "seed " << seed;
        EXPECT_LT(f.target()->transform().position().x, 0.0f);
        EXPECT_FLOAT_EQ(f.target()->transform().localScale().x, 1.6f);
        int shown = 0;
        for (int n = 1; n <= BullEyes::kTargets; ++n)
            shown += f.holder->target(n)->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1);
    }
}

// Each level is a copy of the one before with more difficulty added, so `curled` is also far out
// and crowded. A range holds the first and last rating, both included: {0, 2} allows three.
TEST(BullEye, TheRatingGrowsWithTheDifficultyOfTheShot) {
    LevelData open;
    open.ballPos = {0.5f, 0.0f, 0.3f};
    LevelData crowdedFar = open;
    crowdedFar.ballPos.z = 0.6f;
    crowdedFar.enemeys = {{0.5f, 0.0f, 0.4f}};
    LevelData curled = crowdedFar;
    curled.ballComeTime = 1.0f;
    curled.keeperDis = 2.0f;
    struct Case {
        const LevelData* level;
        float touchX;
        int height;
        std::pair<int, int> range;
    };
    // Difficulty of the level alone is not enough. The crowded level stays at {0, 2} for height 1
    // and reaches {3, 4} at height 2. The top range needs both a wide touch and height 3: 0.5 gets
    // it, while 0.2 at the same height and -0.5 at height 2 stay at {3, 4}.
    const Case cases[] = {
        {&open, 0.0f, 3, {0, 2}},   {&crowdedFar, 0.0f, 1, {0, 2}}, {&crowdedFar, 0.0f, 2, {3, 4}},
        {&curled, 0.5f, 3, {5, 6}}, {&curled, 0.2f, 3, {3, 4}},     {&curled, -0.5f, 2, {3, 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BullEye::rateRange(*c.level, c.touchX, c.height), c.range)
            << c.touchX << " " << c.height;
}

TEST(BullEyes, ALeagueKickShowsATargetOnlyWhereEverythingAllowsIt) {
    LevelData shot;
    shot.kickType = KickType::NORMAL;
    shot.bullEye = true;
    LevelData freeKick = shot;
    freeKick.kickType = KickType::FREEKICK;
    LevelData pass = shot;
    pass.kickType = KickType::PASS;
    LevelData corner = shot;
    corner.kickType = KickType::CORNOR;
    LevelData notFlagged = shot;
    notFlagged.bullEye = false;
    struct Case {
        const char* name;
        const LevelData* level;
        bool shoe;
        std::optional<bool> leagueMatch;
        bool shownBefore;
        bool allowed;
    };
    // Starts from an allowed case and changes one condition at a time, so a failure names the rule
    // that broke. The match flag has three states: true for a league match, false for a cup match,
    // and empty for no running match, which does not forbid the target.
    const Case cases[] = {
        {"shot in a league match", &shot, true, true, false, true},
        {"free kick without a running match", &freeKick, true, std::nullopt, false, true},
        {"pass level", &pass, true, true, false, false},
        {"corner level", &corner, true, true, false, false},
        {"level without targets", &notFlagged, true, true, false, false},
        {"no shoe effect", &shot, false, true, false, false},
        {"cup match", &shot, true, false, false, false},
        {"already shown in this match", &shot, true, true, true, false},
        {"no level", nullptr, true, true, false, false},
    };
    for (const Case& c : cases) {
        // A static flag that would carry over between cases, so it is written for each one before
        // the call.
        GameSession::shownBullEye = c.shownBefore;
        EXPECT_EQ(BullEyes::leagueAllows(c.level, c.shoe, c.leagueMatch), c.allowed) << c.name;
    }
}

TEST(BullEyeProgress, TheBarIsEmptyWithoutHitsAndFullAtFour) {
    // From one hit on, the values follow 0.1 + 0.225 * hits: 0.325 for one and 1.0 for four. No
    // hits gives 0 instead of 0.1, and five gives 1.225, so the scale is not held at 1.
    const std::pair<int, float> cases[] = {{0, 0.0f}, {1, 0.325f}, {4, 1.0f}, {5, 1.225f}};
    for (const auto& [hits, scale] : cases)
        EXPECT_FLOAT_EQ(BullEyeProgress::targetScale(hits), scale) << hits;
}

}  // namespace
}  // namespace brv::test
