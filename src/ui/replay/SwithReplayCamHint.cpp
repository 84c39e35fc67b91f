/*
 * Checks a stored key at start and, when it is absent, polls for a first press that writes it.
 */
#include "ui/replay/SwithReplayCamHint.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/services/Settings.hpp"

namespace brv {

void SwithReplayCamHint::start() {
    // Only the key's presence counts, not its value.
    if (engine().settings().hasKey(kKey)) gameObject().setActive(false);
}

void SwithReplayCamHint::update() {
    if (!engine().input().pointerPressed()) return;
    engine().settings().setInt(kKey, 1);
    engine().settings().save();
    gameObject().setActive(false);
}

}  // namespace brv
