#include "kick/session/GameSession.hpp"

#include <algorithm>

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

void GameSession::awake() {
    if (isReplay) {
        // The kept session of the replayed attempt stays the instance.
        engine().destroy(&gameObject());
        return;
    }
    if (instance && instance != this) engine().destroy(&instance->gameObject());
    instance = this;
    if (forceLevel >= 0 && canUseForceLevel) _level = forceLevel;
}

void GameSession::onDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace brv
