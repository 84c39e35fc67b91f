// A teammate's run dragged with the finger in the whole kick scene: the press on his marker
// does not start the kick drag, the run waits for the shot, and once the ball is struck he
// runs to the point.

#include <gtest/gtest.h>

#include "KickInputScene.hpp"
#include "TeammateLevel.hpp"
#include "kick/ai/friend/FriendRunDestinationAI.hpp"
#include "kick/effects/LineRender.hpp"
#include "kick/input/DragPlayerDestination.hpp"

namespace brv::test {
namespace {

// Scene for one level plus the drag marker of the second teammate in the session. Two frames run
// after the marker is created, before a test reads or drags it.
struct RunDrag : KickInputScene {
    GameObject* mate = nullptr;
    DragPlayerDestination* marker = nullptr;

    explicit RunDrag(int level) : KickInputScene(level) {
        mate = session().teamMates.at(1).get();
        marker = DragPlayerDestination::create(*mate);
        engine.runFrames(2);
    }
    glm::vec2 onScreen(glm::vec3 world) const {
        Camera* cam = InitScene::instance->enableCam()->camera();
        return glm::vec2(cam->worldToScreenPoint(world));
    }
    // Returns the state that is really in force: one already replaced or being destroyed can still
    // be listed among the components and is skipped. Null means he is not in that state.
    template <class T>
    T* live() const {
        for (T* s : mate->getComponents<T>())
            if (!s->replaced() && !s->destroying()) return s;
        return nullptr;
    }
};

TEST(RunDestinationDrag, ADraggedRunIsRunOnceTheShotIsTaken) {
    const int level = levelWithTeammate();
    ASSERT_GT(level, 0) << "no challenge level with a teammate";
    RunDrag s(level);
    ASSERT_TRUE(s.marker->visible());
    const glm::vec3 from = s.mate->transform().position();
    // The run goes outward, away from the centre line, and 5 m in z. From x = -3 it ends at x =
    // -7, about 6.4 m away, well past the 1 m that the next test finds too short.
    const glm::vec3 wanted = from + glm::vec3(from.x < 0.0f ? -4.0f : 4.0f, 0.0f, 5.0f);
    s.drag(s.onScreen(from), s.onScreen(wanted));
    EXPECT_TRUE(s.marker->haveTargetPos);
    EXPECT_FALSE(s.session().powerAndDirSelected) << "the press on the marker moved the ball";
    const glm::vec3 dest = s.marker->_endPos;
    EXPECT_LT(glm::distance(glm::vec3(dest.x, 0.0f, dest.z), glm::vec3(wanted.x, 0.0f, wanted.z)),
              0.6f);

    s.engine.runFrames(30);
    // Half a second of play with no kick must not start the run, even though its end point is
    // already chosen.
    EXPECT_FALSE(s.live<FriendRunDestinationAI>()) << "the run waits for the shot";
    s.dragBack();
    s.engine.runFrames(30);
    ASSERT_NE(s.panel(), nullptr);
    s.tapAt(s.onBigBall({0.0f, 0.0f}));
    ASSERT_TRUE(s.runUntilStruck());
    FriendRunDestinationAI* run = nullptr;
    // The run need not begin on the very frame of the strike, so up to 60 frames are polled.
    // Stopping at the first one found leaves most of the way still to be measured below.
    for (int i = 0; i < 60 && !run; ++i) {
        s.engine.step();
        run = s.live<FriendRunDestinationAI>();
    }
    ASSERT_TRUE(run) << "he never set off";
    EXPECT_EQ(run->endPos, dest);
    EXPECT_FALSE(s.marker->visible()) << "the marker hides once the shot is taken";
    const float before = glm::distance(s.mate->transform().position(), dest);
    s.engine.runFrames(40);
    EXPECT_LT(glm::distance(s.mate->transform().position(), dest), before - 1.0f)
        << "he runs toward the point";
}

TEST(RunDestinationDrag, AShortDragChoosesNothingAndTheNearerMarkerIsGrabbed) {
    const int level = levelWithTeammate();
    ASSERT_GT(level, 0);
    RunDrag s(level);
    const glm::vec3 at = s.mate->transform().position();
    s.drag(s.onScreen(at), s.onScreen(at + glm::vec3(0.0f, 0.0f, 1.0f)));
    EXPECT_FALSE(s.marker->haveTargetPos) << "1 m is too short";
    EXPECT_FALSE(s.marker->line()->shown());
    // A second marker 2 m away: a press nearer it grabs it, not the first.
    GameObject* other = s.engine.createObject("other");
    other->transform().setPosition(at + glm::vec3(2.0f, 0.0f, 0.0f));
    auto* second = DragPlayerDestination::create(*other);
    s.engine.runFrames(2);
    // The press is 1.6 m from the first marker and 0.4 m from the second, so picking by order of
    // creation would grab the wrong one.
    s.input().pointerDown(0, s.onScreen(at + glm::vec3(1.6f, 0.0f, 0.0f)));
    s.engine.step();
    EXPECT_EQ(DragPlayerDestination::draingTarget, second);
    s.input().pointerUp(0, s.onScreen(at));
    s.engine.step();
    EXPECT_EQ(DragPlayerDestination::draingTarget, nullptr);
}

}  // namespace
}  // namespace brv::test
