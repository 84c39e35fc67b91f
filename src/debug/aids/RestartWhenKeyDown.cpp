/*
 * Turns key presses into changes of the shared session and level state. Space and N then load the
 * kick scene, so that state has to be ready before the load; G leaves the entry to
 * StartLeagueKickCommand, and S changes a flag in the running session.
 */
#include "debug/aids/RestartWhenKeyDown.hpp"

#include "base/log/Log.hpp"
#include "base/random/Randomor.hpp"
#include "data/match/MatchSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/input/Input.hpp"
#include "engine/services/PlatformServices.hpp"
#include "kick/level/AcademyLevelManager.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneEntry.hpp"
#include "kick/session/StartLeagueKickCommand.hpp"
#include "match/kick/LevelDataCondition.hpp"

namespace brv {

namespace {

// A new easy career-match chance: a shot or a dribble, even odds, as an extra goal attempt.
void newLeagueChance() {
    // Only the two match flags depend on a match session; the chance is generated without one too.
    if (MatchSession* match = MatchSession::instance()) {
        match->keeperLoseBuffWorked = false;
        match->defenderLoseBuffWorked = false;
    }
    GameSession::shownBullEye = false;
    ++Randomor::startValue;
    LevelDataCondition condition;
    // A draw of 0 gives a normal shot and 1 a dribble.
    condition.kickType = Random::range(0, 2) == 0 ? KickType::NORMAL : KickType::DRIBBLE;
    condition.isEasyShoot = true;
    condition.isGT = true;
    LeagueLevelManager::generate(condition);
}

}  // namespace

void RestartWhenKeyDown::awake() {
    if (!isEditorRun()) setEnabled(false);
}

void RestartWhenKeyDown::update() {
    if (GameSession::mode == GameMode::REPLAY) return;
    const Input& input = engine().input();
    // The checks are independent, so two keys pressed in one frame both act: with N and S the
    // level moves on first, then the flag flips.
    if (input.keyPressed(Key::Space)) restart();
    if (input.keyPressed(Key::N)) nextLevel();
    if (input.keyPressed(Key::S)) flipShooted();
    if (input.keyPressed(Key::G)) retry();
}

void RestartWhenKeyDown::restart() {
    if (GameSession::mode == GameMode::ACADEMY) AcademyLevelManager::reset();
    // Without current league data no new chance is made, but the levels are still reset and the
    // scene reloaded.
    if (GameSession::mode == GameMode::LEAGUE && CookieForLeague::currentLeagueData())
        newLeagueChance();
    LevelManager::instance().reset();
    // Returns to normal speed, in case the attempt was left while time was slowed or stopped.
    engine().setTimeScale(1.0f);
    engine().loadScene(KickSceneEntry::kKickScene);
}

void RestartWhenKeyDown::nextLevel() {
    AcademyLevelManager::reset();
    // Stored before the load: from level 4 the log line and the new scene both find 5.
    GameSession::setLevel(GameSession::level() + 1);
    log::warn("go level: {}", GameSession::level());
    engine().loadScene(KickSceneEntry::kKickScene);
}

void RestartWhenKeyDown::flipShooted() {
    if (GameSession::instance) GameSession::instance->shooted = !GameSession::instance->shooted;
}

void RestartWhenKeyDown::retry() {
    // Outside a career match there is no chance to enter again: the kick scene would open
    // without a level.
    if (!LeagueLevelManager::current()) {
        log::warn("no career-match chance to retry");
        return;
    }
    // Counted after the check above, so a refused retry does not raise the number.
    ++GameSession::retryTime;
    StartLeagueKickCommand().excute(false);
}

}  // namespace brv
