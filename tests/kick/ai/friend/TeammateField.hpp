#pragma once
// The ball on the pitch with figures of the user's side around it and the coordinator that
// orders them, the shot in play: the teammates' states tested one check at a time.

#include <glm/geometric.hpp>
#include <vector>

#include "../../ball/KickField.hpp"
#include "kick/ai/friend/FriendPlayerAI.hpp"
#include "kick/ai/status/GameStatus.hpp"
#include "kick/figure/APlayer.hpp"
#include "kick/figure/KickFigure.hpp"
#include "kick/level/LevelData.hpp"

namespace brv::test {

struct TeammateField : KickField {
    GameStatus* status = nullptr;

    TeammateField() {
        status = engine.createObject("status")->addComponent<GameStatus>();
        session->shooted = true;
        engine.runFrames(60);  // past the first second of the ball, when touches do not count
    }
    // A figure of the user's side standing at the point, in the session's list.
    GameObject* mate(glm::vec3 at) {
        GameObject* m =
            KickFigure::player({"mate", true, false, unsigned(session->teamMates.size())});
        m->transform().setPosition(at);
        session->teamMates.emplace_back(m);
        return m;
    }
    // The figure's main state, started, on the given level (none: the session's).
    FriendPlayerAI* mainState(GameObject* m, const LevelData* level = nullptr) {
        auto* s = m->addComponent<FriendPlayerAI>();
        engine.runFrames(2);
        status->sortAndAssign();
        if (level) s->levelData = level;
        return s;
    }
    template <class T>
    static T* live(GameObject* figure) {
        for (T* s : figure->getComponents<T>())
            if (!s->replaced() && !s->destroying()) return s;
        return nullptr;
    }
    // Seconds already spent in the state.
    void aged(FriendPlayerAI* s, float seconds) const {
        s->_startTime = float(engine.clock().time) - seconds;
    }
    static float tallOf(FriendPlayerAI* s) { return s->_playerTall; }
};

}  // namespace brv::test
