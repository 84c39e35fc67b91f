#pragma once
// The pitch, the ball and a real keeper in his goal, without a window: shots are thrown by
// giving the ball a velocity that meets a target point under the ball's gravity, and the
// keeper's states are followed frame by frame.

#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/geometric.hpp>
#include <string>
#include <typeinfo>
#include <vector>

#include "../../ball/KickField.hpp"
#include "engine/render/NullRender.hpp"
#include "engine/services/Resources.hpp"
#include "kick/ai/BaseAI.hpp"
#include "kick/ai/keeper/KeeperAI.hpp"
#include "kick/figure/BaseKeeper.hpp"
#include "kick/figure/KickFigure.hpp"
#include "kick/setup/FirstState.hpp"

namespace brv::test {

struct KeeperField {
    static constexpr float kLineOff = 1.3f;  // the keeper stands this far in front of his line

    // Before the ball, so that the scene's objects are found in the usual order.
    struct Assets {
        Assets() {
            Resources::install(std::make_unique<FolderResources>(std::getenv("BRV_ASSETS")));
        }
    } assets;
    KickField f;
    GameObject* keeper = nullptr;
    std::vector<std::string> seen;  // the keeper's states, in the order they came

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

    static std::string nameOf(const BaseAI* s) {
        if (!s) return "none";
        std::string n = typeid(*s).name();
        size_t i = n.find("Keeper");
        if (i != std::string::npos) n = n.substr(i);
        if (!n.empty() && n.back() == 'E') n.pop_back();  // the end of the mangled name
        return n;
    }
    void note() {
        const std::string n = nameOf(state());
        if (seen.empty() || seen.back() != n) seen.push_back(n);
    }
    bool saw(const std::string& name) const {
        for (const auto& s : seen)
            if (s.rfind(name, 0) == 0) return true;
        return false;
    }

    // The ball leaves from `from` and meets `target` after `seconds`, as the user's shot.
    void shoot(glm::vec3 from, glm::vec3 target, float seconds) {
        f.place(from);
        f.engine.step();
        glm::vec3 v = (target - from) / seconds;
        v.y += 0.5f * Ball::kGravity * seconds;
        f.body->setVelocity(v);
        f.session->shooted = true;
        f.ball->reset();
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
    std::string trail() const {
        std::string s;
        for (const auto& n : seen) s += n + " ";
        return s;
    }
};

}  // namespace brv::test
