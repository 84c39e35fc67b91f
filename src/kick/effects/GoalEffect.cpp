/*
 * Waits in lateUpdate() for the condition of its type, then schedules one show and one hide and
 * stops checking. start() prepares the pictures first, because show() takes each one's waiting
 * offset as the start of its entrance. The session and level are read afresh on every check, and
 * without either of them no condition holds.
 */
#include "kick/effects/GoalEffect.hpp"

#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiElement.hpp"
#include "kick/camera/ACam.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

bool GoalEffect::conditionHolds(int type) {
    const GameSession* s = GameSession::instance;
    const LevelData* level = ACam::levelData();
    if (!s || !level) return false;
    switch (type) {
        case 1:
            return s->isWin() && !level->isPassOrDribble();
        case 2:
            return s->isLose() && level->isPassOrDribble();
        case 3:
            return s->isWin() && level->isPass();
        case 4:
            return s->isWin() && level->isDribble();
        default:
            return false;
    }
}

void GoalEffect::start() {
    if (GameSession::mode == GameMode::REPLAY || GameSession::isReplay) {
        gameObject().setActive(false);
        return;
    }
    for (auto& sprite : spriteArr) {
        GameObject* s = sprite.get();
        if (!s) continue;
        if (auto* e = s->getComponent<UiElement>()) {
            e->set("color", glm::vec4(1.0f));
            e->setAlpha(0.0f);
            e->setOffset({0.0f, -kDrop});
        }
        s->setActive(false);
    }
    if (GameObject* p = panel.get()) p->setActive(false);
}

void GoalEffect::lateUpdate() {
    if (!_needUpdate) return;
    const GameSession* s = GameSession::instance;
    // This comes before the condition check so that a won league kick cannot start a banner. A
    // lost league kick still goes on to the check.
    if (GameSession::mode == GameMode::LEAGUE && s && s->isWin()) {
        setEnabled(false);
        return;
    }
    if (!conditionHolds(type)) return;
    delayedCall(this, 0.0f, [this] { show(); });
    delayedCall(this, kShowSeconds, [this] { hide(); });
    // Cleared as soon as the calls are scheduled; otherwise the next frame would schedule them
    // again while the condition still holds.
    _needUpdate = false;
}

void GoalEffect::show() {
    _shown = true;
    if (GameObject* p = panel.get()) p->setActive(true);
    float delay = 0.0f;
    for (auto& sprite : spriteArr) {
        GameObject* s = sprite.get();
        auto* e = s ? s->getComponent<UiElement>() : nullptr;
        if (s) s->setActive(true);
        if (!e) continue;
        // From (0, -6.5) the offset shrinks to zero as t reaches 1. OutBack carries t past 1 for a
        // while, so the picture overshoots (at t = 1.1 it sits at +0.65) and then settles.
        const glm::vec2 from = e->offset();
        tweenFromTo<float>(e, 0.0f, 1.0f, kRiseSeconds,
                           [e, from](float t) {
                               e->setAlpha(t);
                               e->setOffset(from * (1.0f - t));
                           })
            .delay(delay)
            .ease(Ease::OutBack);
        // Only pictures with a UiElement take a turn, so gaps in the list cause no pause: three
        // pictures start at 0, 0.08 and 0.16 s.
        delay += kStagger;
    }
}

void GoalEffect::hide() {
    _shown = false;
    // Only the panel is switched off here; the pictures keep their own active state.
    if (GameObject* p = panel.get()) p->setActive(false);
}

}  // namespace brv
