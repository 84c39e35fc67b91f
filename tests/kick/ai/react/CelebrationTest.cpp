// The user's side after a goal: the scorer's celebration run and slide, the jumping turn's
// choice, the short celebration, and the tap that knocks the running scorer over.

#include <gtest/gtest.h>

#include "ReactionField.hpp"
#include "kick/ai/celebrate/CelebrateAI.hpp"
#include "kick/ai/celebrate/SmallCelebrateAI.hpp"
#include "kick/ai/celebrate/WalkAwayAI.hpp"
#include "kick/ai/friend/RunToTeammateAI.hpp"
#include "kick/ai/friend/SetFriendAIWhewGoalCommand.hpp"

namespace brv::test {
namespace {

// Sets the game mode for one test and puts the old one back when it leaves scope, even when an
// ASSERT returns early. The mode is static and would otherwise leak into later tests. The member
// initializer keeps the old value before the constructor body overwrites it.
struct ModeScope {
    GameMode kept = GameSession::mode;
    explicit ModeScope(GameMode m) { GameSession::mode = m; }
    ~ModeScope() { GameSession::mode = kept; }
};

struct Celebration : testing::Test {
    ReactionField r;
    // The holder is named before the win is set, so the session already knows the scorer when the
    // goal counts.
    void goal(GameObject* scorer) {
        r.f.session->setHoldingBallTeamMate(scorer);
        r.f.session->setIsWin(true);
    }
    // Runs the choice of reaction directly on one figure, so a test decides when and for whom it
    // happens.
    void react(GameObject* g) {
        SetFriendAIWhewGoalCommand().excute(*ReactionField::stateOf(g),
                                            *g->getComponent<BasePlayer>(),
                                            r.f.ballObject->transform());
    }
};

TEST_F(Celebration, CareerScorerRunsOffAndKneeSlidesWhileTeammatesJoinHim) {
    ModeScope league(GameMode::LEAGUE);
    GameObject* scorer = r.figure({2, 0, 30}, true);
    GameObject* mate = r.figure({-6, 0, 28}, true);
    goal(scorer);
    r.f.engine.step();
    react(scorer);
    react(mate);
    r.f.engine.step();
    ASSERT_TRUE(r.as<CelebrateAI>(scorer));
    EXPECT_TRUE(r.as<RunToTeammateAI>(mate));

    const glm::vec3 from = scorer->transform().position();
    const glm::vec3 target = r.as<CelebrateAI>(scorer)->celebratePos;
    r.play(0.5f);
    EXPECT_EQ(r.ani(scorer), "goal");
    EXPECT_NEAR(r.speed(scorer), CelebrateAI::kRunSpeed, 0.6f);
    r.play(1.5f);
    EXPECT_EQ(r.ani(scorer), "kneeSlide");
    const glm::vec3 ran = scorer->transform().position() - from;
    EXPECT_GT(glm::length(ran), 5.0f) << "he ran toward the target";
    // Compares directions on the ground only, with y left out. A cosine above 0.9 allows about 26
    // degrees off the line to the target.
    EXPECT_GT(glm::dot(glm::normalize(glm::vec3(ran.x, 0, ran.z)),
                       glm::normalize(glm::vec3(target.x - from.x, 0, target.z - from.z))),
              0.9f);
    r.play(4.0f);
    EXPECT_LT(r.speed(scorer), 0.5f) << "the slide comes to a stop";
    EXPECT_GT(glm::dot(scorer->transform().up(), glm::vec3(0, 1, 0)), 0.95f) << "upright";
}

TEST_F(Celebration, TargetFollowsTheRulesOfTheRun) {
    // Away from the goal by 30 along z, up to 50 to either side; 10 more when that lands close.
    GameObject* near = r.figure({0, 0, 45}, true);
    // From z 45 the target is 45 - 30 = 15; from z 20 it lies the other way, at 20 + 30 = 50.
    GameObject* far = r.figure({0, 0, 20}, true);
    // The sideways part varies between draws, so the limits are tried on fifty of them, while z
    // must be exact each time.
    for (int i = 0; i < 50; ++i) {
        const glm::vec3 n = CelebrateAI::pickTarget(*near), d = CelebrateAI::pickTarget(*far);
        EXPECT_EQ(n.z, 15.0f);
        EXPECT_EQ(d.z, 50.0f);
        EXPECT_LE(std::abs(n.x), 50.0f);
        EXPECT_EQ(n.y, 0.0f);
    }
}

TEST_F(Celebration, FigureInTheAirWaitsAndOtherModesCelebrateOnTheSpot) {
    ModeScope academy(GameMode::ACADEMY);
    GameObject* scorer = r.figure({0, 0, 30}, true);
    goal(scorer);
    r.f.engine.step();
    // Cleared right before the reaction, with no step in between that could change it.
    scorer->getComponent<BasePlayer>()->ground = false;
    react(scorer);
    r.f.engine.step();
    EXPECT_TRUE(r.as<HoldStill>(scorer)) << "no reaction while he is in the air";
    scorer->getComponent<BasePlayer>()->ground = true;
    react(scorer);
    r.f.engine.step();
    ASSERT_TRUE(r.as<SmallCelebrateAI>(scorer));
    r.play(0.5f);
    EXPECT_EQ(r.ani(scorer), "celebrate");
    r.play(1.0f);
    // By now the short celebration is over, and he may either walk off or stand; both are
    // accepted.
    const bool walked = r.as<WalkAwayAI>(scorer) != nullptr;
    EXPECT_TRUE(walked || r.ani(scorer) == "stand1") << r.ani(scorer);
}

TEST_F(Celebration, WalkingOffHeadsForTheFieldAndStaysUp) {
    GameObject* g = r.figure({0, 0, 40}, true);
    r.f.engine.step();
    ReactionField::stateOf(g)->setAI<WalkAwayAI>();
    r.play(2.0f);
    EXPECT_EQ(r.ani(g), "walk");
    const glm::vec3 p = g->transform().position();
    EXPECT_LT(p.z, 40.0f) << "toward the field, on a slant";
    // He started at x 0 and z 40, so this length is the ground he covered in 2 s.
    EXPECT_GT(glm::length(glm::vec3(p.x, 0, p.z - 40.0f)), 3.0f);
    EXPECT_NEAR(r.speed(g), WalkAwayAI::kSpeed, 0.3f);
}

}  // namespace
}  // namespace brv::test
