#pragma once
// The offside test, switched off: the shot calls excute at every release of the ball and it does
// nothing, so GameSession::offsidePlayers stays empty. checkOffside is the test it would run:
// every teammate but the holder who stands more than 0.2 m beyond the last defender while the
// ball is behind that line.

#include "engine/core/GameObject.hpp"

namespace brv {

class GameSession;

class CheckOffsideCommand {
public:
    static constexpr float kNoDefender = 99999.0f;  // the line when there are no defenders
    static constexpr float kBeyondLine = 0.2f;      // m

    Handle<GameObject> ball;

    void excute(GameObject* ballObject);
    // Refills the session's offside list from the figures' positions now.
    void checkOffside(GameSession& session) const;
    // The defenders' line: the greatest z among them.
    static float getEnemeyMinZ(const GameSession& session);
};

}  // namespace brv
