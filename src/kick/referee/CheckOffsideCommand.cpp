/*
 * Compares the ball and the teammates along z with the defender who stands farthest up that axis,
 * and refills the session's offside list from the result. The ball has to be given through excute
 * first; without one the list is only emptied.
 */
#include "kick/referee/CheckOffsideCommand.hpp"

#include <algorithm>

#include "base/log/Log.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

void CheckOffsideCommand::excute(GameObject* ballObject) { ball = ballObject; }

float CheckOffsideCommand::getEnemeyMinZ(const GameSession& session) {
    // Starts far below zero so that defenders at negative z still raise it.
    float line = -kNoDefender;
    bool any = false;
    for (const auto& enemey : session.enemeys)
        if (const GameObject* e = enemey.get()) {
            line = std::max(line, e->transform().position().z);
            any = true;
        }
    return any ? line : kNoDefender;
}

void CheckOffsideCommand::checkOffside(GameSession& session) const {
    session.offsidePlayers.clear();
    const GameObject* b = ball.get();
    if (!b) return;
    const float line = getEnemeyMinZ(session);
    // With no defenders the line is 99999, so the ball lies behind it but no teammate gets beyond
    // it.
    if (b->transform().position().z >= line) return;
    const GameObject* holder = session.HoldingBallTeamMate().get();
    for (const auto& mate : session.teamMates) {
        const GameObject* m = mate.get();
        if (!m || m == holder) continue;
        // With the line at 20.0, a teammate at 20.1 is onside and one at 20.3 is listed.
        if (m->transform().position().z - line > kBeyondLine) {
            session.offsidePlayers.push_back(mate);
            log::info("some player offside");
        }
    }
}

}  // namespace brv
