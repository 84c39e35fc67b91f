// The kick scene's challenge indicators: the lives shown as balls and the page's progress strip.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.hpp"
#include "kick/challenge/ChallengeProgress.hpp"
#include "kick/challenge/LifeAddPopUp.hpp"
#include "kick/challenge/LifePanel.hpp"
#include "kick/session/GameSession.hpp"

namespace brv::test {
namespace {

// A session and a life panel built by hand. The balls and bursts are made before LifePanel is
// added, so that it finds them when it starts.
struct Lives {
    Engine engine;
    GameSession* session = engine.createObject("session")->addComponent<GameSession>();
    GameObject* panel = engine.createObject("lifePanel");
    // One slot more than there are balls, so that index 3 is "ball3"; slot 0 stays null and is not
    // used.
    GameObject* balls[LifePanel::kBalls + 1] = {};
    GameObject* anis[LifePanel::kBalls + 1] = {};

    Lives() {
        GameObject* losing = engine.createObject("Panel", panel);
        for (int i = 1; i <= LifePanel::kBalls; ++i) {
            balls[i] = engine.createObject("ball" + std::to_string(i), panel);
            // Gives each ball its own x, which lets a test tell whose place a burst has taken.
            balls[i]->transform().setPosition({float(i), 0.0f, 0.0f});
            anis[i] = engine.createObject("ballAni" + std::to_string(i), losing);
            anis[i]->setActive(false);
        }
        panel->addComponent<LifePanel>();
        engine.runFrames(1);
    }
    int shown() const {
        int n = 0;
        for (int i = 1; i <= LifePanel::kBalls; ++i) n += balls[i]->activeSelf();
        return n;
    }
};

}  // namespace

TEST(LifePanel, ShowsABallALifeAndBurstsTheOneLost) {
    // Mode and lives are static and are read as the panel starts, so they are set before Lives is
    // built.
    GameSession::mode = GameMode::CHALLANGE;
    GameSession::resetLife();
    Lives l;
    EXPECT_EQ(l.shown(), 3);
    EXPECT_FALSE(l.balls[4]->activeSelf());
    EXPECT_EQ(l.anis[2]->transform().position().x, 2.0f) << "each burst sits on its ball";
    l.session->setLife(2);
    EXPECT_EQ(l.shown(), 2);
    EXPECT_FALSE(l.balls[3]->activeSelf());
    // Going from 3 lives to 2 bursts the ball numbered by the old count, 3, and leaves the others
    // alone.
    EXPECT_TRUE(l.anis[3]->activeSelf());
    EXPECT_FALSE(l.anis[2]->activeSelf());
    l.session->setLife(3);
    EXPECT_TRUE(l.balls[3]->activeSelf());
    l.session->setLife(9);  // clamped: balls 4 and 5 never show
    EXPECT_EQ(l.shown(), 3);
}

TEST(LifePanel, HidesOutsideChallengesAndInReplaysAndStopsListeningWhenGone) {
    for (GameMode mode : {GameMode::ACADEMY, GameMode::LEAGUE}) {
        // The mode has to be set before each new Lives, because the panel decides on hiding in its
        // first frame.
        GameSession::mode = mode;
        Lives l;
        EXPECT_FALSE(l.panel->activeSelf());
    }
    GameSession::mode = GameMode::CHALLANGE;
    GameSession::isReplay = true;
    {
        Lives l;
        EXPECT_FALSE(l.panel->activeSelf());
    }
    // Static, so it is cleared again here; otherwise the panel below would hide as well and the
    // last step would prove nothing.
    GameSession::isReplay = false;
    Lives l;
    l.engine.destroy(l.panel);
    l.engine.runFrames(1);
    l.session->setLife(1);  // the session outlives the panel: its listener must not run
    SUCCEED();
}

TEST(ChallengeProgress, RingsTheLevelAfterThoseWonAndTakesTheResultAtTheEnd) {
    GameSession::mode = GameMode::CHALLANGE;
    GameSession::setLevel(8);
    // Two results are in and level 8 is being played. With five dots to a page, 8 is the third
    // level of the second page, so both ways of counting lead to dot 3.
    GameSession::challengeResult = {true, true};
    Engine engine;
    auto* session = engine.createObject("session")->addComponent<GameSession>();
    GameObject* strip = engine.createObject("challengeProgress");
    for (int i = 1; i <= ChallengeProgress::kDots; ++i)
        engine.createObject("dot" + std::to_string(i), strip)
            ->transform()
            .setPosition({float(i), 0.0f, 0.0f});
    GameObject* ring = engine.createObject("DotEffect", strip);
    GameObject* frame = engine.createObject("frameEffect", strip);
    // Added after the dots and both effects exist, since it gathers them from the strip's
    // children.
    auto* progress = strip->addComponent<ChallengeProgress>();
    engine.runFrames(2);
    ASSERT_EQ(progress->dots.size(), 5u);
    EXPECT_FALSE(ring->activeSelf());
    // The ring is already in place while still hidden, so it appears on the right dot when the
    // attempt ends.
    EXPECT_EQ(ring->transform().position().x, 3.0f) << "on the third dot, the level played";
    EXPECT_EQ(frame->transform().position().x, 3.0f);
    EXPECT_TRUE(frame->activeSelf());
    session->setIsWin(true);
    // The strip takes the result at the end of the attempt: the ring then shows and the frame
    // goes.
    session->isEnd = true;
    engine.runFrames(2);
    EXPECT_TRUE(ring->activeSelf());
    EXPECT_FALSE(frame->activeSelf());

    GameSession::mode = GameMode::ACADEMY;
    Engine other;
    GameObject* hidden = other.createObject("challengeProgress");
    hidden->addComponent<ChallengeProgress>();
    other.runFrames(1);
    EXPECT_FALSE(hidden->activeSelf());
}

TEST(LifeAddPopUp, RisesThreeUnitsThenIsGone) {
    Engine engine;
    GameObject* text = engine.createObject("popUp");
    text->transform().setPosition({1.0f, 2.0f, 0.0f});
    text->addComponent<LifeAddPopUp>();
    engine.runFor(LifeAddPopUp::kRiseSeconds + 0.1f);
    EXPECT_NEAR(text->transform().position().y, 5.0f, 1e-4f);
    EXPECT_EQ(text->transform().position().x, 1.0f);
    // The first run lasted 0.1 s beyond the rise, so the two together pass the life by that 0.1 s.
    engine.runFor(LifeAddPopUp::kLifeSeconds - LifeAddPopUp::kRiseSeconds);
    EXPECT_EQ(engine.find("popUp"), nullptr);
}

}  // namespace brv::test
