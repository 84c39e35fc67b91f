/*
 * Decides at start whether the hint is due, marks it as seen and shows it; after that the
 * pointer's drift decides when it goes.
 */
#include "kick/tutorial/WindTuto.hpp"

#include "engine/core/Engine.hpp"
#include "engine/services/Settings.hpp"
#include "kick/camera/ACam.hpp"
#include "kick/level/LevelData.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/tutorial/TutoLevel.hpp"

namespace brv {

bool WindTuto::wanted() const {
    const LevelData* level = ACam::levelData();
    return GameSession::mode == GameMode::ACADEMY && level && !level->isDribble() &&
           level->wind > 0.0f && !engine().settings().hasKey(key);
}

void WindTuto::start() {
    if (!wanted()) {
        TutoLevel::removeHint(*this);
        return;
    }
    // This must follow wanted(), which tests the same key; stored earlier, it would make the hint
    // remove itself at its first showing.
    engine().settings().setInt(key, 1);
    TutoLevel::showText(gameObject(), "text", "windTuto");
}

void WindTuto::update() {
    if (_drift.movedFar(engine().input(), kDragPixels)) TutoLevel::removeHint(*this);
}

}  // namespace brv
