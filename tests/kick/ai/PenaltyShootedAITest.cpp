// The penalty or free-kick taker after his shot: which reaction the outcome gives him, and that
// a goal waits for him to land.
#include <gtest/gtest.h>

#include <functional>

#include "kick/ai/celebrate/CelebrateAI.hpp"
#include "kick/ai/celebrate/SmallCelebrateAI.hpp"
#include "kick/ai/friend/FriendPlayerHappyAI.hpp"
#include "kick/ai/friend/FriendPlayerSadAI.hpp"
#include "kick/ai/friend/FriendPlayerWaitAI.hpp"
#include "kick/ai/kicker/PenaltyShootedAI.hpp"
#include "react/ReactionField.hpp"

namespace brv::test {
namespace {

// One row of the outcome table: `happen` changes the session once the taker is already waiting in
// his state, and `reaction` then asks the taker, not the mate, which state he is in.
struct Outcome {
    const char* name;
    GameMode mode;
    std::function<void(GameSession&, GameObject& taker, GameObject& mate)> happen;
    std::function<bool(GameObject&)> reaction;
};

// A plain function for each state type, so its name alone fits the `reaction` field of a row.
template <class T>
bool is(GameObject& g) {
    return ReactionField::as<T>(&g) != nullptr;
}

TEST(PenaltyShootedAI, TheOutcomeChoosesHisReaction) {
    const Outcome cases[] = {
        {"his goal", GameMode::CHALLANGE,
         [](GameSession& s, GameObject& t, GameObject&) {
             // The holder is set before the win, so whatever responds to the win already finds
             // whose goal it is.
             s.setHoldingBallTeamMate(&t);
             s.setIsWin(true);
         },
         is<CelebrateAI>},
        {"his goal in the academy", GameMode::ACADEMY,
         [](GameSession& s, GameObject& t, GameObject&) {
             // The same events as in the row above; only the mode differs, so the mode alone must
             // account for the smaller celebration.
             s.setHoldingBallTeamMate(&t);
             s.setIsWin(true);
         },
         is<SmallCelebrateAI>},
        {"a teammate's goal", GameMode::LEAGUE,
         [](GameSession& s, GameObject&, GameObject& m) {
             // Here the mate holds the ball when the win comes, which makes the goal his and not
             // the taker's.
             s.setHoldingBallTeamMate(&m);
             s.setIsWin(true);
         },
         is<FriendPlayerHappyAI>},
        {"held by the keeper", GameMode::CHALLANGE,
         [](GameSession& s, GameObject&, GameObject&) { s.holded = true; }, is<FriendPlayerSadAI>},
        {"missed", GameMode::CHALLANGE,
         [](GameSession& s, GameObject&, GameObject&) { s.setIsLose(true); },
         is<FriendPlayerSadAI>},
        {"paused for the next touch", GameMode::CHALLANGE,
         [](GameSession& s, GameObject&, GameObject&) { s.shooted = false; },
         is<FriendPlayerWaitAI>},
    };
    for (const Outcome& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession::mode = c.mode;
        // A new field for each row, built after the mode is set, gives every outcome its own
        // session and figures.
        ReactionField r;
        GameObject* taker = r.figure({0, 0, 39.5f}, true, {0, 0, 1});
        GameObject* mate = r.figure({4, 0, 45}, true);
        r.f.engine.step();
        ReactionField::stateOf(taker)->setAI<PenaltyShootedAI>();
        // With no outcome yet he must keep his state; otherwise the reaction checked below could
        // not be credited to `happen`.
        r.play(0.2f);
        ASSERT_TRUE(is<PenaltyShootedAI>(*taker)) << "nothing decided yet";
        c.happen(*r.f.session, *taker, *mate);
        r.play(0.1f);
        EXPECT_TRUE(c.reaction(*taker)) << StateTrail::nameOf(ReactionField::stateOf(taker));
    }
}

TEST(PenaltyShootedAI, AGoalWhileHeIsInTheAirIsCelebratedOnceHeLands) {
    ReactionField r;
    GameObject* taker = r.figure({0, 0, 39.5f}, true, {0, 0, 1});
    r.f.engine.step();
    ReactionField::stateOf(taker)->setAI<PenaltyShootedAI>();
    r.play(0.1f);
    auto* body = taker->getComponent<BasePlayer>();
    r.f.session->setHoldingBallTeamMate(taker);
    r.f.session->setIsWin(true);
    // No frame runs between the win and this line, so his first update after the goal already
    // finds him off the ground.
    body->ground = false;
    r.f.engine.runFrames(3);
    EXPECT_TRUE(is<PenaltyShootedAI>(*taker)) << "no reaction in the air";
    body->ground = true;
    // The win is not raised again: the one still standing in the session has to start the
    // celebration once `ground` is true.
    r.f.engine.runFrames(2);
    EXPECT_TRUE(is<CelebrateAI>(*taker));
}

}  // namespace
}  // namespace brv::test
