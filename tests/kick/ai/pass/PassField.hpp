#pragma once
// A pass level reduced to the ball and figures of the user's side waiting for it, the shot in
// play: the receivers' checks one at a time, and touches handed to them as their zones do.

#include <glm/geometric.hpp>

#include "../../ball/KickField.hpp"
#include "kick/ai/pass/GetPassBallAI.hpp"
#include "kick/figure/KickFigure.hpp"
#include "kick/setup/TargetPlayerFlag.hpp"

namespace brv::test {

struct PassField : KickField {
    static constexpr int kPassLevel = 7;  // the table's first pass level

    PassField() {
        GameSession::mode = GameMode::CHALLANGE;
        GameSession::setLevel(kPassLevel);
        session->shooted = true;
    }
    // A figure of the user's side standing at the point, in the session's list; the target
    // carries the flag.
    GameObject* mate(glm::vec3 at, bool target = false) {
        GameObject* m =
            KickFigure::player({"mate", true, false, unsigned(session->teamMates.size())});
        m->transform().setPosition(at);
        if (target) m->addComponent<TargetPlayerFlag>();
        session->teamMates.emplace_back(m);
        return m;
    }
    // The figure waiting for the pass, started, past its reaction time unless told otherwise.
    GetPassBallAI* receiver(GameObject* m, bool reacted = true) {
        auto* s = m->addComponent<GetPassBallAI>();
        engine.runFrames(1);
        if (reacted) aged(s, s->reactTime);
        return s;
    }
    void aged(GetPassBallAI* s, float seconds) const {
        s->_startTime = float(engine.clock().time) - seconds;
    }
    static BallTrigger& trigger(GameObject* m) {
        return *m->getComponentInChildren<BallTrigger>(true);
    }
    template <class T>
    static T* live(GameObject* figure) {
        for (T* s : figure->getComponents<T>())
            if (!s->replaced() && !s->destroying()) return s;
        return nullptr;
    }
    static glm::vec3 velocityOf(GameObject* m) { return m->getComponent<Rigidbody>()->velocity(); }
};

}  // namespace brv::test
