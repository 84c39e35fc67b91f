/*
 * Sends the ball into goal, boundary, frame, net and bodies, and checks what each contact leaves
 * behind: the session's flags, the ball's speed and spin, and the sounds it reports. Every test
 * builds fresh KickFields, places the ball and steps the engine. The ball is set off either by a
 * real kick or by writing its velocity with session->shooted set by hand, and the difference
 * matters, because a ball that the user has not kicked cannot lose the attempt. The last two tests
 * fire seeded shots and trace the seed, so a failing shot can be repeated alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KickField.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "kick/ball/FigureSide.hpp"

namespace brv::test {
namespace {

namespace P = KickPitch;

// Collects the clips the ball reports from the moment of construction on; earlier ones are missed.
// The listener captures this, so the object must stay where it was built, and no sound may be
// reported once it is gone. The tests declare it after the field and step nothing after its scope
// ends.
struct Heard {
    std::vector<std::string> clips;
    explicit Heard(Ball& ball) {
        ball.replayEvent.connect([this](const BallReplayEvent& e) {
            EXPECT_EQ(e.type, BallReplayEvent::kSound);
            EXPECT_GT(e.soundVol, 0.0f);
            EXPECT_LE(e.soundVol, 1.0f);
            clips.push_back(e.sound);
        });
    }
    bool has(const std::string& clip) const {
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    }
};

// A kick and its expected verdict. The start is given at ground level, and the test adds the
// ball's radius. A case with win false must end lost, not undecided. The first and third rows show
// what tap does: from the same spot, a contact at -0.35 clears the bar where -0.15 goes in.
struct Outcome {
    const char* name;
    glm::vec3 from;
    glm::vec3 target;
    glm::vec2 tap;
    bool win;
    bool outBaseLine;
};

TEST(BallTriggers, GoalWinsAndBoundaryLoses) {
    const Outcome cases[] = {
        {"into the goal", {0, 0, 25.5f}, {1, 1, 50.5f}, {0, -0.15f}, true, false},
        {"wide of the post", {0, 0, 25.5f}, {6, 1, 50.5f}, {0, -0.15f}, false, true},
        {"over the bar", {0, 0, 25.5f}, {0, 1, 50.5f}, {0, -0.35f}, false, true},
        {"over the touch line", {20, 0, 20}, {40, 0, 25}, {0, -0.1f}, false, false},
    };
    for (const Outcome& c : cases) {
        SCOPED_TRACE(c.name);
        KickField f;
        f.place(c.from + glm::vec3(0, KickPhysics::kBallRadius, 0));
        f.engine.step();
        f.kick(f.aimAt(c.target), 1.0f, c.tap);
        ASSERT_TRUE(f.runUntil([&] { return f.decided(); }, 4.0f));
        EXPECT_EQ(f.session->isWin(), c.win);
        EXPECT_EQ(f.session->isLose(), !c.win);
        EXPECT_EQ(f.session->isOutBaseLine, c.outBaseLine);
        // The position is looked at just for balls out over the base line. The shot over the touch
        // line also loses, but leaves the flag unset.
        if (c.outBaseLine) {
            EXPECT_GT(f.session->outBaseLinePos.z, P::kGoalLineZ);
        }
    }
}

TEST(BallTriggers, AnAttemptDecidedStaysSoAndOnlyTheUsersKickCanLoseIt) {
    {  // lost first: the goal does not win it
        KickField f;
        f.session->setIsLose(true);
        f.session->shooted = true;
        // At 30 m/s the 90 frames cover up to 45 m; the loss set beforehand has to outlast the
        // whole flight.
        f.body->setVelocity({0, 0, 30});
        f.engine.runFrames(90);
        EXPECT_FALSE(f.session->isWin());
    }
    {  // but a goal counts even before the user's kick
        KickField f;
        f.session->shooted = true;
        f.place({0, 1, 45});
        f.body->setVelocity({0, 0, 20});
        // The line is 5.5 m away and 40 frames at 20 m/s cover up to 13 m, so the ball gets there
        // without any kick being made.
        f.engine.runFrames(40);
        EXPECT_TRUE(f.session->isWin());
    }
    {  // a ball sent out by someone else before the user kicked loses nothing
        KickField f;
        f.session->shooted = true;
        f.body->setVelocity({30, 0, 0});
        f.engine.runFrames(120);
        EXPECT_FALSE(f.session->isLose());
        // Proves that the ball did cross the touch line; without this, a ball that stopped short
        // would pass the check above too.
        EXPECT_GT(f.pos().x, P::kTouchLineX);
    }
    {  // won: running on into the boundary behind the net changes nothing
        KickField f;
        int checks = 0;
        f.ball->outOfViewCheck.connect([&] { ++checks; });
        f.kick(f.aimAt({0, 1, 50.5f}), 1.0f, {0, -0.15f});
        ASSERT_TRUE(f.runUntil([&] { return f.decided(); }, 3.0f));
        // Puts the ball 4.5 m behind the goal line, to meet the boundary after the win.
        f.place({0, 4, 55});
        f.engine.runFrames(30);
        EXPECT_TRUE(f.session->isWin());
        EXPECT_FALSE(f.session->isLose());
        EXPECT_GE(checks, 1) << "the referee is asked on every trigger after the user's kick";
    }
}

TEST(BallContacts, PostsAndBarSendTheBallBack) {
    const std::pair<const char*, glm::vec3> aims[] = {
        {"left post", {-P::kPostX, 1.0f, P::kGoalLineZ}},
        {"right post", {P::kPostX, 1.5f, P::kGoalLineZ}},
        {"crossbar", {0.5f, P::kBarHeight, P::kGoalLineZ}},
    };
    for (auto [name, aim] : aims) {
        SCOPED_TRACE(name);
        KickField f;
        f.place({aim.x, aim.y, 46});  // level with the point and close: a straight hit
        f.session->shooted = true;
        f.ball->reset();
        f.session->playerControlTime = 1;
        f.body->setVelocity({0, 0, 30});
        Heard heard(*f.ball);
        // The wait ends on the step in which the contact is noticed. One more step is run before
        // the velocity is read, which must have turned from +30 to below -5.
        ASSERT_TRUE(f.runUntil([&] { return f.session->hitDoor; }, 1.5f));
        f.engine.step();
        EXPECT_LT(f.body->velocity().z, -5.0f);
        EXPECT_LT(f.pos().z, P::kGoalLineZ);
        EXPECT_TRUE(heard.has("barHitBallSound"));
        EXPECT_GT(f.session->hitDoorTime, 0.0f);
    }
}

TEST(BallContacts, TheNetHoldsTheBallInTheGoal) {
    // The targets lie 2 m behind the goal line, so the ball is still travelling when it meets the
    // net. After 3 s it must be in the goal, between the posts and slower than 3 m/s.
    for (glm::vec3 target :
         {glm::vec3(0, 1, 52.5f), glm::vec3(3.0f, 2.5f, 52.5f), glm::vec3(-3.0f, 0.5f, 52.5f)}) {
        SCOPED_TRACE(target.x);
        KickField f;
        f.place({0, KickPhysics::kBallRadius, 39.5f});
        f.engine.step();
        f.session->superPower = true;
        f.kick(f.aimAt(target), 1.25f, {0, -0.2f});
        Heard heard(*f.ball);
        f.engine.runFrames(180);
        EXPECT_TRUE(f.session->isWin());
        EXPECT_TRUE(heard.has("netHitBallSound"));
        glm::vec3 p = f.pos();
        EXPECT_GT(p.z, P::kGoalLineZ);
        EXPECT_LT(p.z, P::kGoalLineZ + P::kNetDepth);
        EXPECT_LT(std::abs(p.x), P::kPostX);
        EXPECT_LT(glm::length(f.body->velocity()), 3.0f);
    }
}

// A figure's body: a capsule under a root tagged "player" or "keeper".
struct Figure : Component, FigureSide {
    // Read through isFriend(), and an opponent unless set. It is set right after the component is
    // added, before the ball moves.
    bool friendly = false;
    bool isFriend() const override { return friendly; }
};

TEST(BallContacts, BodiesDampTheBallAndMarkWhoTouchedIt) {
    // flagged covers both the hit flag and lastHitBallPlayer, recorded the sound. A friend still
    // turns the ball back, but leaves neither flag nor clip.
    struct Case {
        const char* tag;
        bool friendly;
        bool flagged;
        const char* clip;
        bool recorded;
    } cases[] = {
        {"keeper", false, true, "keeperHitBallSound", true},
        {"player", false, true, "bodyHitBallSound", true},
        {"player", true, false, "bodyHitBallSound", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.friendly ? " friend" : " opponent"));
        KickField f;
        GameObject* root = f.keeperAt({0, 0, 45});
        // Replaces the tag of the body that keeperAt made, so the same capsule serves as keeper or
        // player.
        root->setTag(c.tag);
        root->addComponent<Figure>()->friendly = c.friendly;
        f.place({0, 1.0f, 30});
        f.session->shooted = true;
        f.body->setVelocity({0, 0, 25});
        Heard heard(*f.ball);
        ASSERT_TRUE(f.runUntil([&] { return f.body->velocity().z < 0; }, 1.0f));
        EXPECT_LT(f.pos().z, 45.0f);
        // The tag decides which of the two session flags a touch should raise.
        bool flag = std::string(c.tag) == "keeper" ? f.session->hitKeeper : f.session->hitPlayer;
        EXPECT_EQ(flag, c.flagged);
        EXPECT_EQ(f.session->lastHitBallPlayer.get() == root, c.flagged);
        EXPECT_EQ(heard.has(c.clip), c.recorded);
    }
}

TEST(BallContacts, ABodyRightAfterTheFrameOnlyTakesTheSpin) {
    // Plays the same hit twice and gives the speed after the rebound and the spin left about y.
    // The runs differ only in whether a touch of the frame is on record.
    auto rebound = [](bool afterFrame) {
        KickField f;
        f.keeperAt({0, 0, 45})->setTag("player");
        f.place({0, 1.0f, 40});
        f.session->shooted = true;
        f.body->setVelocity({0, 0, 20});
        f.body->setAngularVelocity({0, 10, 0});
        f.engine.step();
        // Stamps a frame hit at the present time. The body is less than 5 m away at 20 m/s, so the
        // contact follows within about a quarter of a second and counts as right after it.
        if (afterFrame) f.session->hitDoorOrKeeperTime = float(f.engine.clock().time);
        f.runUntil([&] { return f.body->velocity().z < 0; }, 1.0f);
        return std::pair{glm::length(f.body->velocity()), f.body->angularVelocity().y};
    };
    auto [damped, spinA] = rebound(false);
    auto [kept, spinB] = rebound(true);
    // An ordinary body contact leaves 0.8 of the speed that the ball keeps when the frame was hit
    // just before.
    EXPECT_NEAR(damped / kept, 0.8f, 0.02f);
    EXPECT_NEAR(spinA, spinB, 1e-3f);
    EXPECT_LT(std::abs(spinB), 10 * 0.25f);  // the spin is damped by 0.2 either way
}

// ---- no tunnelling

// The least distance from the ball's centre to a straight bar, sampled along one step's path.
float closestToBar(glm::vec3 a, glm::vec3 b, glm::vec3 from, glm::vec3 to) {
    float best = 1e9f;
    const glm::vec3 axis = to - from;
    // At 30 m/s the ball moves 0.5 m in a step, so its two end positions could lie on either side
    // of a post. Twenty-one samples bring the gap down to 2.5 cm.
    for (int i = 0; i <= 20; ++i) {
        glm::vec3 p = a + (b - a) * (i / 20.0f);
        // Projects the sample onto the bar and clamps to its ends, so past an end the distance is
        // taken to that end. The two ends must differ, or this divides by zero.
        float t = std::clamp(glm::dot(p - from, axis) / glm::dot(axis, axis), 0.0f, 1.0f);
        best = std::min(best, glm::length(p - (from + axis * t)));
    }
    return best;
}

// Runs the flight, and returns the least distance from the ball's centre to the bar.
float flyPast(KickField& f, glm::vec3 from, glm::vec3 to, float seconds) {
    float best = 1e9f;
    glm::vec3 last = f.pos();
    for (int i = 0; i < int(seconds * 60); ++i) {
        f.engine.step();
        // Measures along the path from the previous position, not just at the new one; last must
        // therefore be updated after this line.
        best = std::min(best, closestToBar(last, f.pos(), from, to));
        last = f.pos();
    }
    return best;
}

struct SeededShot {
    glm::vec3 from;
    bool super;
    float power;
};

// The order of the draws is part of the shot: an added or moved draw changes the shot for every
// seed, and also what the caller draws next from the same sequence. The braces below keep x before
// z.
SeededShot drawShot(SeededDraw& draw) {
    SeededShot s;
    s.super = draw(0, 1) < 0.5f;
    s.power = s.super ? 1.25f : 1.0f;
    s.from = {draw(-12, 12), KickPhysics::kBallRadius, draw(15, 42)};
    return s;
}

// Aims straight at the point with the flight's own lift: the ball is set level with the
// point and the kick's lift is cancelled by a centre tap's push down.
void strike(KickField& f, const SeededShot& s, glm::vec3 at) {
    // Only x and z come from the shot; the height is that of the target.
    f.place({s.from.x, at.y, s.from.z});
    f.engine.step();
    f.session->superPower = s.super;
    f.kick(f.aimAt(at), s.power, {0, -0.1f});
}

TEST(BallContacts, NoShotPassesThroughPostBarOrKeeper) {
    const float ball = KickPhysics::kBallRadius;
    // Two solid round shapes keep their centres at least the sum of their radii apart. The 4 cm
    // taken off allow for slight overlap in a contact; a ball that went through would come far
    // closer.
    const float frameReach = P::kPostRadius + ball - 0.04f;
    const float keeperReach = KickPhysics::kKeeperRadius + ball - 0.06f;
    const glm::vec3 line = P::kDoorPos;
    for (unsigned seed = 1; seed <= 120; ++seed) {
        SCOPED_TRACE(seed);
        SeededDraw draw(seed);
        SeededShot s = drawShot(draw);
        {
            KickField f;
            float side = draw(0, 1) < 0.5f ? -P::kPostX : P::kPostX;
            glm::vec3 foot = line + glm::vec3(side, 0, 0),
                      head = foot + glm::vec3(0, P::kBarHeight, 0);
            strike(f, s, foot + glm::vec3(0, draw(0.4f, 2.6f), 0));
            EXPECT_GT(flyPast(f, foot, head, 1.5f), frameReach) << "post";
        }
        {
            KickField f;
            glm::vec3 l = line + glm::vec3(-P::kPostX, P::kBarHeight, 0),
                      r = line + glm::vec3(P::kPostX, P::kBarHeight, 0);
            strike(f, s, line + glm::vec3(draw(-3.5f, 3.5f), P::kBarHeight, 0));
            EXPECT_GT(flyPast(f, l, r, 1.5f), frameReach) << "bar";
        }
        {
            KickField f;
            glm::vec3 feet = line + glm::vec3(draw(-3, 3), 0, -draw(0.5f, 6.0f));
            f.keeperAt(feet);
            // Half the length of the capsule's inner segment. Its surface lies one keeper radius
            // from that segment, so the capsule can be measured like a bar that runs from mid -
            // half to mid + half.
            const float half = KickPhysics::kKeeperHeight * 0.5f - KickPhysics::kKeeperRadius;
            glm::vec3 mid = feet + glm::vec3(0, KickPhysics::kKeeperHeight * 0.5f, 0);
            strike(f, s, mid + glm::vec3(0, draw(-0.8f, 0.8f), 0));
            EXPECT_GT(flyPast(f, mid - glm::vec3(0, half, 0), mid + glm::vec3(0, half, 0), 1.5f),
                      keeperReach)
                << "keeper";
        }
    }
}

TEST(BallContacts, NoShotPassesThroughTheNet) {
    int sideShots = 0, entered = 0;
    for (unsigned seed = 1; seed <= 160; ++seed) {
        SCOPED_TRACE(seed);
        SeededDraw draw(seed);
        SeededShot s = drawShot(draw);
        // Inside: once wholly over the line within the frame it has scored (the notice comes
        // with the next physics step), and it stays behind the line and within the frame.
        {
            KickField f;
            strike(f, s, P::kDoorPos + glm::vec3(draw(-3.4f, 3.4f), draw(0.4f, 1.5f), 2.0f));
            int overAt = -1;
            for (int i = 0; i < 150; ++i) {
                f.engine.step();
                glm::vec3 p = f.pos();
                // Well inside: half a metre past the line, clear of the posts and 0.3 below the
                // bar. A ball that is merely touching the line or the frame does not count yet.
                const bool over = p.z > P::kGoalLineZ + 0.5f && std::abs(p.x) < 3.7f &&
                                  p.y < P::kBarHeight - 0.3f;
                // Keeps the first such frame. A shot that never gets in leaves -1, and the checks
                // below are skipped for it.
                if (over && overAt < 0) overAt = i;
                if (overAt < 0) continue;
                ASSERT_LT(p.z, P::kGoalLineZ + P::kNetDepth) << "through the back";
                // Close to the line the ball may roll out of the open front and then pass a post,
                // which is not a way through the side.
                if (p.z > P::kGoalLineZ + 0.3f) {
                    ASSERT_LT(std::abs(p.x), P::kPostX) << "through the side";
                }
                // Leaves time for the notice: a ball inside at frame 40 must have won from frame
                // 43 on.
                if (i > overAt + 2) {
                    ASSERT_TRUE(f.session->isWin()) << "the goal trigger missed it";
                }
            }
            entered += overAt >= 0;
        }
        // Outside: a shot into the side netting from wide, clear of the post, never gets
        // into the goal.
        {
            float sx = draw(0, 1) < 0.5f ? -1.0f : 1.0f;
            s.from = {sx * draw(8, 30), KickPhysics::kBallRadius, draw(30, 47)};
            glm::vec3 target = P::kDoorPos + glm::vec3(sx * 3.0f, draw(0.4f, 1.4f), 1.7f);
            // The share of the way at which the straight shot reaches the goal line. From (20, 40)
            // to (3, 52.2) it is 10.5 / 12.2 = 0.86, which gives x = 5.4. That is beyond the post
            // at 3.9 plus 0.6, so the shot is used. From (8, 30) x is 3.4, which would enter from
            // the front, so it is left out.
            float along = (P::kGoalLineZ - s.from.z) / (target.z - s.from.z);
            if (std::abs(s.from.x + (target.x - s.from.x) * along) < P::kPostX + 0.6f) continue;
            ++sideShots;
            KickField f;
            strike(f, s, target);
            f.engine.runFrames(120);
            EXPECT_FALSE(f.session->isWin());
        }
    }
    // Shots are skipped above, so these counts make sure that enough of the 160 seeds really
    // tested the net from both sides.
    EXPECT_GT(sideShots, 40);
    EXPECT_GT(entered, 100);
}

}  // namespace
}  // namespace brv::test
