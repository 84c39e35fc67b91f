#pragma once
// The pitch, the ball and a real keeper in his goal, without a window: shots are thrown by
// giving the ball a velocity that meets a target point under the ball's gravity, and the
// keeper's states are followed frame by frame.

#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "../../ball/KickField.hpp"
#include "../StateTrail.hpp"
#include "engine/render/NullRender.hpp"
#include "engine/services/Resources.hpp"
#include "kick/ai/BaseAI.hpp"
#include "kick/ai/keeper/KeeperAI.hpp"
#include "kick/figure/BaseKeeper.hpp"
#include "kick/figure/KickFigure.hpp"
#include "kick/setup/FirstState.hpp"
#include "support/AssetsDir.hpp"

namespace brv::test {

struct KeeperField : StateTrail {
    static constexpr float kLineOff = 1.3f;  // the keeper stands this far in front of his line

    // Before the ball, so that the scene's objects are found in the usual order.
    struct Assets {
        Assets() { Resources::install(std::make_unique<FolderResources>(test::assetsDir())); }
    } assets;
    KickField f;
    GameObject* keeper = nullptr;

    explicit KeeperField(glm::vec3 at = {0, 0, 50.5f - kLineOff},
                         FirstStateKind first = FirstStateKind::KeeperAI) {
        keeper = KickFigure::keeper({"keeper", false, true, 7});
        keeper->transform().setPosition(at);
        keeper->transform().setRotation(Transform::lookRotation({0, 0, -1}));
        keeper->addComponent<FirstState>(first);
        f.session->playerControlTime = 1;
        f.engine.runFrames(3);
        note();
    }

    BaseAI* state() const { return keeper->getComponent<BaseAI>(); }
    template <class T>
    T* stateAs() const {
        return dynamic_cast<T*>(state());
    }
    BaseKeeper* body() const { return keeper->getComponent<BaseKeeper>(); }
    Rigidbody* rig() const { return keeper->getComponent<Rigidbody>(); }
    glm::vec3 at() const { return keeper->transform().position(); }

    void note() { noteState(state()); }

    // The ball leaves from `from` and meets `target` after `seconds`, as the user's shot.
    void shoot(glm::vec3 from, glm::vec3 target, float seconds) {
        f.place(from);
        f.engine.step();
        launchBall(f, target, seconds);
    }

    // Steps frames while the keeper's states are noted and every position stays a number.
    bool run(float seconds, const std::function<bool()>& until = {}) {
        for (int i = 0; i < int(seconds * 60.0f); ++i) {
            f.engine.step();
            note();
            EXPECT_TRUE(finite(at()) && finite(f.pos())) << "frame " << i;
            if (until && until()) return true;
        }
        return false;
    }
};

}  // namespace brv::test
