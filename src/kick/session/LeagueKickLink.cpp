/*
 * Turns the match's two hand-over calls into session resets and a league kick.
 */
#include "kick/session/LeagueKickLink.hpp"

#include "kick/level/LeagueLevelManager.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/StartLeagueKickCommand.hpp"

namespace brv {

void LeagueKickLink::initSession() {
    GameSession::retryTime = 0;
    GameSession::shownBullEye = false;
    GameSession::haveBullEye = false;
}

void LeagueKickLink::startAttempt(const LevelDataCondition& condition) {
    // The level is built first, since the command below already sets the scene load going.
    LeagueLevelManager::generate(condition);
    StartLeagueKickCommand().excute(false);
}

}  // namespace brv
