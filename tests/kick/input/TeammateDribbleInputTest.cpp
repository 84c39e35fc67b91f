// A league chance played with the finger in the whole kick scene: the drag passes to a
// teammate whose shot is blocked, he dribbles on his own, and the next drag and tap shoot from
// where his run left the ball.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>

#include "../ai/StateTrail.hpp"
#include "../ball/KickField.hpp"
#include "../setup/BuiltKickScene.hpp"
#include "DragPointer.hpp"
#include "KickInputScene.hpp"
#include "base/math/VectorMath.hpp"
#include "engine/core/Random.hpp"
#include "kick/ai/dribble/DribbleAI.hpp"
#include "kick/ai/kicker/ShootAI.hpp"
#include "kick/input/DragBallDirtection.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/scene/KickPitch.hpp"

namespace brv::test {
namespace {

template <class T>
T* liveState(GameObject* figure) {
    for (T* s : figure->getComponents<T>())
        if (!s->replaced() && !s->destroying()) return s;
    return nullptr;
}

struct LeagueChance : KickInputScene {
    explicit LeagueChance(uint64_t seed)
        : KickInputScene(1, [seed](Engine&) {
              leagueCareer();
              GameSession::mode = GameMode::LEAGUE;
              Random::seed(seed);
              LevelDataCondition c;
              c.kickType = KickType::NORMAL;
              LeagueLevelManager::generate(c);
          }) {}

    // A drag back from the ball that sends it along dir with that share of a full drag, and a
    // tap on the enlarged ball.
    void play(glm::vec3 dir, float power, glm::vec2 tap) {
        const glm::vec2 from = ballOnScreen();
        const glm::vec3 down = dragInput->groundPoint(from);
        drag(from,
             pointerOnGround(*dragInput, down - dir * (power * dragInput->maxDragDis), from, 40.0f,
                             5),
             12);
        engine.runFrames(30);
        ASSERT_NE(panel(), nullptr) << "the enlarged ball did not come up";
        tapAt(onBigBall(tap));
    }
};

TEST(TeammateDribbleInput, APassToABlockedTeammateBecomesHisDribbleThenTheUsersShot) {
    // A seeded league chance with a teammate 16 m out, 12 m from the ball: his back is to the
    // goal when the pass reaches him.
    LeagueChance s(7);
    GameSession& session = s.session();
    ASSERT_GE(session.teamMates.size(), 2u);
    GameObject* mate = session.teamMates[1].get();
    ASSERT_TRUE(s.engine.runUntil(
        [&] { return session.isFirstBallReady && s.dragInput->isActiveAndEnabled(); }, 3.0f));
    ASSERT_FALSE(DribbleAI::mustShot(*mate));

    // A low drive at him: the drag toward him, the tap above the middle of the ball.
    const glm::vec3 toMate =
        math::flat(mate->transform().position() - s.ball->transform().position());
    s.play(glm::normalize(toMate), 0.5f, {0.0f, 0.3f});
    StateTrail trail;
    glm::vec3 took{0.0f};
    bool sound = true;
    ASSERT_TRUE(s.engine.runUntil(
        [&] {
            trail.noteState(liveState<BaseAI>(mate));
            const glm::vec3 b = s.ball->transform().position();
            sound = sound && finite(b) && b.y > 0.0f && finite(mate->transform().position());
            if (took == glm::vec3(0.0f) && liveState<DribbleAI>(mate)) took = b;
            return session.isEnd || liveState<ShootAI>(mate) != nullptr;
        },
        5.0f))
        << trail.trail();
    EXPECT_TRUE(trail.saw("DribbleAI")) << trail.trail();
    ASSERT_TRUE(liveState<ShootAI>(mate)) << trail.trail();
    EXPECT_TRUE(sound);
    EXPECT_FALSE(session.isDribble);
    EXPECT_EQ(session.HoldingBallTeamMate().get(), mate);
    s.engine.runFrames(5);
    const glm::vec3 handed = s.ball->transform().position();
    EXPECT_GT(glm::length(math::flat(handed - took)), 2.0f) << "he carried the ball on";

    // The user's second touch: the drag aims at the goal from where the run left the ball.
    ASSERT_TRUE(s.engine.runUntil([&] { return s.dragInput->isActiveAndEnabled(); }, 2.0f));
    const glm::vec3 toGoal = math::flat(KickPitch::kDoorPos - handed);
    s.play(glm::normalize(toGoal), 0.8f, {0.0f, 0.2f});
    glm::vec3 left{0.0f};
    ASSERT_TRUE(s.runUntilStruck());
    left = s.ball->transform().position();
    EXPECT_LT(glm::length(math::flat(left - handed)), 0.5f) << "the shot leaves from there";
    EXPECT_GT(glm::dot(glm::normalize(math::flat(s.ball->getComponent<Rigidbody>()->velocity())),
                       glm::normalize(toGoal)),
              0.9f);
    EXPECT_GE(session.playerControlTime, 2);
}

}  // namespace
}  // namespace brv::test
