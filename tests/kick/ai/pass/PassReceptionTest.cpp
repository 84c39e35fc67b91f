// The pass receiver on a pass level: the order of its checks, its header jump, the target's
// stop that wins, a receiver who becomes the shooter, the touches it ignores, and passes
// played through the shot from one figure to the next.

#include <gtest/gtest.h>

#include <algorithm>

#include "../KickerField.hpp"
#include "../StateTrail.hpp"
#include "PassField.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/friend/PlayerRestAI.hpp"
#include "kick/ai/kicker/ShootAI.hpp"
#include "kick/effects/GetBallEffect.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv::test {
namespace {

// Where the receiver under test stands; ball positions are given as offsets from here.
constexpr glm::vec3 kMe{0.0f, 0.0f, 20.0f};

// One row of the check order. Each of the first rows drops the flag that decided the row before
// it, so only the next check in line can explain the new outcome.
struct ChainCase {
    const char* name;
    bool decided, paused, reacting;
    float ballDis;        // m ahead of him, lying still
    const char* outcome;  // "rests", "frozen", "stands" or "chases"
};

// Reads the outcome from the figure alone. The frozen test must come before the distance, since a
// frozen body does not move and would pass for one that stands. Height is left out of the
// distance, so settling on the ground does not count as chasing, and 5 cm of drift is still
// standing.
std::string outcomeOf(GameObject* me, glm::vec3 from) {
    if (PassField::live<PlayerRestAI>(me)) return "rests";
    if (me->getComponent<Rigidbody>()->isKinematic()) return "frozen";
    const glm::vec3 moved = me->transform().position() - from;
    return glm::length(glm::vec2(moved.x, moved.z)) > 0.05f ? "chases" : "stands";
}

TEST(PassReception, TheFirstCheckThatHoldsDecidesTheFrame) {
    const ChainCase cases[] = {
        {"decided comes first", true, true, true, 3.0f, "rests"},
        {"then the pause", false, true, true, 3.0f, "frozen"},
        {"then the reaction time", false, false, true, 3.0f, "stands"},
        {"a ball within 6 m is chased", false, false, false, 5.99f, "chases"},
        {"at 6.5 m it is not", false, false, false, 6.5f, "stands"},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        PassField f;
        GameObject* me = f.mate(kMe);
        f.place(kMe + glm::vec3(0.0f, KickPhysics::kBallRadius, c.ballDis));
        // A receiver who is still reacting keeps his real start time; the others have it moved
        // back by their whole reaction time.
        GetPassBallAI* s = f.receiver(me, !c.reacting);
        f.session->shooted = !c.paused;
        if (c.decided) f.session->setIsLose(true);
        // Taken after the receiver's first frame, so that anything he moved while being set up is
        // not counted.
        const glm::vec3 from = me->transform().position();
        // A reacting figure gets only 10 frames, about 0.17 s, to stay inside his reaction time,
        // which the check below confirms. The others get 20 so that a chase has time to show.
        f.engine.runFrames(c.reacting ? 10 : 20);
        if (c.reacting && !c.decided) {
            EXPECT_FALSE(s->checkIsReact());
        }
        EXPECT_EQ(outcomeOf(me, from), c.outcome);
    }
}

TEST(PassReception, ThePauseFreezesHimUntilPlayResumesOrTheAttemptEnds) {
    for (bool ends : {false, true}) {
        SCOPED_TRACE(ends ? "the attempt ends meanwhile" : "play resumes");
        PassField f;
        GameObject* me = f.mate(kMe);
        // About 22 m away from him, far outside the 6 m within which he would chase, so his speed
        // changes only through the pause.
        f.place({-20.0f, KickPhysics::kBallRadius, 10.0f});
        f.receiver(me);
        auto* rig = me->getComponent<Rigidbody>();
        // He must be moving before the pause, or there would be no run to give back afterwards.
        rig->setVelocity({3.0f, 0.0f, 0.0f});
        f.session->shooted = false;  // another figure holds the ball, waiting for the drag
        f.engine.runFrames(20);
        ASSERT_TRUE(rig->isKinematic());
        if (ends)
            f.session->setIsLose(true);
        else
            f.session->shooted = true;
        f.engine.runFrames(2);
        EXPECT_EQ(PassField::live<PlayerRestAI>(me) != nullptr, ends);
        EXPECT_FALSE(rig->isKinematic()) << "nothing else would ever free him";
        // The limit is below the 3 m/s he had, which leaves room for what he loses in the two
        // frames since. It holds in both rounds, so an attempt that ends during the pause gives
        // him his run back too.
        EXPECT_GT(rig->velocity().x, 2.0f) << "he runs on as before the pause";
    }
}

// A ball 3 m off, 0.5 m over his head, coming straight at him and reaching him 1 m over his
// head after 0.5 s; he runs sideways at 2 m/s. Answers whether he jumped.
bool jumpsForHighBall(bool target, glm::vec3* velocity = nullptr, float* rise = nullptr) {
    PassField f;
    GameObject* me = f.mate(kMe, target);
    GetPassBallAI* s = f.receiver(me);
    const float t = 0.5f;
    // The ball has to gain 0.5 m in t, from 0.5 m to 1 m over his head. Solving rise = vy * t - g
    // * t * t / 2 for vy gives (0.5 + g * t * t / 2) / t.
    const float vy = (1.0f - 0.5f + 0.5f * Ball::kGravity * t * t) / t;
    f.place(kMe + glm::vec3(0.0f, s->_playerTall + 0.5f, 3.0f));
    f.body->setVelocity({0.0f, vy, -3.0f / t});
    auto* rig = me->getComponent<Rigidbody>();
    rig->setVelocity({2.0f, 0.0f, 0.0f});
    const float y = me->transform().position().y;
    // The check is called directly with no engine step after it, so the speeds read below are
    // exactly those it set, before gravity or contacts touch them.
    const bool jumped = s->checkNeedJump();
    if (velocity) *velocity = rig->velocity();
    if (rise) *rise = me->transform().position().y - y;
    return jumped;
}

TEST(PassReception, AHighBallMakesAReceiverJumpOnHisRunButNeverTheTarget) {
    glm::vec3 v{0.0f};
    // Starts at 1 so that the 0 expected below must have been measured and cannot be a value left
    // over.
    float rise = 1.0f;
    ASSERT_TRUE(jumpsForHighBall(false, &v, &rise));
    // 5.5 x 0.4 + 1 / 0.4 = 4.7 m/s, limited to 0.8 x his top speed of 5.
    EXPECT_NEAR(v.y, 4.0f, 1e-3f);
    EXPECT_NEAR(v.x, 0.95f * 2.0f, 1e-3f) << "he keeps his run";
    EXPECT_EQ(rise, 0.0f) << "he is not lifted";
    // The same ball and the same run as above; only the flag differs.
    EXPECT_FALSE(jumpsForHighBall(true)) << "the target heads it where he stands";
}

// One touch on the target: the higher it meets him, the less the ball rolls on, down to 1 m/s from
// the chest up.
struct StopCase {
    float ballHeight;
    TouchPoint point;
    float rollOn;  // m/s the ball rolls on
};

TEST(PassReception, TheTargetStopsTheBallWinsAndRestsAfterHisStop) {
    const StopCase cases[] = {
        {0.0f, TouchPoint::LOW, 1.5f},
        {0.5f, TouchPoint::MIDDLE, 1.25f},
        {1.0f, TouchPoint::HIGH, 1.0f},
        {2.0f, TouchPoint::TOP, 1.0f},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.ballHeight);
        PassField f;
        GameObject* me = f.mate(kMe, true);
        GetPassBallAI* s = f.receiver(me);
        ASSERT_TRUE(s->isTargetPlayer);
        me->getComponent<Rigidbody>()->setVelocity({0.0f, 0.0f, 4.0f});
        f.place(kMe + glm::vec3(0.6f, c.ballHeight, -0.6f));  // ahead of him to his right
        // The ball comes in fast along +z and falls at 2 m/s. After the stop z must have turned
        // round and only a tenth of the fall, 0.2 m/s, is left.
        f.body->setVelocity({0.0f, -2.0f, 9.0f});
        // The touch is handed over by hand and the results are read before the next step, so
        // rolling and friction cannot blur the small tolerances.
        s->onHitBallTrigger(PassField::trigger(me), c.point);

        EXPECT_TRUE(f.session->isWin());
        EXPECT_EQ(f.session->lastHitBallPlayer.get(), me);
        EXPECT_EQ(f.session->usingHead, c.point == TouchPoint::TOP);
        EXPECT_TRUE(f.session->getBallEffect);
        EXPECT_FALSE(f.session->isPlayerNotShooted);
        const glm::vec3 v = f.body->velocity();
        EXPECT_NEAR(glm::length(glm::vec2(v.x, v.z)), c.rollOn, 1e-4f);
        EXPECT_GT(v.x, 0.0f);
        EXPECT_LT(v.z, 0.0f) << "away from his feet";
        EXPECT_NEAR(v.y, -0.2f, 1e-4f);
        EXPECT_FALSE(f.ball->affectByWind);
        EXPECT_NEAR(PassField::velocityOf(me).z, 1.0f, 1e-4f) << "a quarter of his run";
        // The ball lies on the diagonal (0.6, -0.6), whose unit direction is about (0.71, -0.71),
        // so limits of 0.6 mean he faces it to within a few degrees.
        const glm::vec3 facing = me->transform().forward();
        EXPECT_GT(facing.x, 0.6f) << "he turns to the ball";
        EXPECT_LT(facing.z, -0.6f);
        // A search from the back that may begin only at position 0 finds a prefix or nothing, so
        // every animation whose name starts with stopBall passes.
        EXPECT_EQ(
            me->find("body")->getComponent<SimpleAni>()->currentAniName().rfind("stopBall", 0), 0u);

        f.engine.runFor(0.1f);
        EXPECT_EQ(PassField::live<GetPassBallAI>(me), s) << "his stop plays out";
        EXPECT_NE(f.engine.find(GetBallEffect::kName), nullptr);
        // He still has his receiving state 0.1 s after the touch and must be resting by 0.2 s, so
        // the length of his stop is held between the two.
        f.engine.runFor(0.1f);
        EXPECT_NE(PassField::live<PlayerRestAI>(me), nullptr);
    }
}

TEST(PassReception, AnotherReceiverTakesTheBallAndBecomesTheShooter) {
    for (TouchPoint p : {TouchPoint::MIDDLE, TouchPoint::TOP}) {
        PassField f;
        GameObject* kicker = f.mate({0.0f, 0.0f, 10.0f});
        GameObject* me = f.mate(kMe);
        // The flag is on another figure, so the missing win below is due to who took the ball and
        // not to a level without a target.
        f.mate({5.0f, 0.0f, 30.0f}, true);
        // The session is put in the state an earlier pass would leave, so the change of holder and
        // the unchanged pass count can be seen.
        f.session->setHoldingBallTeamMate(kicker);
        f.session->shootDir = {0.0f, 0.0f, 1.0f};
        f.session->passNum = 2;
        GetPassBallAI* s = f.receiver(me);
        f.body->setVelocity({0.0f, 0.0f, 8.0f});
        s->onHitBallTrigger(PassField::trigger(me), p);
        // The change of state is checked after a frame, and live skips a receiver state that is
        // already replaced or being destroyed.
        f.engine.runFrames(1);

        ShootAI* shooter = PassField::live<ShootAI>(me);
        ASSERT_NE(shooter, nullptr);
        EXPECT_EQ(shooter->touchPoint, p);
        EXPECT_EQ(f.session->HoldingBallTeamMate().get(), me);
        EXPECT_EQ(f.session->lastHitBallPlayer.get(), me);
        EXPECT_NEAR(f.session->lastBallVel.z, 8.0f, 0.3f);
        EXPECT_FALSE(f.session->shooted) << "the next pass waits for the user";
        EXPECT_FALSE(f.session->isWin());
        EXPECT_EQ(f.session->passNum, 2);
        EXPECT_EQ(f.session->usingHead, p == TouchPoint::TOP);
        EXPECT_TRUE(f.session->getBallEffect);
    }
}

// A named reason to ignore a touch; before brings it about on a pitch where the touch would
// otherwise count.
struct IgnoredCase {
    const char* name;
    std::function<void(PassField&, GetPassBallAI*)> before;
};

TEST(PassReception, TouchesTooEarlyAfterTheDecisionOrASecondTimeAreIgnored) {
    const IgnoredCase cases[] = {
        {"in his first 0.1 s", [](PassField& f, GetPassBallAI* s) { f.aged(s, 0.05f); }},
        {"already won", [](PassField& f, GetPassBallAI*) { f.session->setIsWin(true); }},
        {"already lost", [](PassField& f, GetPassBallAI*) { f.session->setIsLose(true); }},
        {"the keeper holds it", [](PassField& f, GetPassBallAI*) { f.session->holded = true; }},
        {"the kick is paused", [](PassField& f, GetPassBallAI*) { f.session->shooted = false; }},
        {"a second touch", [](PassField&, GetPassBallAI* s) { s->_hitTrigger = true; }},
    };
    for (const IgnoredCase& c : cases) {
        SCOPED_TRACE(c.name);
        PassField f;
        // The target is used because a touch of his that counted would win at once, which makes a
        // wrongly accepted one easy to see.
        GameObject* target = f.mate(kMe, true);
        GetPassBallAI* s = f.receiver(target);
        c.before(f, s);
        // Read after the preparation, since one case has already won and must simply stay so.
        const bool won = f.session->isWin();
        s->onHitBallTrigger(PassField::trigger(target), TouchPoint::LOW);
        EXPECT_EQ(f.session->isWin(), won);
        EXPECT_EQ(f.session->lastHitBallPlayer.get(), nullptr);
        EXPECT_FALSE(f.session->getBallEffect);
    }
}

// The user's player with the ball on a pass level, a teammate ahead and the target beyond.
struct PassChain {
    KickerField f;
    GameObject* mate = nullptr;
    GameObject* target = nullptr;

    PassChain() {
        GameSession::mode = GameMode::CHALLANGE;
        GameSession::setLevel(PassField::kPassLevel);
        mate = KickFigure::player({"mate", true, false, 2});
        mate->transform().setPosition(KickerField::kSpot + glm::vec3(-6.0f, 0.0f, 6.0f));
        target = KickFigure::player({"target", true, false, 3});
        target->transform().setPosition(KickerField::kSpot + glm::vec3(5.0f, 0.0f, 12.0f));
        target->addComponent<TargetPlayerFlag>();
        // The user's player is in the list as well, as the ball can be passed back to him.
        f.session->teamMates = {f.kicker, mate, target};
        f.session->setHoldingBallTeamMate(f.kicker);
        f.session->lastHitBallPlayer = f.kicker;
        // Only the two who wait get the receiving state; the user's player starts in the shooting
        // state below.
        for (GameObject* m : {mate, target}) m->addComponent<GetPassBallAI>();
        f.hold<ShootAI>();
    }
    // The holder passes along the ground to the figure; true once he is in the shot state.
    bool passTo(GameObject* to, float power = 0.35f) {
        f.drag(f.aimAt(to->transform().position()), power, {0.0f, 0.3f});
        // The wait also ends when the attempt is decided, so a lost ball does not use up the 5 s.
        // The state is then asked for once more, because a decision or a timeout is not a pass
        // that arrived.
        return f.runUntil([&] { return PassField::live<ShootAI>(to) || f.decided(); }, 5.0f) &&
               PassField::live<ShootAI>(to);
    }
};

TEST(PassReception, PassesGoFromMateToMateUntilTheTargetStopsTheBall) {
    PassChain c;
    ASSERT_TRUE(c.passTo(c.mate)) << "the first pass never reached him; ball at " << c.f.pos().x
                                  << " " << c.f.pos().z;
    EXPECT_NE(PassField::live<GetPassBallAI>(c.f.kicker), nullptr)
        << "the user's player waits for the ball after his pass";
    c.f.engine.runFor(0.5f);
    ASSERT_TRUE(c.passTo(c.f.kicker)) << "the ball back to the user's player";
    EXPECT_FALSE(c.f.session->isWin()) << "he does not carry the flag";
    c.f.engine.runFor(0.5f);
    // This pass does not go through passTo: the target stops the ball and wins without ever
    // becoming a shooter, so the end to wait for is the decision.
    c.f.drag(c.f.aimAt(c.target->transform().position()), 0.35f, {0.0f, 0.3f});
    ASSERT_TRUE(c.f.runUntil([&] { return c.f.decided(); }, 5.0f));
    EXPECT_TRUE(c.f.session->isWin());
    EXPECT_EQ(c.f.session->lastHitBallPlayer.get(), c.target);
    EXPECT_TRUE(finite(c.f.pos()));
    // Long enough for the target's own stop, which is over within 0.2 s, so all three must be
    // resting.
    c.f.engine.runFor(0.3f);
    for (GameObject* m : {c.f.kicker, c.mate, c.target}) {
        EXPECT_NE(PassField::live<PlayerRestAI>(m), nullptr) << m->name() << " rests";
        EXPECT_TRUE(finite(m->transform().position()));
    }
}

TEST(PassReception, SeededPassesEndTakenStoppedOrLoseAndNobodyLeavesTheNumbers) {
    // The remainder of the seed by 3 picks the figure the ball is aimed near: seeds 2, 5 and 8
    // pick the target, the others one of his two mates.
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        SeededDraw draw(seed);
        PassField f;
        std::vector<GameObject*> side;
        for (int i = 0; i < 3; ++i)
            side.push_back(f.mate({draw(-12.0f, 12.0f), 0.0f, draw(15.0f, 40.0f)}, i == 2));
        // Started only when all three stand in their places, so none of them begins on a
        // half-built side.
        for (GameObject* m : side) f.receiver(m);
        // Somewhere near one of them, high or low, fast or slow.
        const glm::vec3 aim = side[seed % 3]->transform().position() +
                              glm::vec3(draw(-3.0f, 3.0f), draw(0.0f, 2.5f), draw(-3.0f, 3.0f));
        f.place({draw(-8.0f, 8.0f), KickPhysics::kBallRadius, draw(5.0f, 12.0f)});
        launchBall(f, aim, draw(0.6f, 2.0f));
        f.engine.runFrames(60 * 6);
        for (GameObject* m : side) {
            EXPECT_TRUE(finite(m->transform().position()));
            EXPECT_GT(m->transform().position().y, -0.5f) << "sunk";
        }
        EXPECT_TRUE(finite(f.pos()));
        const auto holds = [](GameObject* m) { return PassField::live<ShootAI>(m) != nullptr; };
        const int holders = int(std::count_if(side.begin(), side.end(), holds));
        // Nobody holds the ball when the pass misses or the target stops it. Two holders would
        // mean that a second figure took a ball already taken.
        EXPECT_LE(holders, 1);
        // A seed may end in any of these ways, so each rule is checked only when its case came up.
        if (f.session->isWin()) {
            EXPECT_EQ(f.session->lastHitBallPlayer.get(), side[2]) << "only the target wins";
        }
        if (holders == 1) {
            EXPECT_FALSE(f.session->shooted) << "the holder waits for the next pass";
        }
    }
}

}  // namespace
}  // namespace brv::test
