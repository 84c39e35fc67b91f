// The keeper once the attempt is decided: his choice after a goal (knee slide, run to the post,
// despair) and his cheer or applause after a failed attempt.

#include <gtest/gtest.h>

#include "ReactionField.hpp"
#include "kick/ai/keeper/GoToPostAI.hpp"
#include "kick/ai/keeper/KeeperHappyAI.hpp"
#include "kick/ai/keeper/KeeperKneeSlideAI.hpp"
#include "kick/ai/keeper/KeeperSadAI.hpp"

namespace brv::test {
namespace {

// One row of the table: the scene as the keeper finds it and the state he must pass through. The
// facing need not have unit length, as {-1, 0, 1} shows; reaction is a class name looked for as
// text in the trail.
struct GoalCase {
    const char* name;
    glm::vec3 keeper;
    glm::vec3 facing;
    glm::vec3 velocity;
    glm::vec3 ball;
    float sinceGoal;  // game seconds between the goal and the keeper's look at it
    const char* reaction;
};

class KeeperGoal : public testing::TestWithParam<GoalCase> {};

TEST_P(KeeperGoal, ChoosesHisReactionAndEndsAtRest) {
    const GoalCase c = GetParam();
    ReactionField r;
    // These first frames bring him into KeeperAI; the pose of the case is then written over
    // wherever they left him.
    r.run(0.2f);
    ASSERT_TRUE(r.stateAs<KeeperAI>()) << r.trail();
    r.keeper->transform().setPosition(c.keeper);
    r.keeper->transform().setRotation(Transform::lookRotation(c.facing));
    r.f.place(c.ball);
    // The goal stands while the keeper's state is kept from looking at it.
    r.f.session->setIsWin(true);
    // Moving winTime back ages the goal while he stays where he was placed. The two cases beside
    // the post differ in nothing else: at 0.2 s he runs to it, at 0.5 s he despairs.
    r.f.session->winTime -= c.sinceGoal;
    r.rig()->setVelocity(c.velocity);
    r.f.engine.step();
    r.note();
    // The trail is searched, not the current state, so a reaction that has already handed over to
    // another state still counts.
    EXPECT_NE(r.trail().find(c.reaction), std::string::npos) << c.name << ": " << r.trail();
    r.play(5.0f);
    EXPECT_LT(ReactionField::speed(r.keeper), 0.3f) << c.name;
    // ani() gives an empty string when it finds no animation, so this asks that he is still
    // showing one.
    EXPECT_NE(ReactionField::ani(r.keeper), "") << c.name;
}

// Posts stand at x = -3.9 and 3.9 on the goal line z = 50.5.
INSTANTIATE_TEST_SUITE_P(Reactions, KeeperGoal,
                         testing::Values(GoalCase{"running at the ball",
                                                  {0, 0, 46.5f},
                                                  {0.2f, 0, 1},
                                                  {0.6f, 0, 3},
                                                  {0.5f, 0.11f, 50.6f},
                                                  0.0f,
                                                  "KeeperKneeSlideAI"},
                                         GoalCase{"beside his post early",
                                                  {-2.0f, 0, 48.5f},
                                                  {-1, 0, 1},
                                                  {0, 0, 0},
                                                  {3, 0.11f, 51},
                                                  0.2f,
                                                  "GoToPostAI"},
                                         GoalCase{"beside his post late",
                                                  {-2.0f, 0, 48.5f},
                                                  {-1, 0, 1},
                                                  {0, 0, 0},
                                                  {3, 0.11f, 51},
                                                  0.5f,
                                                  "KeeperSadAI"},
                                         GoalCase{"beaten far off",
                                                  {0, 0, 49},
                                                  {0, 0, -1},
                                                  {0, 0, 0},
                                                  {3.5f, 2, 51},
                                                  0.0f,
                                                  "KeeperSadAI"}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // GoogleTest accepts just letters, digits and underscores in these
                             // names, so "beaten far off" becomes beaten_far_off.
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

TEST(KeeperGoalPost, TheLeftHalfOfTheGoalRunsToTheLeftPost) {
    ReactionField r;
    // The sign of the argument picks the post. The bounds of 3 are looser than the posts' 3.9,
    // which is enough to tell the sides apart, and a foot lies on the ground at y = 0.
    EXPECT_STREQ(GoToPostAI::postTag(-0.5f), "leftPost");
    EXPECT_STREQ(GoToPostAI::postTag(0.5f), "rightPost");
    EXPECT_LT(GoToPostAI::postFoot(-0.5f).x, -3.0f);
    EXPECT_EQ(GoToPostAI::postFoot(-0.5f).y, 0.0f);
    EXPECT_GT(GoToPostAI::postFoot(0.5f).x, 3.0f);
}

TEST(KeeperAfterFailedAttempt, TouchedByTheBallAndFacingHisGoalHeCheers) {
    // Eight fresh fields, as a single run could come out right by chance.
    for (int i = 0; i < 8; ++i) {
        ReactionField r;
        r.run(0.2f);
        r.keeper->transform().setRotation(Transform::lookRotation({0, 0, 1}));
        // The cause is set before the attempt is lost, so a frame that reacts to the loss already
        // finds it.
        r.f.session->hitKeeper = true;
        r.f.session->setIsLose(true);
        r.play(1.0f);
        ASSERT_TRUE(r.stateAs<KeeperHappyAI>()) << r.trail();
        EXPECT_EQ(ReactionField::ani(r.keeper), "happy");
    }
}

TEST(KeeperAfterFailedAttempt, ApplaudsTheClearerUntilHeHasGone) {
    ReactionField r;
    r.run(0.2f);
    GameObject* clearer = r.figure(r.at() + glm::vec3(4, 0, -0.5f), false);
    r.f.session->lastHitBallPlayer = clearer;
    r.f.session->hitPlayer = true;
    r.f.session->setIsLose(true);
    r.play(0.5f);
    ASSERT_EQ(ReactionField::ani(r.keeper), "applause") << r.trail();
    // He is moved 10 m off in one jump; 18 frames later the applause must have given way to its
    // end animation.
    clearer->transform().setPosition(r.at() + glm::vec3(10, 0, -3));
    r.play(0.3f);
    EXPECT_EQ(ReactionField::ani(r.keeper), "end");
    // Seen from the keeper the clearer is now at (10, -3), a dot product of 0.96 with +x. Asking
    // for 0.5 accepts a heading up to 60 degrees off +x.
    EXPECT_GT(glm::dot(r.keeper->transform().forward(), glm::vec3(1, 0, 0)), 0.5f)
        << "he turned after the clearer";
}

}  // namespace
}  // namespace brv::test
