// The defenders of set pieces: a free-kick wall through the kick, with pauses, the duck of the
// shoe effect and a ball to the body; the near-post defender at a corner; and the two states
// that watch the ball or shadow a dribbler.
#include <gtest/gtest.h>

#include "DefenderField.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "kick/ai/defender/DefenceDribblePlayerAI.hpp"
#include "kick/ai/defender/EnemeyPlayerAI.hpp"
#include "kick/ai/defender/EnemeyPlayerWaitAI_2.hpp"
#include "kick/ai/defender/EnemeyPlayerWallJumpedAI.hpp"
#include "kick/ai/defender/PlayerStandNearPostAI.hpp"
#include "kick/ai/defender/PlayerWallAI.hpp"

namespace brv::test {
namespace {

// The ball's centre sits one radius above y = 0, so it starts resting on the pitch rather than
// sunk into it or dropping onto it.
constexpr glm::vec3 kKickSpot{0, KickPhysics::kBallRadius, 26};
// This is the kick spot's z plus the distance, 26 + 9.15 = 35.15. It is written out as a number,
// so moving kKickSpot means changing it too.
constexpr float kWallZ = 35.15f;  // 9.15 m toward the goal

// A wall of players across the line to the goal, waiting for the kick; the ball on its spot.
struct Wall {
    // Declared ahead of the field, so it is constructed before it and destroyed after it.
    DefenderField::Assets assets;
    KickField f;
    std::vector<GameObject*> players;
    std::vector<StateTrail> trails;
    // One minimum shared by the whole wall and kept over every stepped frame. It starts at 0, so
    // it only records sinking below the ground.
    float lowest = 0.0f;
    std::vector<float> highest;

    // avoider is the index of the one player whose avoidBall flag is set; the default of -1
    // matches no index. The session is put into its waiting state and the ball placed before any
    // player exists, so no wall state ever runs with the kick already taken.
    explicit Wall(int num, int avoider = -1) {
        f.session->shooted = false;
        f.place(kKickSpot);
        for (int i = 0; i < num; ++i) {
            GameObject* p = KickFigure::player({"wall", false, false, static_cast<unsigned>(i)});
            // Neighbours stand 0.96 m apart. With three players x is -1.44, -0.48 and 0.48; a
            // single player stands at -0.48.
            p->transform().setPosition({0.96f * (static_cast<float>(i) - num * 0.5f), 0, kWallZ});
            p->addComponent<PlayerWallAI>()->avoidBall = i == avoider;
            f.session->enemeys.push_back(p);
            players.push_back(p);
        }
        // Both lists must have their full size before the first step, which indexes them by
        // player.
        trails.resize(players.size());
        highest.assign(players.size(), 0.0f);
        step(2);
    }
    // Returns the first state not marked as replaced, so a state that has handed over is passed by
    // even while it is still attached. The result is null when there is none, and it is looked up
    // afresh on each call because a player changes state during a run.
    BaseAI* state(size_t i) const {
        for (auto* c : players[i]->getComponents<BaseAI>())
            if (!c->replaced()) return c;
        return nullptr;
    }
    Rigidbody* rig(size_t i) const { return players[i]->getComponent<Rigidbody>(); }
    BasePlayer* body(size_t i) const { return players[i]->getComponent<BasePlayer>(); }
    SimpleAni* ani(size_t i) const { return players[i]->find("body")->getComponent<SimpleAni>(); }
    // Samples every player after each frame, not just at the end, so a short-lived state or the
    // top of a jump isn't missed between two checks of a test.
    void step(int frames = 1) {
        for (int k = 0; k < frames; ++k) {
            f.engine.step();
            for (size_t i = 0; i < players.size(); ++i) {
                trails[i].noteState(state(i));
                const glm::vec3 p = players[i]->transform().position();
                // The extremes below can't reveal a NaN: std::min and std::max compare it as false
                // and keep the old value. A broken position has to be caught here.
                EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
                lowest = std::min(lowest, p.y);
                highest[i] = std::max(highest[i], p.y);
            }
        }
    }
    void run(float seconds) { step(static_cast<int>(seconds * 60.0f)); }
    // Steps before it asks, so the condition is never judged on the state at the call. The limit
    // is in whole frames: 0.4 s gives 24 tries.
    bool runUntil(float seconds, const std::function<bool()>& until) {
        for (int k = 0; k < static_cast<int>(seconds * 60.0f); ++k) {
            step();
            if (until()) return true;
        }
        return false;
    }
    // The free kick: over the wall, 3 m up as it passes.
    void kickHigh() { launchBall(f, {0, 3.0f, kWallZ}, 0.6f); }
};

TEST(Wall, HeStandsBracedFacingTheBallWithHisShoulderGuardOnUntilTheKick) {
    Random::seed(1);
    Wall w(3);
    w.run(1.0f);
    for (size_t i = 0; i < w.players.size(); ++i) {
        EXPECT_EQ(StateTrail::nameOf(w.state(i)), "PlayerWallAI");
        EXPECT_TRUE(w.players[i]->getComponent<SphereCollider>()->enabled());
        EXPECT_TRUE(w.body(i)->disableAni);
        const std::string pose = w.ani(i)->currentAniName();
        EXPECT_TRUE(pose == "wall1" || pose == "wall2" || pose == "stand2" || pose == "stand4")
            << pose;
        // A dot product above 0.99 leaves him about 8 degrees of error.
        const glm::vec3 toBall = w.f.pos() - w.players[i]->transform().position();
        EXPECT_GT(glm::dot(w.players[i]->transform().forward(), glm::normalize(toBall)), 0.99f);
    }
}

// Over seeded kicks every wall player takes off or stays, lands, and joins play; the shoulder
// guards go off again; with no teammate of the user on the pitch they turn to the ball as wall
// players after the jump.
TEST(Wall, AtAHighFreeKickTheWallJumpsOrNotLandsAndJoinsPlay) {
    // Six seeds with four players each make 24 decisions. At least six must fall on either side,
    // so a wall that always jumps or never does fails the test.
    int jumpers = 0, stayers = 0;
    for (int seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        // Seeded before the wall is built, so that random draws made during construction repeat as
        // well.
        Random::seed(seed);
        Wall w(4);
        w.kickHigh();
        // Fatal on purpose: the checks after it read the second entry of each trail, which exists
        // only once the player has changed state.
        ASSERT_TRUE(w.runUntil(2.0f, [&] {
            for (size_t i = 0; i < w.players.size(); ++i)
                if (!w.trails[i].saw("EnemeyPlayerWallJumpedAI")) return false;
            return true;
        }));
        w.run(0.5f);
        for (size_t i = 0; i < w.players.size(); ++i) {
            (w.highest[i] > 0.3f ? jumpers : stayers) += 1;
            EXPECT_EQ(w.trails[i].seen[0], "PlayerWallAI");
            EXPECT_EQ(w.trails[i].seen[1], "EnemeyPlayerWallJumpedAI") << w.trails[i].trail();
            EXPECT_FALSE(w.players[i]->getComponent<SphereCollider>()->enabled());
            EXPECT_FALSE(w.rig(i)->isKinematic());
        }
        EXPECT_GT(w.lowest, DefenderField::kSunk);
    }
    EXPECT_GT(jumpers, 5);
    EXPECT_GT(stayers, 5);
}

TEST(Wall, WithATeammateOnThePitchTheyJoinTheMainState) {
    Random::seed(2);
    Wall w(2);
    // Bare objects are enough here, as the test needs only a list of teammates that isn't empty.
    // They are added before the kick, so they are there when the wall players choose their next
    // state.
    for (int i = 0; i < 2; ++i) w.f.session->teamMates.push_back(w.f.engine.createObject("mate"));
    w.kickHigh();
    w.run(1.5f);
    for (size_t i = 0; i < w.players.size(); ++i) {
        // rfind with position 0 is a starts-with test. The closing space makes the second name
        // match whole, and a jumped state between the two would break the prefix.
        EXPECT_EQ(w.trails[i].trail().rfind("PlayerWallAI EnemeyPlayerAI ", 0), 0u)
            << w.trails[i].trail();
    }
}

// The first seed under which the single wall player jumps, started and kicked.
struct Jumper : Wall {
    Jumper() : Wall(1) {}
    static std::unique_ptr<Jumper> make() {
        // Each try builds a fresh field, and the one returned is stopped in mid-jump, just after
        // the player passed 0.3 m. Callers can therefore pause him in the air at once. If no seed
        // from 1 to 39 gives a jump the result is null, which the caller must check.
        for (int seed = 1; seed < 40; ++seed) {
            Random::seed(seed);
            auto j = std::make_unique<Jumper>();
            j->kickHigh();
            if (j->runUntil(0.4f, [&] { return j->players[0]->transform().position().y > 0.3f; }))
                return j;
        }
        return nullptr;
    }
};

// A pause of the kick (a teammate takes the ball) while he is in the air, or as he waits to
// join play after landing, must not leave him frozen once play resumes.
TEST(Wall, APauseDuringTheWallJumpDoesNotFreezeHimOncePlayResumes) {
    for (bool inTheAir : {true, false}) {
        SCOPED_TRACE(inTheAir ? "in the air" : "landed");
        auto j = Jumper::make();
        ASSERT_NE(j, nullptr);
        if (!inTheAir) {
            // He is above 0.3 m when make returns, so the next ground contact is his landing.
            ASSERT_TRUE(j->runUntil(2.0f, [&] { return j->body(0)->ground; }));
        }
        // Clearing the flag is what pauses play; the ball and the players are left as they are.
        j->f.session->shooted = false;
        j->run(1.0f);
        // In the air the wall state lets him come down; once he has joined play the wait
        // holds him like everyone else.
        if (inTheAir) {
            EXPECT_TRUE(j->body(0)->ground) << "he comes down during the pause";
        }
        j->f.session->shooted = true;
        ASSERT_TRUE(j->runUntil(2.0f, [&] {
            return dynamic_cast<EnemeyPlayerAI*>(j->state(0)) != nullptr;
        })) << j->trails[0].trail();
        // A few more frames, so the flags are read after the new state has had time to run and not
        // on the frame it appeared.
        j->run(0.3f);
        EXPECT_FALSE(j->rig(0)->isKinematic()) << j->trails[0].trail();
        EXPECT_FALSE(j->ani(0)->paused);
        EXPECT_GT(j->lowest, DefenderField::kSunk);
    }
}

TEST(Wall, TheShoeEffectMakesOnePlayerDuckJustAfterTheKick) {
    Random::seed(3);
    Wall w(3, 1);
    w.run(0.5f);
    EXPECT_EQ(StateTrail::nameOf(w.state(1)), "PlayerWallAI") << "not before the kick";
    w.kickHigh();
    const double kickedAt = w.f.engine.clock().time;
    ASSERT_TRUE(w.runUntil(0.5f, [&] { return w.trails[1].saw("AvoidBallAI"); }));
    const double after = w.f.engine.clock().time - kickedAt;
    // The duck is due between 0.05 and 0.15 s after the kick. The lower bound forgives rounding,
    // the upper one two frames, which makes about 0.183 s.
    EXPECT_GE(after, 0.05 - 1e-6);
    EXPECT_LE(after, 0.15 + 2.0 / 60.0);
    w.run(1.5f);
    EXPECT_TRUE(w.trails[1].saw("EnemeyPlayer")) << "back in play: " << w.trails[1].trail();
    for (size_t i : {0u, 2u}) EXPECT_FALSE(w.trails[i].saw("AvoidBallAI"));
}

// Points 0.4 m to the side pin the border: 0.05 m ahead is about 83 degrees off his facing and
// counts as front, 0.05 m behind is about 97 and does not.
TEST(Wall, AHitFromTheFrontIsOneInHisHalfOfTheCompass) {
    const glm::quat facingMinusZ = Transform::lookRotation({0, 0, -1});
    EXPECT_TRUE(PlayerWallAI::hitFromFront({0.1f, 1.1f, -0.4f}, facingMinusZ));
    EXPECT_TRUE(PlayerWallAI::hitFromFront({0.4f, 1.1f, -0.05f}, facingMinusZ));
    EXPECT_FALSE(PlayerWallAI::hitFromFront({0.4f, 1.1f, 0.05f}, facingMinusZ));
    EXPECT_FALSE(PlayerWallAI::hitFromFront({0, 1.1f, 0.4f}, facingMinusZ));
}

// A wall player who has decided to stay down, and a ball thrown at him from 1.2 m in front.
struct BallAtTheWall : Wall {
    explicit BallAtTheWall(int num = 1) : Wall(num) {
        for (size_t i = 0; i < players.size(); ++i) {
            // The cast is used unchecked. It holds because no kick has been taken yet, so each
            // player is still in his wall state.
            auto* s = dynamic_cast<PlayerWallAI*>(state(i));
            s->_jumped = true;
            s->_startTime = 1000.0f;  // and stays in the wall
        }
    }
    // along is the ball's starting offset in z from the player. Negative values come from the
    // kick's side, which he faces, and positive ones from behind; x is his own, so the ball flies
    // straight at him.
    void throwAt(size_t i, float height, float along = -1.2f) {
        const glm::vec3 p = players[i]->transform().position();
        f.place({p.x, height, p.z + along});
        launchBall(f, {p.x, height, p.z}, 0.09f);
    }
};

TEST(Wall, AHardBallToTheChestThatBouncesBackFloorsHimOnceAnAttempt) {
    struct Case {
        const char* name;
        float height;  // of the ball, metres
        float along;   // where it comes from, along z
        // Decides only whether he flinches. The session must record the hit and who took it in all
        // three cases.
        bool flinch;
    } cases[] = {
        {"at his chest from the front", 1.1f, -1.2f, true},
        {"at his knees", 0.4f, -1.2f, false},
        {"from behind", 1.1f, 1.2f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Random::seed(4);
        BallAtTheWall w;
        w.throwAt(0, c.height, c.along);
        w.run(0.5f);
        EXPECT_EQ(w.trails[0].saw("PainAI"), c.flinch) << w.trails[0].trail();
        EXPECT_EQ(w.f.session->havePain, c.flinch);
        EXPECT_TRUE(w.f.session->hitPlayer);
        EXPECT_EQ(w.f.session->lastHitBallPlayer.get(), w.players[0]);
    }
    // A second player hit so in the same attempt only takes the blow.
    Random::seed(4);
    // Both throws share one session, so the pain noted for the first player is still set when the
    // second is hit.
    BallAtTheWall w(2);
    w.throwAt(0, 1.1f);
    w.run(0.5f);
    ASSERT_TRUE(w.f.session->havePain);
    w.throwAt(1, 1.1f);
    w.run(0.5f);
    EXPECT_FALSE(w.trails[1].saw("PainAI")) << w.trails[1].trail();
    w.run(2.5f);
    EXPECT_TRUE(w.trails[0].saw("EnemeyPlayerAI")) << "the flinch ends: " << w.trails[0].trail();
    EXPECT_GT(w.lowest, DefenderField::kSunk);
}

// ---- the near post

struct PostDefender : DefenderField {
    PostDefender() : DefenderField({3.9f, 0, 49.65f}, {0, 0, -1}) {
        f.session->shooted = false;
        // Some 34 m from him, far outside the 6 m that would call him out early, so that only the
        // timer can release him.
        f.place({-30, KickPhysics::kBallRadius, 49});
        give<PlayerStandNearPostAI>();
    }
};

TEST(PostDefender, HeJoinsPlayAfterOneAndAHalfSecondsOfPlay) {
    PostDefender d;
    d.run(2.0f);
    EXPECT_EQ(d.seen.back(), "PlayerStandNearPostAI") << "the wait counts only play";
    d.f.session->shooted = true;
    // At 4 m/s the ball covers 6 m in the 1.5 s and is still about 28 m away.
    d.f.body->setVelocity({4, 0, 0});  // still far off when he goes
    ASSERT_TRUE(d.run(2.0f, [&] { return d.stateAs<EnemeyPlayerAI>() != nullptr; }));
    // Takes off the 2 s spent waiting and two frames more, which leaves the time in play.
    EXPECT_NEAR(d.f.engine.clock().time - 2.0 - 2.0 / 60.0, 1.5, 0.1);
    EXPECT_FLOAT_EQ(d.stateAs<EnemeyPlayerAI>()->reactTimeMultiper, 0.65f);
    EXPECT_EQ(d.trail(), "PlayerStandNearPostAI EnemeyPlayerAI ");
}

TEST(PostDefender, ANearBallOrTheEndOfTheAttemptMovesHimAtOnce) {
    struct Case {
        const char* name;
        std::function<void(PostDefender&)> set;
        const char* next;
    } cases[] = {
        {"ball within 6 m",
         [](PostDefender& d) {
             // He stands at x 3.9, z 49.65, so this is about 4.7 m away.
             d.f.place({0, 0.11f, 47});
         },
         "EnemeyPlayerAI"},
        {"goal", [](PostDefender& d) { d.f.session->setIsWin(true); }, "EnemeyPlayerSadAI"},
        {"lost", [](PostDefender& d) { d.f.session->setIsLose(true); }, "EnemeyPlayerHappyAI"},
        {"held", [](PostDefender& d) { d.f.session->holded = true; }, "EnemeyPlayerHappyAI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PostDefender d;
        c.set(d);
        d.f.session->shooted = true;
        // Two frames are far short of the 1.5 s wait, so the timer can't be what moved him.
        d.run(2.0f / 60.0f);
        EXPECT_EQ(d.seen.back(), c.next) << d.trail();
    }
}

TEST(PostDefender, HeClearsABallRollingAlongHisGoalLine) {
    Random::seed(5);
    PostDefender d;
    d.run(1.0f);  // past the time a ball off the frame is ignored (the frame's stamp is 0)
    // The ball starts 6.9 m from him and comes within 6 m after roughly 0.13 s, so its nearness
    // brings him out, long before the timer would.
    d.f.place({-3.0f, KickPhysics::kBallRadius, 49.9f});
    d.f.body->setVelocity({7, 0, 0});
    d.f.ball->reset();
    d.f.session->shooted = true;
    ASSERT_TRUE(d.run(3.0f, [&] { return d.f.session->isLose(); })) << d.trail();
    EXPECT_EQ(d.trail().rfind("PlayerStandNearPostAI EnemeyPlayerAI KickBallOutAI", 0), 0u)
        << d.trail();
    d.run(0.1f);
    const glm::vec3 v = d.f.body->velocity();
    EXPECT_LT(v.z, -1.0f) << "out, away from the goal";
    // Faster over the ground than the 7 m/s it rolled in with, so he struck it and did not merely
    // deflect it.
    EXPECT_GT(glm::length(glm::vec3(v.x, 0, v.z)), 7.0f);
    EXPECT_LT(d.f.pos().z, KickPitch::kGoalLineZ);
    d.run(2.0f);
    EXPECT_EQ(d.seen.back(), "EnemeyPlayerHappyAI") << d.trail();
    EXPECT_GT(d.lowest, DefenderField::kSunk);
}

// ---- the states nothing creates yet

TEST(WallJumped, NearEnoughMeansOneOfTheTwoNearestUnlessAnotherInPlayIsClose) {
    // He is 4 m from the ball here. Every later question follows a change of positions or states
    // and one engine step.
    DefenderField d({0, 0, 40});
    d.f.place({0, KickPhysics::kBallRadius, 36});
    GameObject* other = KickFigure::player({"other", false, false, 2});
    other->transform().setPosition({0, 0, 38.5f});  // 2.5 m from the ball
    d.f.session->enemeys.push_back(other);
    auto* me = d.give<EnemeyPlayerWallJumpedAI>();
    EXPECT_TRUE(me->isNearEnough()) << "second nearest, the other runs no main state";
    other->addComponent<EnemeyPlayerAI>();
    d.f.engine.step();
    EXPECT_FALSE(me->isNearEnough()) << "the nearest in play is the other, within 6 m";
    d.defender->transform().setPosition({0, 0, 37});
    d.f.engine.step();
    EXPECT_TRUE(me->isNearEnough()) << "the nearest himself";
    // The other is now 6.5 m from the ball and he himself 7 m, so he is again the second nearest.
    other->transform().setPosition({0, 0, 42.5f});
    d.defender->transform().setPosition({0, 0, 43});
    d.f.engine.step();
    EXPECT_TRUE(me->isNearEnough()) << "second, and the other in play is 6.5 m off";
}

TEST(WaitAI2, TheDefenderNearestTheBallWatchesItAlertAndJoinsPlayAtTheKick) {
    // He starts facing along x, a quarter turn away from the ball, so the check on his facing
    // proves that he turned.
    DefenderField d({0, 0, 33}, {1, 0, 0});
    d.f.session->shooted = false;
    d.f.place({0, KickPhysics::kBallRadius, 26});
    d.give<EnemeyPlayerWaitAI_2>();
    d.run(0.2f);
    EXPECT_LT(d.defender->transform().forward().z, -0.99f) << "he faces the ball";
    EXPECT_EQ(d.ani()->currentAniName(), "alert");
    d.f.session->shooted = true;
    d.run(2.0f / 60.0f);
    EXPECT_NE(d.stateAs<EnemeyPlayerAI>(), nullptr) << d.trail();
    EXPECT_FALSE(d.rig()->isKinematic());
}

TEST(DefenceDribble, HeShadowsTheHolderAndDefendsForRealNearHisGoal) {
    DefenderField d({2, 0, 30}, {1, 0, 0});
    GameObject* mate = KickFigure::player({"mate", true, false, 1});
    mate->transform().setPosition({0, 0, 26});
    mate->transform().setRotation(Transform::lookRotation({0, 0, 1}));
    d.f.session->setHoldingBallTeamMate(mate);
    d.give<DefenceDribblePlayerAI>();
    d.run(1.5f);
    // Above 0.9 means within about 26 degrees of the holder's facing, from a start at right angles
    // to it.
    EXPECT_GT(d.defender->transform().forward().z, 0.9f) << "turned to the holder's way";
    EXPECT_GT(d.at().z, 31.0f) << "drifting along with him";
    EXPECT_EQ(d.seen.back(), "DefenceDribblePlayerAI");
    // Put there directly instead of waiting for him to drift that far; the state has to notice his
    // new place within two frames.
    d.defender->transform().setPosition({2, 0, 46});
    d.run(2.0f / 60.0f);
    EXPECT_EQ(d.seen.back(), "EnemeyPlayerAI") << d.trail();
}

}  // namespace
}  // namespace brv::test
