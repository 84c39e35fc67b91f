// Pass levels played with the finger in the whole kick scene: a pass to the flagged teammate
// wins, a pass into nowhere is lost, and a pass to another teammate makes him the one who
// plays the next pass.

#include <gtest/gtest.h>

#include "KickInputScene.hpp"
#include "engine/core/Random.hpp"
#include "kick/ai/friend/PlayerRestAI.hpp"
#include "kick/ai/kicker/ShootAI.hpp"
#include "kick/ai/pass/GetPassBallAI.hpp"
#include "kick/effects/GetBallEffect.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/setup/TargetPlayerFlag.hpp"

namespace brv::test {
namespace {

constexpr int kOneMatePass = 7;    // the ball at the user's feet, one teammate, one defender
constexpr int kTwoMatesPass = 13;  // the ball comes to him; two teammates, two defenders

// The layout of a level draws on the engine's generator: each test plays its own draw.
constexpr uint64_t kSeed = 101;

struct PassLevel : KickInputScene {
    // The table draws its wind headings when first read: it is read on the seed, and the layout
    // drawn on the seed again, so the layout does not hang on how many windy levels it has.
    explicit PassLevel(int level)
        : KickInputScene(level, [](Engine&) {
              Random::seed(kSeed);
              LevelManager::instance();
              Random::seed(kSeed);
          }) {}

    glm::vec2 onScreen(glm::vec3 world) const {
        Camera* cam = InitScene::instance->enableCam()->camera();
        return glm::vec2(cam->worldToScreenPoint(world));
    }
    GameObject* target() const {
        for (const auto& m : session().teamMates)
            if (m && m->getComponent<TargetPlayerFlag>()) return m.get();
        return nullptr;
    }
    GameObject* otherMate() const {
        for (size_t i = 1; i < session().teamMates.size(); ++i)
            if (GameObject* m = session().teamMates[i].get(); m && m != target()) return m;
        return nullptr;
    }
    // The drag pulls back from the ball, away from where the ball is to go, by the points
    // (about 75 make full power), then the tap on the enlarged ball at tapY of its radius
    // (below the middle chips the ball); answers whether the ball was struck.
    bool passToward(glm::vec3 world, float points, float tapY) {
        const glm::vec2 at = ballOnScreen();
        const glm::vec2 away = glm::normalize(at - onScreen(world));
        drag(at, at + away * points);
        engine.runFrames(30);
        if (!panel()) return false;
        tapAt(onBigBall({0.0f, tapY}));
        return runUntilStruck();
    }
    bool runUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < int(seconds * 60.0f); ++i) {
            engine.step();
            if (done()) return true;
        }
        return false;
    }
    bool decided() const { return session().isWin() || session().isLose(); }
    template <class T>
    static T* live(GameObject* figure) {
        for (T* s : figure->getComponents<T>())
            if (!s->replaced() && !s->destroying()) return s;
        return nullptr;
    }
};

// A pass of the one-teammate level, aimed that far across from him.
struct PassCase {
    const char* name;
    float across;  // m beside the teammate
    float points, tapY;
    bool won;
    bool cutOut;  // the defender touched it last
};

TEST(PassLevelInput, AChipOverTheDefenderWinsAPassAlongTheGroundIsCutOutOrGoesAstray) {
    const PassCase cases[] = {
        {"a chip to him", 0.0f, 50.0f, -0.6f, true, false},
        {"along the ground, past the defender's feet", 0.0f, 60.0f, 0.3f, false, true},
        {"far wide of him", -14.0f, 60.0f, 0.3f, false, false},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        PassLevel s(kOneMatePass);
        GameObject* target = s.target();
        ASSERT_NE(target, nullptr) << "nobody carries the flag";
        GameObject* me = s.session().teamMates.front().get();
        const glm::vec3 aim = target->transform().position() + glm::vec3(c.across, 0.0f, 0.0f);
        ASSERT_TRUE(s.passToward(aim, c.points, c.tapY));
        ASSERT_TRUE(s.runUntil([&] { return s.live<GetPassBallAI>(me) != nullptr; }, 2.0f))
            << "the user's player waits for the ball after his pass";
        bool burst = false;
        ASSERT_TRUE(s.runUntil(
            [&] {
                burst = burst || s.engine.find(GetBallEffect::kName);
                return s.decided();
            },
            15.0f));
        s.engine.runFrames(2);
        burst = burst || s.engine.find(GetBallEffect::kName);
        EXPECT_EQ(s.session().isWin(), c.won);
        EXPECT_EQ(s.session().isLose(), !c.won);
        EXPECT_EQ(burst, c.won) << "only the target shows he got it";
        const GameObject* last = s.session().lastHitBallPlayer.get();
        if (c.won) {
            EXPECT_EQ(last, target);
        }
        const bool byDefender =
            !s.session().enemeys.empty() && last == s.session().enemeys[0].get();
        EXPECT_EQ(byDefender, c.cutOut);
        s.engine.runFor(0.5f);
        for (GameObject* m : {me, target}) EXPECT_NE(s.live<PlayerRestAI>(m), nullptr);
    }
}

TEST(PassLevelInput, AnotherTeammateTakesThePassAndPlaysTheNextOne) {
    PassLevel s(kTwoMatesPass);
    GameObject* target = s.target();
    GameObject* mate = s.otherMate();
    ASSERT_TRUE(target && mate);
    // The incoming ball reaches the user's player first.
    GameObject* me = s.session().teamMates.front().get();
    ASSERT_TRUE(s.runUntil([&] { return s.live<ShootAI>(me) && !s.session().shooted; }, 4.0f));
    s.engine.runFrames(30);
    // Chipped a little to his side, over the two defenders.
    ASSERT_TRUE(
        s.passToward(mate->transform().position() + glm::vec3(2.0f, 0.0f, 0.0f), 50.0f, -0.6f));
    ASSERT_TRUE(s.runUntil([&] { return s.live<ShootAI>(mate) || s.decided(); }, 6.0f));
    ASSERT_NE(s.live<ShootAI>(mate), nullptr) << "lost before he had it";
    EXPECT_EQ(s.session().HoldingBallTeamMate().get(), mate);
    EXPECT_FALSE(s.session().shooted) << "play waits for the next pass";
    ASSERT_NE(s.live<GetPassBallAI>(me), nullptr);
    s.engine.runFrames(40);
    // Back along the ground to the user's player, who waits for the ball after his pass and
    // takes it again (a pass behind the holder's back would meet his own body)...
    ASSERT_TRUE(s.passToward(me->transform().position(), 60.0f, 0.3f));
    ASSERT_TRUE(s.runUntil([&] { return s.live<ShootAI>(me) || s.decided(); }, 6.0f));
    ASSERT_NE(s.live<ShootAI>(me), nullptr) << "the ball back to him";
    EXPECT_FALSE(s.session().isWin()) << "he does not carry the flag";
    s.engine.runFrames(40);
    // ...and on to the flagged teammate.
    ASSERT_TRUE(s.passToward(target->transform().position(), 50.0f, -0.3f));
    ASSERT_TRUE(s.runUntil([&] { return s.decided(); }, 6.0f));
    EXPECT_TRUE(s.session().isWin());
    EXPECT_EQ(s.session().lastHitBallPlayer.get(), target);
}

}  // namespace
}  // namespace brv::test
