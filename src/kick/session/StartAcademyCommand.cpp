/*
 * Starts an academy run: it resets the session and the run counters, stamps and saves the daily
 * kick where that applies, and loads the scene in the background behind the overlay.
 */
#include "kick/session/StartAcademyCommand.hpp"

#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "economy/coinkick/CoinKickCooldown.hpp"
#include "kick/level/AcademyLevelManager.hpp"
#include "kick/session/KickSceneEntry.hpp"

namespace brv {

namespace {
constexpr float kLoadDelay = 0.2f;

void stampDailyKick() {
    // Free practice must not use up the day's coin kick, so the career's time stays untouched.
    if (LeagueSession::instance().isPracticeForCoinKick) return;
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return;
    career->lastTrainTime = CoinKickCooldown::serverNow();
    CookieForLeague::saveCurrentLeague(true);
}
}  // namespace

void StartAcademyCommand::excute() {
    KickSceneEntry::beginRun(GameMode::ACADEMY, 1);
    GameSession::goalNum = 0;
    GameSession::shownArcadeNewRecord = false;
    GameSession::showBezier = false;
    GameSession::shownBullEye = false;
    GameSession::haveBullEye = false;
    GameSession::hitBullEyeNum = 0;
    GameSession::retryTime = 0;
    AcademyLevelManager::reset();
    stampDailyKick();
    KickSceneEntry::loadBehindOverlay(kLoadDelay, true);
    // Lets a later challenge start load directly, without the overlay.
    GameSession::kickSceneLoadedBefore = true;
}

}  // namespace brv
