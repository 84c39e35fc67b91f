#pragma once
// The five introductory levels of a new career in the game's own window, played by touch as a
// new player plays them, by doing what their hints show: the picture lesson, the hand's drag,
// the mark on the enlarged ball, the ball rolling in, the dribble lesson and its sliders, and
// the closing screen. Each hint is saved as <shotPrefix>_<nn>_*.png as the player meets it.
#include <gtest/gtest.h>

#include <QThread>
#include <algorithm>
#include <functional>
#include <glm/geometric.hpp>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/ui/UiElement.hpp"
#include "kick/effects/LineRender.hpp"
#include "kick/input/BigBall.hpp"
#include "kick/input/DSlider.hpp"
#include "kick/input/DragBallDirtection.hpp"
#include "kick/input/DragPointer.hpp"
#include "kick/input/OverlayCamera.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/setup/InitScene.hpp"
#include "kick/tutorial/DragBallTuto.hpp"
#include "ui/widgets/overlay/StageLoading.hpp"
#include "window/KickScreenPoints.hpp"
#include "window/RoadFixture.hpp"
#include "window/WindowShapes.hpp"

namespace brv::test {

class TutorialFixture : public RoadFixture {
protected:
    static constexpr int kSceneFrames = 60 * 12;  // for a kick scene to come up
    // For an attempt to be decided and the next to load.
    static constexpr int kAttemptFrames = 60 * 15;
    static constexpr int kDragFrames = 40;    // the player's drag, a little slower than the hand's
    static constexpr float kMapStep = 50.0f;  // points between the pointers the drag's map reads
    // Level 4 has no hand: the player aims past the defender, a little to the right.
    static inline const glm::vec3 kLevel4Aim = glm::normalize(glm::vec3(0.315f, 0.0f, 0.949f));
    static constexpr float kLevel4Power = 0.65f;
    static constexpr float kDragEndShare = 0.03f;   // of the hand's drag: at its end
    static constexpr float kArrowClearance = 8.0f;  // points of pitch between arrow and card

    void drawn(int frames) {
        for (int i = 0; i < frames; ++i) {
            driver->frames(1);
            QThread::msleep(6);
        }
    }
    // Saves the window as it is now, with no missing text; with allShapes at 3:4, 9:16 and
    // 9:21 (only while no finger is down: a resize lifts every finger).
    void look(const std::string& name, bool allShapes = false) {
        drawn(4);
        EXPECT_TRUE(driver->expectNoVisibleText("UD-")) << name;
        char file[80];
        std::snprintf(file, sizeof file, "%s_%02d_%s", shotPrefix.c_str(), ++shots_, name.c_str());
        if (!allShapes || !everyShape) {
            EXPECT_TRUE(driver->screenshot(file));
            return;
        }
        lookOnEveryShape(*host, *driver, file);
    }
    bool shows(const std::string& path) {
        GameObject* o = engine->find(path);
        return o && o->activeInHierarchy();
    }
    glm::vec2 centreOf(const std::string& path) {
        GameObject* o = engine->find(path);
        auto* e = o ? o->getComponent<UiElement>() : nullptr;
        return e ? e->screenCentre() : glm::vec2(0.0f);
    }

    // The pointer whose drag reading is the ground point, found through the drag's own reading.
    glm::vec2 onPitch(glm::vec3 ground) {
        const auto& drag = *engine->findObjectOfType<DragBallDirtection>();
        return pointerOnGround(drag, ground, onKickScreen(*engine, ground), kMapStep);
    }

    static glm::vec2 bigBallOnScreen(const BigBall& big) {
        return big.cam.get()->localToScreen(glm::vec2(big.transform().localPosition()));
    }

    // The kick scene of the level is up, its overlay gone, and the ball waits for the drag.
    bool readyAt(int level) {
        const auto* drag = engine->findObjectOfType<DragBallDirtection>();
        return engine->activeScene() == "KickScene" && !StageLoading::instance() &&
               GameSession::level() == level && GameSession::instance && InitScene::instance &&
               InitScene::instance->enableCam() && drag && drag->isActiveAndEnabled() &&
               GameSession::instance->isFirstBallReady && !GameSession::instance->shooted;
    }
    // The attempt is won and the next level (or the closing screen) follows.
    void expectWon(int level, const std::string& name) {
        ASSERT_TRUE(framesUntil(
            [] { return GameSession::instance && GameSession::instance->isWin(); }, kAttemptFrames))
            << "level " << level << " was not won by following its hints";
        drawn(30);
        look(name);
    }

    // The enlarged ball's overlay is open; the tap lands on the point, once it is on the ball.
    void tapBigBall(const std::function<glm::vec2()>& where, const std::string& name,
                    bool allShapes = false) {
        ASSERT_TRUE(driver->waitFor("KickUI/TouchBallPanel/ball/sprite", 3.0f));
        look(name, allShapes);
        ASSERT_TRUE(driver->tapAt(where(), Pointer::Touch));
    }

    // A level with the hand and the mark: the player watches one demonstration, drags as the
    // hand did and taps the mark.
    void playShown(int level) {
        ASSERT_TRUE(framesUntil([&] { return readyAt(level); }, kSceneFrames)) << level;
        auto* lesson = engine->findObjectOfType<DragBallTuto>();
        ASSERT_NE(lesson, nullptr) << "level " << level << " shows the hand";
        // Mid-demonstration: the hand pressed and on its way down, the arrow drawn.
        ASSERT_TRUE(framesUntil(
            [this] {
                const auto* d = engine->findObjectOfType<DragBallDirtection>();
                return d && d->isDragingBall() && !d->isRealDrag();
            },
            kSceneFrames));
        drawn(30);
        look("level" + std::to_string(level) + "_hand", true);
        ASSERT_NO_FATAL_FAILURE(expectArrowInSight(level, *lesson));
        const auto drag = *DragBallTuto::dragOf(level);
        const glm::vec3 press = lesson->pressPoint();
        const glm::vec2 from = onPitch(press);
        const glm::vec2 to = onPitch(press + drag.direction * drag.length);
        driver->hold(from, to, kDragFrames, Pointer::Touch);
        EXPECT_EQ(engine->findObjectOfType<DragBallTuto>(), nullptr) << "the hand goes";
        look("level" + std::to_string(level) + "_drag");
        driver->letGo(to, Pointer::Touch);
        ASSERT_TRUE(driver->waitFor("KickUI/TouchBallPanel/clickBallTuto/sprite", 2.0f));
        tapBigBall([this] { return centreOf("KickUI/TouchBallPanel/clickBallTuto/sprite"); },
                   "level" + std::to_string(level) + "_mark", true);
        EXPECT_FALSE(shows("KickUI/TouchBallPanel/clickBallTuto/sprite")) << "the mark goes";
        expectWon(level, "level" + std::to_string(level) + "_goal");
    }

    // Once the hand has drawn the whole drag, its arrow, from the ball to the head, lies clear
    // of the card of the enlarged ball, above or below it, so the player sees which way the
    // hand kicks: on every shape, or with everyShape off on the window's own.
    void expectArrowInSight(int level, const DragBallTuto& lesson) {
        const auto drag = *DragBallTuto::dragOf(level);
        const glm::vec3 end = lesson.pressPoint() + drag.direction * drag.length;
        // The hand's last frame of dragging lies a frame's travel short of the end.
        const float nearEnd = drag.length * kDragEndShare;
        ASSERT_TRUE(framesUntil([&] { return glm::distance(lesson.fingerPos(), end) < nearEnd; },
                                static_cast<int>(60 * DragBallTuto::kRepeat)));
        const auto* display = engine->findObjectOfType<DragBallDirtection>();
        const LineRender* head = display->arrow.get();
        ASSERT_TRUE(head && head->shown() && display->lineRender()) << "level " << level;
        const UiElement* card =
            engine->find("KickUI/touchBallTuto/Panel")->getComponent<UiElement>();
        const auto expectClearOfCard = [&](const char* shape) {
            const float cardTop = card->screenCentre().y + card->size().y * 0.5f;
            const float cardBottom = card->screenCentre().y - card->size().y * 0.5f;
            const float tip = onKickScreen(*engine, head->to()).y;  // y up
            const float foot = onKickScreen(*engine, display->lineRender()->from()).y;
            EXPECT_TRUE(tip < cardBottom - kArrowClearance || foot > cardTop + kArrowClearance)
                << "level " << level << " at " << shape << ": arrow " << foot << " to " << tip
                << ", card " << cardBottom << " to " << cardTop;
            look("level" + std::to_string(level) + "_arrow_" + shape);
        };
        if (!everyShape) {
            expectClearOfCard("window");
            return;
        }
        for (const WindowShape& shape : kWindowShapes) {
            resizeWindow(*host, *driver, shape.size);
            expectClearOfCard(shape.name);
        }
        resizeWindow(*host, *driver, kPhoneShape);
    }

    // Level 4: the ball comes in; once at the player's feet he drags and taps it as it rolls.
    void playIncoming() {
        ASSERT_TRUE(framesUntil([&] { return readyAt(4); }, kSceneFrames));
        ASSERT_TRUE(shows("KickUI/dragTuto/Text4"));
        look("level4_text", true);
        const glm::vec3 ball = InitScene::instance->ball->transform().position();
        const glm::vec3 press = ball - kLevel4Aim * 1.5f;
        const glm::vec2 from = onPitch(press);
        const glm::vec2 to = onPitch(press - kLevel4Aim * (kLevel4Power * 7.0f));
        driver->drag(from, to, kDragFrames, Pointer::Touch);
        EXPECT_FALSE(shows("KickUI/dragTuto")) << "the text goes with the drag";
        // The enlarged ball rolls in from a side: it is met once it is well inside the view.
        ASSERT_TRUE(driver->waitFor("KickUI/TouchBallPanel/ball/sprite", 3.0f));
        const float width = static_cast<float>(engine->input().screenWidth());
        ASSERT_TRUE(framesUntil(
            [&] {
                const BigBall* big = engine->findObjectOfType<BigBall>();
                const float x = big ? bigBallOnScreen(*big).x : 0.0f;
                return big && big->moving() && x > width * 0.3f && x < width * 0.7f;
            },
            200));
        tapBigBall([this] { return bigBallOnScreen(*engine->findObjectOfType<BigBall>()); },
                   "level4_ball");
        expectWon(4, "level4_goal");
    }

    // Level 5: the dribble lesson over the first slider, then each slider let go in its zone.
    void playDribble() {
        ASSERT_TRUE(driver->waitFor("DribbleTutoView/Panel/btns/closeBtn", 20.0f));
        ASSERT_TRUE(driver->waitForFullScale("DribbleTutoView/Panel"));
        EXPECT_FALSE(shows("DribbleTutoView/Panel/btns/skipButton"));
        look("level5_lesson", true);
        tap("DribbleTutoView/Panel/btns/closeBtn");
        const glm::vec2 finger{engine->input().screenWidth() * 0.5f,
                               engine->input().screenHeight() * 0.3f};
        for (int slider = 0; slider < 6; ++slider) {
            DSlider* bar = nullptr;
            if (!framesUntil(
                    [&] {
                        bar = engine->findObjectOfType<DSlider>();
                        return (bar && !bar->_inTuto && !bar->finished && bar->started()) ||
                               GameSession::instance->isWin() || GameSession::instance->isLose();
                    },
                    kAttemptFrames))
                break;
            if (!bar || GameSession::instance->isWin() || GameSession::instance->isLose()) break;
            driver->frames(10);  // past its first moments, when no finger counts
            driver->hold(finger, finger, 1, Pointer::Touch);
            ASSERT_TRUE(framesUntil([&] { return bar->isSucess(bar->barValue()); }, 600));
            if (slider == 0) look("level5_slider");
            driver->letGo(finger, Pointer::Touch);
        }
        expectWon(5, "level5_won");
    }

    // The five levels from the picture lesson on, each played by doing what its hints show,
    // and the closing screen's button, which leads into the creation of the career.
    void playLessons() {
        ASSERT_TRUE(driver->waitFor("TutoImageView/Panel/closeBtn", 20.0f));
        look("level1_picture", true);
        EXPECT_EQ(engine->clock().timeScale, 0.0f) << "the picture lesson stops the clock";
        tap("TutoImageView/Panel/closeBtn");
        EXPECT_EQ(engine->clock().timeScale, 1.0f);
        ASSERT_TRUE(driver->waitFor("KickUI/dragTuto/Text1", 1.0f)) << "the drag's text follows";
        for (int level = 1; level <= 3; ++level) ASSERT_NO_FATAL_FAILURE(playShown(level));
        ASSERT_NO_FATAL_FAILURE(playIncoming());
        ASSERT_NO_FATAL_FAILURE(playDribble());
        ASSERT_TRUE(driver->waitFor("TutoFinishedView/Panel/okBtn", 10.0f));
        ASSERT_TRUE(driver->waitForFullScale("TutoFinishedView/Panel"));
        look("finished", true);
        tap("TutoFinishedView/Panel/okBtn");
    }

    bool everyShape = true;  // the hints are looked at on every window shape too
};

}  // namespace brv::test
