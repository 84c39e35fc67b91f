// The plain drag and the timing bar, which scenes may use in place of the full drag and the
// enlarged ball.
#include <gtest/gtest.h>

#include <cmath>

#include "KickInputScene.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/effects/LineRender.hpp"
#include "kick/input/DragBallDirtection1.hpp"
#include "kick/input/TouchBallSilder.hpp"

namespace brv::test {
namespace {

// A kick scene whose full drag is switched off and a plain drag put in its place, with an
// inactive object for it to switch on as its contact step.
struct PlainDragScene : KickInputScene {
    DragBallDirtection1* plain = nullptr;
    GameObject* panelObject = nullptr;

    PlainDragScene() {
        dragInput->setEnabled(false);
        GameObject* object = GameObject::create("PlainDrag");
        object->transform().setPosition(ball->transform().position());
        plain = object->addComponent<DragBallDirtection1>();
        plain->ball = ball;
        panelObject = GameObject::create("PlainPanel");
        panelObject->setActive(false);
        plain->touchBallPanel = panelObject;
        engine.runFrames(2);
    }
};

TEST(PlainDrag, ARingShowsUntilADragCommitsDirectionAndPower) {
    PlainDragScene s;
    GameObject* ring = s.plain->ring();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->activeSelf());
    EXPECT_NEAR(ring->transform().position().y, 0.1f, 1e-4f);
    EXPECT_NEAR(ring->transform().localScale().x, 2.0f * s.plain->startDragDis, 1e-4f);

    s.dragBack(260.0f);
    EXPECT_TRUE(s.session().powerAndDirSelected);
    EXPECT_NEAR(s.session().shootDir.z, 1.0f, 1e-3f) << "dragged back, kicked toward the goal";
    EXPECT_GT(s.session().powerPercent, 0.3f);
    EXPECT_LE(s.session().powerPercent, 1.0f) << "no super power in the plain drag";
    EXPECT_TRUE(s.panelObject->activeSelf()) << "the contact step is switched on";
    EXPECT_FALSE(ring->activeSelf());
    EXPECT_FALSE(s.plain->line()->shown());
    EXPECT_FALSE(s.session().shooted) << "only the contact step shoots";
}

TEST(PlainDrag, ATapWithoutLengthOrALostFocusCommitsNothing) {
    PlainDragScene s;
    const glm::vec2 at = s.ballOnScreen();
    s.tapAt(at);
    EXPECT_FALSE(s.session().powerAndDirSelected);

    s.input().pointerDown(0, at);
    s.engine.step();
    s.input().pointerMove(0, at - glm::vec2(0.0f, 200.0f));
    s.engine.step();
    EXPECT_TRUE(s.plain->line()->shown());
    s.input().cancelPointers();
    s.engine.step();
    EXPECT_FALSE(s.session().powerAndDirSelected);
    EXPECT_FALSE(s.panelObject->activeSelf());
    EXPECT_TRUE(s.plain->ring()->activeSelf()) << "the attempt can still be dragged";
}

TEST(TouchBallSilder, ItSweepsBackAndForthAndAStopInTheMiddleIsGood) {
    struct Case {
        float seconds;
        float value;
        bool good;
    };
    // spd 1: up over the first second, down over the second; good zone 0.25..0.75.
    const Case cases[] = {{0.1f, 0.1f, false}, {0.5f, 0.5f, true},  {0.8f, 0.8f, false},
                          {1.3f, 0.7f, true},  {1.9f, 0.1f, false}, {2.6f, 0.6f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        Engine engine;
        auto* bar = GameObject::create("bar")->addComponent<TouchBallSilder>();
        engine.runFrames(static_cast<int>(std::lround(c.seconds * Clock::kLogicFrameRate)));
        EXPECT_NEAR(bar->value(), c.value, 0.03f);
        EXPECT_EQ(bar->checkSuccess(), c.good);
        const float stopped = bar->value();
        engine.runFrames(10);
        EXPECT_EQ(bar->value(), stopped) << "a checked bar stays where it stopped";
    }
}

}  // namespace
}  // namespace brv::test
