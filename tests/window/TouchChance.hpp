#pragma once
// A career chance played in the real kick scene by touch, as a player plays it: once the ball
// waits for the drag, a drag back from the ball aims inside the post on the side the keeper
// leaves open, with a power that grows with the distance, and a tap a little below the middle
// of the enlarged ball shoots. The attempt is followed to its end; the match screen's return is
// the caller's to wait for (backToMatch), so that it may take the replay offer first.
//
//     test::TouchChance chance(*engine, *driver, [&](const std::string& name) { shot(name); });
//     test::Attempt attempt = chance.play(true);

#include <gtest/gtest.h>

#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <glm/geometric.hpp>
#include <string>

#include "debug/autoplay/KickFigureWatch.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/input/BigBall.hpp"
#include "kick/input/DragBallDirtection.hpp"
#include "kick/input/DragPointer.hpp"
#include "kick/input/OverlayCamera.hpp"
#include "kick/input/TouchBallPanel.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/scene/KickPitch.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/setup/InitScene.hpp"
#include "platform/driver/UiDriver.hpp"
#include "ui/league/MatchSimulateView.hpp"
#include "ui/widgets/overlay/StageLoading.hpp"
#include "window/KickScreenPoints.hpp"

namespace brv::test {

// What one chance came to.
struct Attempt {
    bool played = false;  // the drag and the tap were taken
    bool won = false;
    bool scores = false;  // a won shot; a won pass or dribble leads to a further chance instead
};

class TouchChance {
public:
    static constexpr int kSceneFrames = 60 * 10;  // frames for the kick scene to come up or go
    static constexpr int kAttemptFrames = 60 * 15;

    using Shot = std::function<void(const std::string&)>;
    TouchChance(Engine& engine, UiDriver& driver, Shot shot)
        : engine_(engine), driver_(driver), shot_(std::move(shot)) {}

    // The kick scene is up, its loading overlay gone, and the ball waits for the drag: the
    // kicker has the ball and is not carrying it on a run.
    bool ready() const {
        if (engine_.activeScene() != "KickScene" || StageLoading::instance()) return false;
        auto* drag = engine_.findObjectOfType<DragBallDirtection>();
        return drag && drag->isActiveAndEnabled() && InitScene::instance &&
               InitScene::instance->enableCam() && GameSession::instance &&
               GameSession::instance->isFirstBallReady && !GameSession::instance->shooted &&
               !GameSession::instance->isDribble;
    }
    // The match screen is back and its clock runs again. The session of an attempt that was
    // replayed is kept, finished, until the next attempt's replaces it.
    bool matchScreenBack() const {
        const GameSession* kept = GameSession::instance;
        return engine_.activeScene() == "LeagueScene" && !StageLoading::instance() &&
               MatchSimulateView::instance() && (!kept || kept->isSessionEnd);
    }

    // The chance open in the kick scene, by touch, to the end of the attempt; record saves
    // screenshots on the way (entry, drag, overlay, flight, goal).
    Attempt strike(bool record) {
        Attempt attempt;
        if (!framesUntil([this] { return ready(); }, kSceneFrames)) {
            ADD_FAILURE() << "the kick scene did not come up ready for the drag";
            return attempt;
        }
        drawn(20);
        // A kicker who dribbles onto the ball first closes the drag in his first frame.
        if (!framesUntil([this] { return ready(); }, kSceneFrames)) {
            ADD_FAILURE() << "the kicker never came to the ball";
            return attempt;
        }
        if (record) shot_("entry");
        const glm::vec2 ball = ballOnKickScreen(engine_);
        GameSession& session = *GameSession::instance;
        float power = 0.0f;
        const glm::vec3 dir = aimAtGoal(
            strikePoint(session, InitScene::instance->ball->transform().position()), power);
        const glm::vec2 end = dragEnd(ball, dir, power);
        driver_.hold(ball, end, 16, Pointer::Touch);
        if (record) shot_("drag");
        driver_.letGo(end, Pointer::Touch);
        if (!session.powerAndDirSelected) {
            shot_("drag_not_taken");
            std::printf("drag not taken: kicker in %s, shooted %d ready %d\n",
                        KickFigureWatch::stateOf(*session.teamMates.front()).c_str(),
                        int(session.shooted), int(session.isFirstBallReady));
        }
        EXPECT_TRUE(session.powerAndDirSelected) << "the drag was taken";
        EXPECT_NEAR(session.powerPercent, power, 0.05f);
        EXPECT_GT(glm::dot(session.shootDir, dir), std::cos(kDirTolerance))
            << "the drag aims where it was drawn";

        if (!driver_.waitFor("KickUI/TouchBallPanel/ball/sprite", 2.0f)) {
            ADD_FAILURE() << "the enlarged ball did not come up";
            return attempt;
        }
        drawn(10);
        if (record) shot_("overlay");
        auto* panel = engine_.findObjectOfType<TouchBallPanel>();
        BigBall* big = panel->ball();
        // A little below the middle, for a low, straight drive; ahead of a rolling ball by the
        // frame it moves on before the tap lands.
        const glm::vec2 centre{big->transform().localPosition()};
        driver_.tapAt(
            panel->camera()->localToScreen(centre + glm::vec2(0.0f, -0.2f) * big->ballRadius +
                                           glm::vec2(big->spd) / 60.0f),
            Pointer::Touch);
        EXPECT_TRUE(panel->clickedBall) << "the tap on the enlarged ball was taken";
        attempt.played = panel->clickedBall;

        auto* body = InitScene::instance->ball->getComponent<Rigidbody>();
        EXPECT_TRUE(framesUntil(
            [&] { return session.shooted && glm::length(body->velocity()) > 1.0f; }, 300))
            << "the kicker struck the ball";
        drawn(12);
        if (record) shot_("flight");
        if (!framesUntil([&] { return session.isEnd; }, kAttemptFrames)) {
            const glm::vec3 at = InitScene::instance->ball->transform().position();
            ADD_FAILURE() << "the attempt did not end: win " << session.isWin() << " lose "
                          << session.isLose() << " ball at " << at.x << " " << at.y << " " << at.z
                          << " moving " << glm::length(body->velocity());
            shot_("stuck");
        }
        attempt.won = session.isWin();
        attempt.scores = attempt.won && !LeagueLevelManager::current()->isPassOrDribble();
        const glm::vec3 at = InitScene::instance->ball->transform().position();
        std::printf(
            "career kick: chance kind %d camera %d power %.2f dir %.2f %.2f: %s, ball at %.1f %.1f "
            "%.1f%s\n",
            static_cast<int>(LeagueLevelManager::current()->kickType),
            static_cast<int>(LeagueLevelManager::current()->camType), power, dir.x, dir.z,
            attempt.won ? "won" : "lost", at.x, at.y, at.z, session.hitKeeper ? ", keeper" : "");
        if (attempt.scores && record) {
            drawn(30);
            shot_("goal");
        }
        return attempt;
    }

    // Waits for the match screen to come back after the attempt.
    bool backToMatch() {
        const bool back = framesUntil([this] { return matchScreenBack(); }, kSceneFrames);
        EXPECT_TRUE(back) << "the match screen did not come back: scene " << engine_.activeScene()
                          << ", loading " << (StageLoading::instance() != nullptr)
                          << ", match screen " << (MatchSimulateView::instance() != nullptr)
                          << ", kick session " << (GameSession::instance != nullptr);
        if (!back) shot_("not_back");
        return back;
    }

    // The whole chance: struck, then back on the match screen.
    Attempt play(bool record) {
        Attempt attempt = strike(record);
        backToMatch();
        return attempt;
    }

    // Frames at the window's own pace, so that each is drawn.
    void drawn(int frames) {
        for (int i = 0; i < frames; ++i) {
            driver_.frames(1);
            QThread::msleep(8);
        }
    }
    bool framesUntil(const std::function<bool()>& done, int limit) {
        for (int frame = 0; frame < limit && !done(); ++frame) driver_.frames(1);
        return done();
    }

private:
    // Points from an edge: a drag let go nearer one is cancelled.
    static constexpr float kEdgeMargin = 70.0f;
    static constexpr float kAimInside = 2.9f;  // m from the goal's centre, a metre inside the post
    // m: a ball farther from the kicker is still on its way to him.
    static constexpr float kStillAtFeet = 2.0f;
    // The share of a full drag for a shot: more the farther from the goal.
    static constexpr float kPowerAtGoal = 0.35f;
    static constexpr float kPowerPerMetre = 1.0f / 60.0f;
    static constexpr float kMinPower = 0.5f;
    static constexpr float kMaxPower = 0.85f;
    static constexpr float kStep = 50.0f;  // points between the pointers the drag's map is read at
    static constexpr float kDirTolerance = 0.02f;  // rad between the drawn and the taken direction

    // Where the kick is struck from: the ball, or the user's player while the ball is still on
    // its way to him.
    static glm::vec3 strikePoint(const GameSession& session, glm::vec3 ball) {
        const GameObject* kicker = session.teamMates.empty() ? nullptr : session.teamMates[0].get();
        if (!kicker) return ball;
        const glm::vec3 feet = kicker->transform().position();
        return glm::length(feet - ball) > kStillAtFeet ? feet : ball;
    }
    // The horizontal direction of a shot inside the post on the side the keeper leaves open,
    // and its power, growing with the distance. A pass level is played as a shot too: the ball
    // in the goal wins any attempt, and passes are not received yet.
    static glm::vec3 aimAtGoal(glm::vec3 from, float& power) {
        glm::vec3 aim = KickPitch::kDoorPos;
        const GameObject* keeper = InitScene::instance->keeper.get();
        const bool keeperRight =
            keeper && keeper->activeInHierarchy() && keeper->transform().position().x >= aim.x;
        aim.x += keeperRight ? -kAimInside : kAimInside;
        glm::vec3 dir = aim - from;
        dir.y = 0.0f;
        power = std::clamp(kPowerAtGoal + glm::length(dir) * kPowerPerMetre, kMinPower, kMaxPower);
        return glm::normalize(dir);
    }
    static bool clearOfEdges(glm::vec2 p, glm::vec2 stage) {
        return p.x > kEdgeMargin && p.y > kEdgeMargin && p.x < stage.x - kEdgeMargin &&
               p.y < stage.y - kEdgeMargin;
    }

    // Where to let go of a drag pressed at `from`: behind it, opposite `dir`, as far as the
    // screen allows up to the power asked for.
    glm::vec2 dragEnd(glm::vec2 from, glm::vec3 dir, float& power) {
        const auto& drag = *engine_.findObjectOfType<DragBallDirtection>();
        const glm::vec3 down = drag.groundPoint(from);
        const glm::vec2 stage{engine_.input().screenWidth(), engine_.input().screenHeight()};
        glm::vec2 end = from;
        for (const float wanted = power; power > 0.3f; power -= 0.05f) {
            end = pointerOnGround(drag, down - dir * (power * drag.maxDragDis),
                                  power == wanted ? from : end, kStep);
            if (clearOfEdges(end, stage)) break;
        }
        return end;
    }

    Engine& engine_;
    UiDriver& driver_;
    Shot shot_;
};

}  // namespace brv::test
