// Defenders once the attempt is decided: their goal reaction (rest, fetch the ball, despair),
// the own goal, and their cheer after the kicker failed.

#include <gtest/gtest.h>

#include "ReactionField.hpp"
#include "economy/gameservices/AchievementIDS.hpp"
#include "kick/ai/defender/EnemeyPlayerHappyAI.hpp"
#include "kick/ai/defender/EnemeyPlayerSadAI.hpp"
#include "kick/ai/defender/EnemeykickBallAfterGoalAI.hpp"
#include "kick/ai/defender/SetEnemeyAIWhenGoalCommand.hpp"
#include "kick/ai/friend/PlayerRestAI.hpp"
#include "kick/level/LevelData.hpp"
#include "support/ReportedAchievements.hpp"

namespace brv::test {
namespace {

// The command is run straight on a figure's state, without waiting for the scene to notice the
// goal. Each call also steps the scene by one frame, so two figures handed their reaction in turn
// decide one frame apart.
struct Defenders : testing::Test {
    ReactionField r;
    LevelData level;

    void goalReaction(GameObject* d) {
        SetEnemeyAIWhenGoalCommand().excute(*ReactionField::stateOf(d), level,
                                            *d->getComponent<BasePlayer>(),
                                            r.f.ballObject->transform());
        r.f.engine.step();
    }
};

TEST_F(Defenders, OnAPassLevelTheyRest) {
    level.kickType = KickType::PASS;
    GameObject* d = r.figure({1, 0, 49}, false);
    r.f.place({0, 0.11f, 51});
    r.f.session->setIsWin(true);
    goalReaction(d);
    EXPECT_TRUE(r.as<PlayerRestAI>(d));
}

// Over the ground to the ball at (0, 50.7), close has sqrt(1 + 13.7) = 3.8 m to go and far has
// sqrt(64 + 44.9) = 10.4 m.
TEST_F(Defenders, OnlyOneNearTheBallInTimeFetchesIt) {
    level.kickType = KickType::NORMAL;
    r.f.place({0, 0.11f, 50.7f});
    GameObject* close = r.figure({1, 0, 47}, false);
    GameObject* far = r.figure({8, 0, 44}, false);
    GameObject* late = r.figure({1, 0, 51.2f}, false);  // beyond the ball in z
    r.f.engine.step();
    r.f.session->setIsWin(true);
    goalReaction(close);
    goalReaction(far);
    EXPECT_TRUE(r.as<EnemeykickBallAfterGoalAI>(close));
    EXPECT_TRUE(r.as<EnemeyPlayerSadAI>(far));
    // Taking 2 s off winTime ages the goal without playing those seconds. The late one stands
    // about 1.1 m from the ball, so nearness alone does not earn the kick.
    r.f.session->winTime -= 2.0f;
    goalReaction(late);
    EXPECT_TRUE(r.as<EnemeyPlayerSadAI>(late)) << "2 s on and beyond the ball: no kick";
}

TEST_F(Defenders, AtTheBallInTheNetHeKicksItBackUpfield) {
    level.kickType = KickType::NORMAL;
    r.f.place({0.3f, 0.11f, 50.7f});
    GameObject* d = r.figure({0, 0, 50.2f}, false, {0, 0, 1});
    r.f.engine.step();
    r.f.session->setIsWin(true);
    goalReaction(d);
    ASSERT_TRUE(r.as<EnemeykickBallAfterGoalAI>(d));
    bool kicked = false;
    // The velocity is looked at after each single frame, since the ball may slow again soon after
    // the kick. A play of 1/60 s is one frame, so he has up to 180 frames, or 3 s.
    for (int i = 0; i < 180 && !kicked; ++i) {
        r.play(1.0f / 60.0f);
        kicked = r.f.body->velocity().z < -5.0f;
    }
    EXPECT_TRUE(kicked) << "the ball goes back toward the field";
    r.play(3.0f);
    EXPECT_TRUE(r.as<EnemeyPlayerSadAI>(d)) << "he ends sad";
}

TEST_F(Defenders, TooLateOrBallOutOfTheNetGivesUpAtOnce) {
    r.f.place({0.5f, 0.11f, 44});  // the ball is not at the goal line
    GameObject* d = r.figure({-1, 0, 42}, false, {0, 0, 1});
    r.f.engine.step();
    // Set directly, past the command that would choose it, so the state itself has to refuse: at z
    // = 44 the ball is 6.5 m short of the goal line, and he must be sad within 6 frames.
    ReactionField::stateOf(d)->setAI<EnemeykickBallAfterGoalAI>();
    r.play(0.1f);
    EXPECT_TRUE(r.as<EnemeyPlayerSadAI>(d));
}

TEST_F(Defenders, OwnGoalScorerTurnsToTheBallInDismayAndUnlocksTheAchievementOnce) {
    ReportedAchievements& reported = ReportedAchievements::install();
    r.f.place({2, 0.11f, 51});
    GameObject* d = r.figure({-2, 0, 46}, false, {0, 0, -1});
    GameObject* other = r.figure({4, 0, 44}, false);
    // Both defenders get the same state below; being the last to touch the ball is what sets d
    // apart as the scorer.
    r.f.session->lastHitBallPlayer = d;
    r.f.engine.step();
    ReactionField::stateOf(d)->setAI<EnemeyPlayerSadAI>();
    ReactionField::stateOf(other)->setAI<EnemeyPlayerSadAI>();
    r.play(1.5f);
    EXPECT_EQ(ReactionField::ani(d), "selfgoal");
    const glm::vec3 toBall = r.f.pos() - d->transform().position();
    // Height is dropped so that only the heading counts. A dot product over 0.95 means within
    // about 18 degrees, and he began facing -z with the ball behind him.
    EXPECT_GT(glm::dot(glm::normalize(glm::vec3(toBall.x, 0, toBall.z)), d->transform().forward()),
              0.95f);
    // Comparing the whole list also proves that the other sad defender unlocked nothing.
    EXPECT_EQ(reported.unlocked(), std::vector<std::string>{AchievementIDS::achievement_own_goal});
}

TEST_F(Defenders, AfterAFailedAttemptOnlyOneApplaudsTheKeeper) {
    r.f.session->hitKeeper = true;
    const glm::vec3 k = r.at();
    std::vector<GameObject*> ds;
    for (int i = 0; i < 4; ++i) ds.push_back(r.figure(k + glm::vec3(-4.5f + 3 * i, 0, -3), false));
    r.f.engine.step();
    // All four enter the same state with no step between them, so none has a head start on the
    // applause.
    for (GameObject* d : ds) ReactionField::stateOf(d)->setAI<EnemeyPlayerHappyAI>();
    r.play(1.0f);
    int applauding = 0;
    for (GameObject* d : ds) applauding += ReactionField::ani(d) == "applause";
    EXPECT_EQ(applauding, 1);
    EXPECT_TRUE(r.f.session->applause);
    r.play(3.0f);
    for (GameObject* d : ds) EXPECT_LT(ReactionField::speed(d), 2.2f) << d->name();
}

}  // namespace
}  // namespace brv::test
