/*
 * Measures the distance once, at the end of the first frame, and then only watches for the kick to
 * be chosen. Both ways of hiding the label switch off its whole object.
 */
#include "kick/effects/DisTxt.hpp"

#include "base/math/Rounding.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiElement.hpp"
#include "kick/camera/ACam.hpp"
#include "kick/scene/KickPitch.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

// The comparison uses the rounded value: 16.5 rounds to 16 and gives no label, while 16.6 gives
// "17m". A ball beyond the line gives a negative number and so no label either.
std::string DisTxt::textFor(float metres) {
    const int d = roundHalfEven(metres);
    return d > kMinShown ? std::to_string(d) + "m" : std::string();
}

void DisTxt::setText(std::string text) {
    _text = std::move(text);
    if (auto* e = gameObject().getComponent<UiElement>()) e->set("text", _text);
}

void DisTxt::start() {
    const LevelData* level = ACam::levelData();
    if (GameSession::isReplay || (level && level->isPassOrDribble())) {
        gameObject().setActive(false);
        return;
    }
    setText("");
    startRoutine(measureAfterFirstFrame());
}

Routine DisTxt::measureAfterFirstFrame() {
    co_await endOfFrame();
    const GameObject* d = door.get();
    const GameObject* b = ball.get();
    // Only the distance along z counts, so a ball far out to the side reads the same as a central
    // one. Without a door object the pitch's goal line stands in.
    const float goalZ = d ? d->transform().position().z : KickPitch::kGoalLineZ;
    if (b) setText(textFor(goalZ - b->transform().position().z));
}

void DisTxt::update() {
    const GameSession* s = GameSession::instance;
    if (s && s->powerAndDirSelected) gameObject().setActive(false);
}

}  // namespace brv
