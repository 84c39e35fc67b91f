// The dribbling challenge played headless on the table's dribble levels, the slider timed
// through the engine's Input: the run's set-up, beating every defender to the last node, a
// miss, the jump over a slide, and many seeded runs that must all end cleanly.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "DribbleScene.hpp"
#include "base/math/VectorMath.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/defender/SlideTacleAIForDribbling.hpp"
#include "kick/ai/dribble/DefendDribblingEndAI.hpp"
#include "kick/ai/dribble/DribbleCourse.hpp"
#include "kick/ai/friend/PlayerRestAI.hpp"
#include "kick/ai/friend/PlayerStagger.hpp"
#include "kick/ball/Ball.hpp"
#include "kick/figure/KickFigure.hpp"

namespace brv::test {
namespace {

using math::flat;

const Rigidbody& rig(const GameObject* o) { return *o->getComponent<Rigidbody>(); }
// Gives null once the defender is gone or no longer has its waiting state, so a test can tell
// whether something else has taken over.
DefendDribblingAI* waiting(const Handle<GameObject>& d) {
    return d ? d->getComponent<DefendDribblingAI>() : nullptr;
}

TEST(DribblingAI, TheRunIsLaidOutWithItsDefendersWaitingWideOfTheirNodes) {
    DribbleScene s;
    ASSERT_NE(s.run, nullptr) << "the dribble level starts the dribbling state";
    const DribblingAI& run = *s.run;
    ASSERT_GE(run.path.size(), 2u);
    EXPECT_EQ(run.defenderNum, 2) << "the level's defender positions";
    size_t reachable = 0;
    // The path may end before the nodes listed for defenders, and its last node gets none. With
    // nodes 0 to 4 and a list of {2, 4}, one defender is expected.
    for (int k : run.defenderDexArr) reachable += k < int(run.path.size()) - 1;
    ASSERT_EQ(run.defenders.size(), reachable) << "a defender for every node the path reaches";
    EXPECT_TRUE(s.session().enemeys.empty()) << "they are not the scene's defenders";
    EXPECT_TRUE(s.session().shooted);
    EXPECT_EQ(s.session().HoldingBallTeamMate().get(), s.kicker);
    // The ball rolls along by hand, meeting only the ground, with no wind.
    EXPECT_TRUE(rig(s.ball).isKinematic());
    EXPECT_FALSE(s.ball->getComponent<Collider>()->enabled());
    EXPECT_EQ(s.ball->layer(), s.engine.physics().layerNamed("onlyCollideGround"));
    EXPECT_FALSE(s.ball->getComponent<Ball>()->affectByWind);

    // Two below index 0, so that a sliding first defender passes the gap check: 0 - (-2) = 2.
    int lastSlide = -2;
    for (size_t i = 0; i < run.defenders.size(); ++i) {
        SCOPED_TRACE(i);
        const DefendDribblingAI* d = waiting(run.defenders[i]);
        ASSERT_NE(d, nullptr);
        // Defender i belongs to entry i of the list. The list ascends, so nodes the path misses
        // drop off its end and the pairing holds.
        const int k = run.defenderDexArr[i];
        const glm::vec3 node = run.path[size_t(k)];
        const float offset = d->useSlideTacke ? 1.56f : 1.2f;
        EXPECT_NEAR(glm::distance(d->orgPos, node + d->dir * offset + glm::vec3(0, 0, 0.35f)), 0.0f,
                    1e-4f);
        EXPECT_NEAR(glm::length(d->dir), 1.0f, 1e-5f);
        const glm::vec3 side = DribbleCourse::defenderSide(run.path, k);
        EXPECT_LE(math::angleDegrees(d->dir, side), 30.0f) << "tilted off the side at most 30";
        EXPECT_GE(d->dir.z, side.z - 1e-5f) << "tilted up the pitch";
        const float step = glm::distance(node, run.path[size_t(k) - 1]);
        // This is how long the kicker needs for the step to the node, for example 0.5 s for 3 m at
        // speed 6. The defender waits the same distance out, so both can arrive together.
        EXPECT_NEAR(d->time, step / run.speed, 1e-5f);
        // Not yet called: as far out from his spot as the step to his node is long.
        EXPECT_FALSE(d->_actived);
        EXPECT_NEAR(glm::distance(d->transform().position(), d->orgPos), step, 1e-3f);
        if (d->useSlideTacke) {
            EXPECT_GT(int(i) - lastSlide, 1) << "two defenders in a row never both slide";
            lastSlide = int(i);
        }
    }
}

TEST(DribblingAI, TheSameSeedLaysOutTheSameRun) {
    struct Layout {
        std::vector<glm::vec3> path, dirs;
        std::vector<int> dex;
        std::vector<bool> slides;
        // The default comparison takes the floats exactly, so one draw more, or draws in another
        // order, between two scenes of one seed shows up here.
        bool operator==(const Layout&) const = default;
    };
    auto layout = [](unsigned seed) {
        DribbleScene s(kTwoDefenderLevel, seed);
        Layout l{s.run->path, {}, s.run->defenderDexArr, {}};
        for (const auto& d : s.run->defenders) {
            l.dirs.push_back(waiting(d)->dir);
            l.slides.push_back(waiting(d)->useSlideTacke);
        }
        return l;
    };
    const Layout a = layout(7);
    EXPECT_TRUE(a == layout(7));
    EXPECT_FALSE(a == layout(8));
}

TEST(DribblingAI, BeatingEveryDefenderToTheLastNodeWinsAndEndsTheRun) {
    DribbleScene s;
    const auto sounds = s.listen();
    DribblingAI* run = s.run;
    const size_t beaten = run->defenders.size();
    // Copied up front, because the path is still read after the run's state has handed over to the
    // rest.
    const std::vector<glm::vec3> path = run->path;
    std::vector<Handle<GameObject>> defenders = run->defenders;
    for (size_t i = 0; i < beaten; ++i) {
        SCOPED_TRACE(i);
        // This is true also when the run has ended, hence the separate check for a slider.
        ASSERT_TRUE(s.untilSliderOrEnd());
        ASSERT_NE(s.slider(), nullptr) << "a slider at every defender's node";
        // Figure and defender arrived together; the run and the defender hold still.
        const DefendDribblingAI* d = waiting(defenders[i]);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->_arrived);
        EXPECT_NEAR(glm::distance(d->transform().position(), d->orgPos), 0.0f, 1e-3f);
        const glm::vec3 node = path[size_t(run->defenderDexArr[i])];
        EXPECT_NEAR(glm::distance(flat(s.kicker->transform().position()), node), 0.0f, 1e-3f);
        EXPECT_TRUE(s.session().dribblingPaused);
        EXPECT_FALSE(s.session().shooted);
        EXPECT_EQ(s.slider()->goodRatio, run->dSliderGoodRatio);
        EXPECT_EQ(s.slider()->_index, int(i));
        // Half a second with the slider untouched: the same waiting component must still be there,
        // so the tackle depends on the slider closing and not on time passing.
        s.engine.runFrames(30);
        EXPECT_EQ(waiting(defenders[i]), d) << "no tackle while the slider is open";
        s.hit();
        EXPECT_FALSE(s.session().dribblingPaused);
        EXPECT_TRUE(s.session().shooted);
        EXPECT_EQ(run->_passedNum, int(i) + 1);
        EXPECT_EQ(run->sucessTime, int(i) + 1);
        EXPECT_TRUE(s.session().getBallEffect);
        s.engine.runFrames(3);
        const GameObject* g = defenders[i].get();
        EXPECT_TRUE(g->getComponent<SlideTacleAIForDribbling>() ||
                    g->getComponent<DefendDribblingEndAI>())
            << "the tackle comes once the slider has closed";
    }
    ASSERT_TRUE(s.untilSliderOrEnd());
    EXPECT_TRUE(s.session().isWin());
    EXPECT_FALSE(s.session().isLose());
    // The state has handed over to the rest; he stands at the last node, gone no further.
    EXPECT_NEAR(glm::distance(flat(s.kicker->transform().position()), path.back()), 0.0f, 0.1f);
    EXPECT_NE(s.kickerState<PlayerRestAI>(), nullptr);
    EXPECT_FALSE(rig(s.ball).isKinematic()) << "the ball rolls on";
    EXPECT_TRUE(s.ball->getComponent<Collider>()->enabled());
    EXPECT_TRUE(s.untilEnded()) << "the referee ends the won attempt";
    EXPECT_EQ(s.slider(), nullptr) << "the last node opens no slider";
    std::vector<float> rising;
    // Two defenders give 1.0 and 1.1. The vectors are compared whole, so an extra or missing sound
    // fails just as a wrong pitch does.
    for (size_t i = 0; i < beaten; ++i) rising.push_back(1.0f + 0.1f * float(i));
    EXPECT_EQ(DribbleScene::pitchesOf(*sounds, "hitBullEye"), rising)
        << "each defender beaten sounds higher";
}

// The last node listed as a defender's, with or without a defender made for it: reaching it
// wins, and neither a slider nor a step past the end of the path follows.
TEST(DribblingAI, ReachingTheLastNodeEndsTheNodeHandlingWhateverTheNodeCarries) {
    for (bool made : {false, true}) {
        SCOPED_TRACE(made ? "with a defender at the last node" : "listed without a defender");
        // The seed is fixed because the test needs a path that reaches all its listed nodes, which
        // the assertion below confirms. With one missing, the entries appended next would no
        // longer pair up by index.
        DribbleScene s(kTwoDefenderLevel, 21);
        DribblingAI* run = s.run;
        const int last = int(run->path.size()) - 1;
        ASSERT_EQ(run->defenders.size(), run->defenderDexArr.size()) << "a path not cut short";
        const int beaten = int(run->defenders.size());
        const glm::vec3 end = run->path.back();
        // In a normal lay-out the last node carries no defender; listing it makes one node both a
        // defender's and the winning one.
        run->defenderDexArr.push_back(last);
        if (made) {
            GameObject* extra = KickFigure::player({"extra", false, false, 9});
            extra->transform().setPosition(run->path.back() + glm::vec3(1.2f, 0, 0));
            auto* d = extra->addComponent<DefendDribblingAI>();
            d->dir = {1, 0, 0};
            d->time = 0.5f;
            run->defenders.emplace_back(extra);
        }
        int sliders = 0;
        while (!s.over() && s.untilSliderOrEnd()) {
            if (s.over()) break;
            ++sliders;
            s.hit();
        }
        EXPECT_TRUE(s.session().isWin());
        EXPECT_EQ(sliders, beaten) << "none at the last node";
        for (int i = 0; i < 60; ++i) {
            s.engine.step();
            EXPECT_EQ(s.slider(), nullptr);
        }
        EXPECT_LT(glm::distance(flat(s.kicker->transform().position()), end), 1.0f)
            << "no step to a node past the end";
    }
}

TEST(DribblingAI, AMissLosesTheBallAndTheAttempt) {
    struct Case {
        const char* what;
        float letGoAt;  // fill; above 1: held until it runs out
    };
    // 0.15 lets go before the good zone. The fill runs out before 2.0, so the finger stays down
    // until the slider finishes by itself, and press() returns without lifting it.
    for (const Case c : {Case{"let go too early", 0.15f}, Case{"held too long", 2.0f}}) {
        SCOPED_TRACE(c.what);
        DribbleScene s;
        const auto sounds = s.listen();
        ASSERT_TRUE(s.untilSliderOrEnd());
        ASSERT_NE(s.slider(), nullptr);
        const GameObject* defender = s.run->_currentDefender.get();
        ASSERT_NE(defender, nullptr);
        // Taken before the press, while both still stand where the ball is lost; what follows may
        // move them.
        const glm::vec3 away =
            flat(s.kicker->transform().position() - defender->transform().position());
        s.press([&](float v) { return v >= c.letGoAt; });
        EXPECT_TRUE(s.session().isLose());
        EXPECT_FALSE(s.session().isWin());
        EXPECT_FALSE(s.session().dribblingPaused);
        EXPECT_TRUE(s.kickerState<PlayerStagger>() || s.kickerState<PlayerRestAI>());
        EXPECT_EQ(DribbleScene::pitchesOf(*sounds, "bodyHitBallSound").size(), 1u);
        EXPECT_TRUE(DribbleScene::pitchesOf(*sounds, "hitBullEye").empty());
        // Knocked off him, away from the defender, on the ball's own layer.
        const Rigidbody& ball = rig(s.ball);
        EXPECT_FALSE(ball.isKinematic());
        EXPECT_TRUE(s.ball->getComponent<Collider>()->enabled());
        EXPECT_EQ(s.ball->layer(), s.engine.physics().layerNamed("ball"));
        const glm::vec3 v = ball.velocity();
        // The checks are ranges on the horizontal part of the velocity alone: 3 to 4.5 m/s, and at
        // most 30 degrees off the line from the defender through the kicker.
        EXPECT_GE(glm::length(flat(v)), 3.0f - 1e-3f);
        EXPECT_LE(glm::length(flat(v)), 4.5f + 1e-3f);
        EXPECT_LE(math::angleDegrees(flat(v), away), 30.0f + 1e-3f);
        EXPECT_TRUE(s.untilEnded());
        EXPECT_EQ(s.slider(), nullptr);
    }
}

// At a defender's node, with the step after it made straight or sharp by hand.
TEST(DribblingAI, HePlaysOverASlidingDefenderOnlyWhenTheNextStepRunsNearlyStraight) {
    struct Case {
        float turn;  // degrees of the step after the node
        bool jumps;
    };
    for (const Case c : {Case{8.0f, true}, Case{40.0f, false}}) {
        SCOPED_TRACE(c.turn);
        DribbleScene s;
        DribblingAI* run = s.run;
        ASSERT_TRUE(s.untilSliderOrEnd());
        ASSERT_NE(s.slider(), nullptr);
        // Whether a defender slides is drawn, so a slide is forced here. It has to be set before
        // hit(), because the jump is already decided when that returns.
        waiting(run->_currentDefender)->useSlideTacke = true;
        const glm::vec3 f = flat(s.kicker->transform().forward());
        const glm::vec3 at = flat(s.kicker->transform().position());
        // While the slider is open, _index already names the next node. It is moved to 5 m from
        // the kicker, turned off his facing: at 8 degrees that is 0.70 m aside and 4.95 m ahead,
        // at 40 degrees 3.21 m and 3.83 m.
        run->path[size_t(run->_index)] = at + math::angleAxisDegrees(c.turn, {0, 1, 0}) * f * 5.0f;
        s.hit();
        EXPECT_EQ(run->spdYPlayer > 0.0f, c.jumps);
        float highest = 0.0f, ballHighest = 0.0f;
        // One second covers the whole jump, so the last check below finds him on the ground again.
        for (int i = 0; i < 60; ++i) {
            highest = std::max(highest, s.kicker->transform().position().y);
            ballHighest = std::max(ballHighest, s.ball->transform().position().y);
            s.engine.step();
        }
        // The ball's centre rests one radius above the ground, so its jump is measured from there,
        // while the figure's is measured from 0.
        const float rest = s.ball->getComponent<Ball>()->radius();
        EXPECT_EQ(highest > 0.2f, c.jumps) << highest;
        EXPECT_EQ(ballHighest > rest + 0.2f, c.jumps) << ballHighest;
        EXPECT_NEAR(s.kicker->transform().position().y, 0.0f, 1e-4f) << "down again";
    }
}

TEST(DribblingAI, TheLessonLevelsSliderForgivesAnEarlyRelease) {
    DribbleScene s(kLessonLevel);
    ASSERT_TRUE(s.untilSliderOrEnd());
    ASSERT_NE(s.slider(), nullptr);
    EXPECT_TRUE(s.slider()->_isTuto);
    // A release at 0.2 falls short of the good zone. On this level it does not lose the attempt,
    // and a slider is still there afterwards, so the run can be played on to a win.
    s.press([](float v) { return v >= 0.2f; });
    EXPECT_FALSE(s.over()) << "let go early on the lesson: try again";
    ASSERT_NE(s.slider(), nullptr);
    ASSERT_TRUE(s.playThrough());
    EXPECT_TRUE(s.session().isWin());
}

// Runs of many seeds, each slider timed at random: every one ends, a run of hits is won, and
// nothing leaves the ground or the numbers.
TEST(DribblingAI, EverySeededRunEndsAndStaysFinite) {
    int won = 0, lost = 0;
    for (unsigned seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        DribbleScene s(seed % 4 == 0 ? kLessonLevel : kTwoDefenderLevel, seed * 131u);
        // The finger's timing has a generator of its own, seeded apart from the scene, so a
        // failing seed can be replayed with the same releases.
        SeededDraw draw(seed);
        bool allHit = true;
        int frames = 0;
        // The pointers are gathered once and read throughout the run, which holds just as long as
        // beaten defenders stay in the scene.
        std::vector<GameObject*> figures{s.kicker};
        for (const auto& d : s.run->defenders) figures.push_back(d.get());
        auto watch = [&] {
            for (const GameObject* f : figures) {
                ASSERT_TRUE(finite(f->transform().position()));
                ASSERT_GE(f->transform().position().y, -0.05f) << f->name();
            }
            ASSERT_TRUE(finite(s.ball->transform().position()));
        };
        // The limit is 40 s at 60 frames a second. Frames stepped inside hit() and press() are
        // neither counted nor watched.
        while (!s.over() && frames < 60 * 40) {
            if (DSlider* sl = s.slider(); sl && !sl->finished) {
                // About 70 % of the sliders are hit, marked by -1. The others are let go at a
                // drawn value from 0.05 to 1.1, where above 1 means holding until the fill runs
                // out.
                const float at = draw(0.0f, 1.0f) < 0.7f ? -1.0f : draw(0.05f, 1.1f);
                // A drawn release may still land in the good zone, but the run then no longer
                // counts as all hits, so no win is demanded of it.
                allHit = allHit && at < 0.0f;
                if (at < 0.0f)
                    s.hit();
                else
                    s.press([at](float v) { return v >= at; });
                if (at >= 0.0f && s.session().isLose()) allHit = false;
            }
            s.engine.step();
            ++frames;
            watch();
        }
        ASSERT_TRUE(s.over()) << "decided within 40 s";
        if (allHit) {
            EXPECT_TRUE(s.session().isWin()) << "every defender beaten";
        }
        won += s.session().isWin();
        lost += s.session().isLose();
        EXPECT_TRUE(s.untilEnded());
    }
    // Both outcomes must occur, otherwise the 24 runs would have tried one ending alone.
    EXPECT_GT(won, 0);
    EXPECT_GT(lost, 0);
}

}  // namespace
}  // namespace brv::test
