#include <gtest/gtest.h>

#include "../ball/KickField.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "kick/ai/BaseAI.hpp"
#include "kick/figure/BaseKeeper.hpp"
#include "kick/figure/KickFigure.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv::test {
namespace {

// A state that records the ball's touches on its figure.
struct Toucher : BaseAI {
    std::vector<TouchPoint> touches;
    void awake() override {
        BaseAI::awake();
        listenToBall([this](BallTrigger&, TouchPoint p) { touches.push_back(p); });
    }
};

// The ball sent at a figure standing at z = 30; before the user's kick it flies straight.
void sendAt(KickField& f, float height) {
    f.place({0, height, 26});
    f.body->setVelocity({0, 0, 8});
    f.engine.runFrames(40);
}

TEST(FigureBall, TheBallsTouchReachesTheStateWithItsHeightAndMarksTheKeeper) {
    for (auto [height, expected] :
         {std::pair{0.25f, TouchPoint::LOW}, std::pair{1.6f, TouchPoint::HIGH}}) {
        KickField f;
        f.session->playerControlTime = 1;
        GameObject* k = KickFigure::keeper({"keeper", false, true, 3});
        k->transform().setPosition({0, 0, 30});
        auto* state = k->addComponent<Toucher>();
        f.engine.runFrames(2);
        sendAt(f, height);
        ASSERT_FALSE(state->touches.empty()) << height;
        EXPECT_EQ(state->touches.front(), expected);
        EXPECT_TRUE(f.session->hitKeeper);
        EXPECT_EQ(f.session->lastHitBallPlayer.get(), k);
        EXPECT_LT(f.pos().z, 30.0f);  // stopped by the body
    }
}

TEST(FigureBall, WithHisCapsuleOffTheKeepersLowSavePoseStillStopsTheBall) {
    KickField f;
    f.session->playerControlTime = 1;
    GameObject* k = KickFigure::keeper({"keeper", false, true, 3});
    k->transform().setPosition({0, 0, 30});
    f.engine.runFrames(2);
    k->getComponent<BaseKeeper>()->disableAni = true;
    k->getComponent<CapsuleCollider>()->setEnabled(false);
    auto* ani = k->find("body")->getComponent<SimpleAni>();
    ani->playAni("save_low");
    ani->paused = true;
    f.engine.runFrames(2);
    ASSERT_EQ(ani->currentAniName(), "save_low");
    // Aimed at the trunk of the crouching pose, wherever it has settled.
    glm::vec3 trunk = ani->getCurrentAniObj()->find("poseTrunk")->transform().position();
    f.place({trunk.x, trunk.y, 26});
    f.body->setVelocity({0, 0, 8});
    f.engine.runFrames(40);
    EXPECT_TRUE(f.session->hitKeeper);
    EXPECT_LT(f.pos().z, trunk.z);
}

}  // namespace
}  // namespace brv::test
