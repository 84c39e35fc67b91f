/*
 * Watches the session each frame until a win or a loss shows, then picks one clip by game mode and
 * kind of level. canUpdate is the latch: it drops before the clip is played, and later frames
 * return at once.
 */
#include "kick/referee/KickResultSound.hpp"

#include "framework/sound/SoundManager.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

namespace {
bool passOrDribbleLevel() {
    // A level that cannot be found counts as a shot, so a career match then gets the crowd's
    // sounds.
    auto level = LevelManager::instance().getDataByLevel(GameSession::level());
    return level && level->isPassOrDribble();
}

void play(SoundClip SoundManager::*clip, float volScale = 1.0f) {
    // The clip is passed as a member pointer, so it is read only once a manager is known to exist;
    // without one the call is silent.
    if (SoundManager* sounds = SoundManager::instance())
        SoundManager::playSound(sounds->*clip, 0.0f, volScale);
}
}  // namespace

void KickResultSound::start() {
    if (GameSession::isReplay || GameSession::mode == GameMode::REPLAY) setEnabled(false);
}

void KickResultSound::lateUpdate() {
    const GameSession* session = GameSession::instance;
    if (!canUpdate || !session) return;
    if (session->isWin()) {
        canUpdate = false;
        playWin();
    }
    if (session->isLose()) {
        canUpdate = false;
        playLoss();
    }
}

void KickResultSound::playWin() {
    if (GameSession::mode == GameMode::LEAGUE) {
        if (!passOrDribbleLevel()) play(&SoundManager::cheerSound);
        return;
    }
    const GameSession* session = GameSession::instance;
    if (!session->hitBullEye) play(&SoundManager::academyGoalSound);
}

void KickResultSound::playLoss() {
    if (GameSession::mode == GameMode::LEAGUE && !passOrDribbleLevel())
        play(&SoundManager::disappointSound);
    else
        play(&SoundManager::academyLoseSound, kLossVolume);
}

}  // namespace brv
