#pragma once
// The pitch, the ball and one computer defender, without a window: the ball is thrown at him
// by giving it a velocity, and his states are followed frame by frame, with checks that every
// position stays a number and that he never sinks into the ground.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "../../ball/KickField.hpp"
#include "../StateTrail.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/services/Resources.hpp"
#include "kick/ai/BaseAI.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/figure/KickFigure.hpp"
#include "kick/visual/SimpleAni.hpp"
#include "support/AssetsDir.hpp"

namespace brv::test {

struct DefenderField : StateTrail {
    static constexpr float kSunk = -0.1f;  // metres: his feet never go lower

    struct Assets {
        Assets() { Resources::install(std::make_unique<FolderResources>(test::assetsDir())); }
    } assets;
    KickField f;
    GameObject* defender = nullptr;
    float lowest = 0.0f;   // metres, the lowest his feet went
    float fastest = 0.0f;  // m/s, his top speed

    explicit DefenderField(glm::vec3 at = {0, 0, 40}, glm::vec3 facing = {0, 0, -1}) {
        defender = KickFigure::player({"defender", false, false, 5});
        defender->transform().setPosition(at);
        defender->transform().setRotation(Transform::lookRotation(facing));
        f.session->enemeys.push_back(defender);
        f.session->shooted = true;
        f.engine.runFrames(2);
    }

    // Gives him the state and lets it start.
    template <class T>
    T* give(const std::function<void(T&)>& set = {}) {
        if (BaseAI* old = state()) f.engine.destroy(old);
        auto* s = defender->addComponent<T>();
        if (set) set(*s);
        f.engine.step();
        note();
        return s;
    }

    BaseAI* state() const {
        for (auto* c : defender->getComponents<BaseAI>())
            if (!c->replaced()) return c;
        return nullptr;
    }
    template <class T>
    T* stateAs() const {
        return dynamic_cast<T*>(state());
    }
    Rigidbody* rig() const { return defender->getComponent<Rigidbody>(); }
    BasePlayer* body() const { return defender->getComponent<BasePlayer>(); }
    SimpleAni* ani() const { return defender->find("body")->getComponent<SimpleAni>(); }
    glm::vec3 at() const { return defender->transform().position(); }
    float toBall() const {
        glm::vec3 d = f.pos() - at();
        return glm::length(glm::vec3(d.x, 0, d.z));
    }

    void note() { noteState(state()); }

    // The ball leaves from `from` and is at `target` after `seconds`, as a shot in play.
    void throwBall(glm::vec3 from, glm::vec3 target, float seconds) {
        f.place(from);
        launchBall(f, target, seconds);
    }

    // Steps frames while his states are noted; true once `until` holds.
    bool run(float seconds, const std::function<bool()>& until = {}) {
        for (int i = 0; i < int(seconds * 60.0f); ++i) {
            f.engine.step();
            note();
            const glm::vec3 p = at();
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))
                << "frame " << i << " " << trail();
            lowest = std::min(lowest, p.y);
            const glm::vec3 v = rig()->velocity();
            fastest = std::max(fastest, glm::length(glm::vec3(v.x, 0, v.z)));
            if (until && until()) return true;
        }
        return false;
    }
};

}  // namespace brv::test
