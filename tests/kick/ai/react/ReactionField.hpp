#pragma once
// The keeper's field with figures of both sides added at will, each holding a still state until
// a test hands it a reaction; steps the scene and checks that every figure stays a number, on
// (or above) the ground.

#include <string>
#include <vector>

#include "../keeper/KeeperField.hpp"
#include "kick/ai/BaseAI.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv::test {

// A state that does nothing: the figure before its reaction.
class HoldStill : public BaseAI {};

struct ReactionField : KeeperField {
    std::vector<GameObject*> figures;

    ReactionField() { f.session->shooted = true; }

    GameObject* figure(glm::vec3 at, bool isFriend, glm::vec3 facing = {0, 0, -1}) {
        GameObject* p = KickFigure::player(
            {"p" + std::to_string(figures.size()), isFriend, false, unsigned(figures.size() + 2)});
        p->transform().setPosition(at);
        p->transform().setRotation(Transform::lookRotation(facing));
        p->addComponent<HoldStill>();
        figures.push_back(p);
        return p;
    }

    static BaseAI* stateOf(const GameObject* g) { return g->getComponent<BaseAI>(); }
    template <class T>
    static T* as(const GameObject* g) {
        return dynamic_cast<T*>(stateOf(g));
    }
    static std::string ani(const GameObject* g) {
        const auto* body = g->getComponent<BasePlayer>();
        if (body && body->ani()) return body->ani()->currentAniName();
        const auto* k = g->getComponent<APlayer>();
        return k && k->ani() ? k->ani()->currentAniName() : "";
    }

    // Steps the scene; every figure stays finite and out of the ground.
    void play(float seconds) {
        for (int i = 0; i < int(seconds * 60.0f); ++i) {
            f.engine.step();
            note();
            for (const GameObject* g : figures) sound(g, i);
            sound(keeper, i);
        }
    }
    static void sound(const GameObject* g, int frame) {
        const glm::vec3 p = g->transform().position();
        ASSERT_TRUE(finite(p)) << g->name() << " frame " << frame;
        ASSERT_GT(p.y, -0.1f) << g->name() << " sank, frame " << frame;
    }
    static float speed(const GameObject* g) {
        return glm::length(g->getComponent<Rigidbody>()->velocity());
    }
};

}  // namespace brv::test
