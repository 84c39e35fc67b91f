/*
 * Keeps two lifetimes of kick state apart. Static members outlive a scene load and return to their
 * defaults through the registered reset, while each new component claims the instance pointer in
 * awake and gives it up in onDestroy. During a replay the newcomer destroys itself instead, and a
 * session saved by keepForReplay stays the instance.
 */
#include "kick/session/GameSession.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.hpp"
#include "engine/core/GlobalState.hpp"

namespace brv {

namespace {
const bool registered = GlobalState::add("GameSession", [] {
    GameSession::kickSceneLoadedBefore = false;
    GameSession::instance = nullptr;
    GameSession::mode = GameMode::CHALLANGE;
    GameSession::challengeResult.clear();
    GameSession::goalNum = 0;
    GameSession::isReplay = false;
    GameSession::canUseForceLevel = true;
    GameSession::shownArcadeNewRecord = false;
    GameSession::showBezier = false;
    GameSession::hitBullEyeNum = 0;
    GameSession::retryTime = 0;
    GameSession::keeperCloth = 0;
    GameSession::shownBullEye = false;
    GameSession::haveBullEye = false;
    GameSession::keptForReplay = false;
    GameSession::resetLife();
    GameSession::setLevel(0);
});
}  // namespace

void GameSession::setLife(int value) {
    _life = std::clamp(value, 0, kMaxLife);
    const auto listeners = onLifeChangeHander;
    for (const auto& listener : listeners)
        if (listener) listener();
}

float GameSession::now() const { return static_cast<float>(engine().clock().time); }

void GameSession::setIsWin(bool value) {
    _isWin = value;
    // Zero means not stamped yet. Setting false leaves the stamp, so a win at 12.5 s that is
    // withdrawn and set again at 14 s still reads 12.5.
    if (value && winTime == 0.0f) winTime = now();
}

void GameSession::setIsLose(bool value) {
    _isLose = value;
    if (value && loseTime == 0.0f) loseTime = now();
}

void GameSession::reset() {
    hitPlayer = hitKeeper = dontCatchBall = hitBullEye = applause = false;
    enemeyTacledBall = hitModel = isPlayingAni = slideTacled = middleSlideTacled = false;
    flyTacled = hitDoor = shooted = touchedBigBall = shooting = superPower = false;
    powerPercent = 0.0f;
    offsidePlayers.clear();
}

void GameSession::keepForReplay() {
    if (!instance) return;
    // Without this the scene load would destroy the session, and the replay would have no attempt
    // to continue.
    instance->gameObject().dontDestroyOnLoad();
    keptForReplay = true;
}

void GameSession::awake() {
    // The kept flag is consumed in this branch, so it covers one replay only.
    if (isReplay) {
        // The kept session of the replayed attempt stays the instance. Any other session
        // left from an earlier instant replay is not this replay's: without one, closing the
        // replay leads back to the career scene rather than into that attempt's result.
        if (!std::exchange(keptForReplay, false) && instance) {
            engine().destroy(&instance->gameObject());
            instance = nullptr;
        }
        engine().destroy(&gameObject());
        return;
    }
    keptForReplay = false;
    if (instance && instance != this) engine().destroy(&instance->gameObject());
    instance = this;
    // Mode commands switch canUseForceLevel off through beginRun, so the level they chose is not
    // replaced here.
    if (forceLevel >= 0 && canUseForceLevel) _level = forceLevel;
}

void GameSession::onDestroy() {
    // A replaced session may be destroyed after its successor took the pointer; the comparison
    // keeps it from clearing the successor's claim.
    if (instance == this) instance = nullptr;
}

}  // namespace brv
