/*
 * Resets the run for one league attempt, then loads the kick scene at once or, after a short delay
 * behind the overlay, without the background load.
 */
#include "kick/session/StartLeagueKickCommand.hpp"

#include "kick/level/AcademyLevelManager.hpp"
#include "kick/session/KickSceneEntry.hpp"

namespace brv {

namespace {
constexpr float kLoadDelay = 0.08f;
}  // namespace

void StartLeagueKickCommand::excute(bool now) {
    KickSceneEntry::beginRun(GameMode::LEAGUE, 1);
    GameSession::goalNum = 0;
    GameSession::shownArcadeNewRecord = true;  // league attempts never show the arcade record
    GameSession::showBezier = false;
    GameSession::hitBullEyeNum = 0;
    GameSession::retryTime = 0;
    AcademyLevelManager::reset();
    if (now)
        KickSceneEntry::loadNow();
    else
        KickSceneEntry::loadBehindOverlay(kLoadDelay, false);
    // Set on both paths, so a later challenge start loads directly.
    GameSession::kickSceneLoadedBefore = true;
}

}  // namespace brv
