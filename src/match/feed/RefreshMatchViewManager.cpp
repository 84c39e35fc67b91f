/*
 * Turns messages on the match object into commentary rows. A handler chooses a category from the
 * event, gets its text through chanceLine or fixtureLine, which share pickLine, and passes it to
 * addRender, which stores the row and announces it. The stored rows also serve pickLine as its
 * memory of the last line. Whether a shoe effect has been shown is kept in the MatchSession, and
 * the handler that shows it sets the flag.
 */
#include "match/feed/RefreshMatchViewManager.hpp"

#include "data/match/MatchSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/MatchLangConfProxy.hpp"
#include "economy/shoes/ShoesBuff.hpp"
#include "engine/core/GameObject.hpp"
#include "match/simulator/MatchSimulator.hpp"

namespace brv {

namespace {
using Lang = MatchLangConfProxy;
// Draws of a line before one equal to the previous row is accepted (a category of one line).
constexpr int kRepeatDraws = 8;

// Empty without a loaded career; the row is then still made, with no name to fill in.
std::string careerPlayerName() {
    const auto& career = CookieForLeague::currentLeagueData();
    return career ? career->myPlayerName : std::string();
}
}  // namespace

// Messages are matched by their text, so each name here must stay letter for letter the one that
// is sent.
void RefreshMatchViewManager::awake() {
    handle("handleAttackEvent", &RefreshMatchViewManager::onAttack);
    handle("handlePreShootEvent", &RefreshMatchViewManager::onPreShoot);
    handle("handleShootEvent", &RefreshMatchViewManager::onShoot);
    handle("handleGoalEvent", &RefreshMatchViewManager::onGoal);
    handle("handlePassResultEvent", &RefreshMatchViewManager::onPassResult);
    handle("handleDribbleResultEvent", &RefreshMatchViewManager::onDribbleResult);
    handle("handleShootResultEvent", &RefreshMatchViewManager::onShootResult);
    handle("handleMatchStartEvent", &RefreshMatchViewManager::onMatchStart);
    handle("hanldeFirstHalfEndEvent", &RefreshMatchViewManager::onFirstHalfEnd);
    handle("hanldeSecondHalfEndEvent", &RefreshMatchViewManager::onSecondHalfEnd);
    handle("handleETStartEvent", &RefreshMatchViewManager::onETStart);
    handle("hanldeETEndEvent", &RefreshMatchViewManager::onETEnd);
}

// May stay null; onSecondHalfEnd, the one user, checks for that.
void RefreshMatchViewManager::start() { _simulator = gameObject().getComponent<MatchSimulator>(); }

// Adapts a handler that takes an event to a message that carries std::any, so that the handlers
// need no checks of their own.
void RefreshMatchViewManager::handle(
    const char* message, void (RefreshMatchViewManager::*handler)(const MatchEventVO&)) {
    onMessage(message, [this, handler](const std::any& arg) {
        // The pointer form of any_cast gives null on another type instead of throwing. The type
        // must match exactly: a message holding a MatchEventVO* without const is dropped without
        // notice. The next line checks both the cast and the event pointer it found.
        const auto* vo = std::any_cast<const MatchEventVO*>(&arg);
        if (vo && *vo) (this->*handler)(**vo);
    });
}

// Both parts are needed: an opponent's chance is never the player's moment, even with
// playerTrigger set.
bool RefreshMatchViewManager::getIsPlayerTrigger(const MatchEventVO& vo) const {
    return vo.attackTeam == vo.myTeam && vo.playerTrigger;
}

// The row holds its own copy of the event, so later changes to vo leave it as it was.
void RefreshMatchViewManager::addRender(const MatchEventVO& vo, const std::string& desc,
                                        bool isGoalEvent, bool isMissEvent, bool isShootEvent,
                                        bool isPreshotEvent, bool isShield, bool isAttackBoost) {
    rows_.push_back({vo, desc, isGoalEvent, isMissEvent, isShootEvent, isPreshotEvent, isShield,
                     isAttackBoost});
    // The reference is good only during the call: the next push_back may move the rows, so a
    // listener that needs the row later must copy it.
    rowAdded.emit(rows_.back());
}

// ---- lines

std::string RefreshMatchViewManager::playerName(const MatchEventVO& vo, bool clampIndex) const {
    return getIsPlayerTrigger(vo) ? careerPlayerName() : attackerName(vo, clampIndex);
}

// With shootPlayerDex at -1, clampIndex true names the first attacker and false gives an empty
// name. An unknown team or an index past the end of the list gives an empty name either way.
std::string RefreshMatchViewManager::attackerName(const MatchEventVO& vo, bool clampIndex) {
    auto team = TeamsConfigProxy::instance().getTeamVOByID(vo.attackTeam);
    int dex = clampIndex && vo.shootPlayerDex < 0 ? 0 : vo.shootPlayerDex;
    if (!team || dex < 0 || dex >= static_cast<int>(team->attackPlayers.size())) return {};
    return team->attackPlayers[static_cast<size_t>(dex)];
}

// Compares finished texts, so the same sentence about another team or player is no repeat. There
// is one draw and up to seven more while the text equals the last row's; the eighth stands
// whatever it is, which keeps a category with a single line from looping forever. In an empty feed
// the first draw stands.
std::string RefreshMatchViewManager::pickLine(int category, const MatchEventVO& vo, int team1,
                                              int team2, const std::string& name) {
    bool trigger = getIsPlayerTrigger(vo);
    std::string line = Lang::instance().getLang(category, trigger, team1, team2, name);
    for (int i = 1; i < kRepeatDraws && !rows_.empty() && line == rows_.back().desc; ++i)
        line = Lang::instance().getLang(category, trigger, team1, team2, name);
    return line;
}

// The attacking side goes in as the first team and the defending side as the second.
std::string RefreshMatchViewManager::chanceLine(int category, const MatchEventVO& vo,
                                                const std::string& name) {
    return pickLine(category, vo, vo.attackTeam, vo.defenceTeam(), name);
}

// The home side goes in first, whichever team the event names as attacker.
std::string RefreshMatchViewManager::fixtureLine(int category, const MatchEventVO& vo) {
    return pickLine(category, vo, vo.homeTeam, vo.awayTeam, {});
}

// Only asks; onPreShoot sets attackEffectShown. Without a session there is no effect to show.
bool RefreshMatchViewManager::showsAttackBoost(const MatchEventVO& vo) const {
    MatchSession* session = MatchSession::instance();
    return vo.attackTeam == vo.myTeam && ShoesBuff::attackBoost() && session &&
           session->attackBoostWorked && !session->attackEffectShown;
}

// Only an opponent's failed chance can show the shield. onShootResult sets the flag that makes
// this false for the rest of the session.
bool RefreshMatchViewManager::showsShield(const MatchEventVO& vo) const {
    MatchSession* session = MatchSession::instance();
    return !vo.isWin && vo.attackTeam != vo.myTeam && ShoesBuff::defenceBoost() && session &&
           session->defenceBoostWorked && !session->sheildEffectShown;
}

// ---- one handler a message

void RefreshMatchViewManager::onAttack(const MatchEventVO& vo) {
    addRender(vo, chanceLine(Lang::ATTACK, vo, playerName(vo, false)), false, false, false, false,
              false, false);
}

// Kinds of kick without a case keep the general PRE_SHOOT line. The name is clamped here, so an
// event with a negative shooter index still names the first attacker.
void RefreshMatchViewManager::onPreShoot(const MatchEventVO& vo) {
    int category = Lang::PRE_SHOOT;
    switch (vo.action) {
        case KickType::CORNOR:
            category = Lang::CORNOR;
            break;
        case KickType::FREEKICK:
            category = Lang::PRE_SHOOT_FOR_FREEKICK;
            break;
        case KickType::PENALTY:
            category = Lang::PRE_SHOOT_FOR_PENALTY;
            break;
        case KickType::PASS:
            category = Lang::PRE_PASS;
            break;
        case KickType::DRIBBLE:
            category = Lang::PRE_DRIBBLE;
            break;
        default:
            break;
    }
    // Asked before the flag is set, because showsAttackBoost is false from then on. A true answer
    // also proves that the session exists, so the next line needs no check.
    bool boost = showsAttackBoost(vo);
    if (boost) MatchSession::instance()->attackEffectShown = true;
    addRender(vo, chanceLine(category, vo, playerName(vo, true)), false, false, false, true, false,
              boost);
}

void RefreshMatchViewManager::onShoot(const MatchEventVO& vo) {
    int category = vo.action == KickType::PENALTY ? Lang::PENALTY_SHOOT : Lang::SHOOT;
    addRender(vo, chanceLine(category, vo, playerName(vo, false)), false, false, true, false, false,
              false);
}

// A lost event adds no row here. The line gets an empty name, so the scorer is not passed on.
void RefreshMatchViewManager::onGoal(const MatchEventVO& vo) {
    if (!vo.isWin) return;
    int category = vo.action == KickType::PENALTY ? Lang::PENALTY_GOAL : Lang::GOAL;
    addRender(vo, chanceLine(category, vo, {}), true, false, false, false, false, false);
}

void RefreshMatchViewManager::onPassResult(const MatchEventVO& vo) {
    int category = vo.isWin ? Lang::PASS_SUCESS : Lang::PASS_FAIL;
    addRender(vo, chanceLine(category, vo, playerName(vo, false)), false, !vo.isWin, false, false,
              false, false);
}

void RefreshMatchViewManager::onDribbleResult(const MatchEventVO& vo) {
    int category = vo.isWin ? Lang::DRIBBLE_SUCESS : Lang::DRIBBLE_FAIL;
    addRender(vo, chanceLine(category, vo, playerName(vo, false)), false, !vo.isWin, false, false,
              false, false);
}

// The shield row replaces the ordinary miss row, hence the early return. It names the career's
// player although the opponent was attacking.
void RefreshMatchViewManager::onShootResult(const MatchEventVO& vo) {
    if (showsShield(vo)) {
        MatchSession::instance()->sheildEffectShown = true;
        addRender(vo, chanceLine(Lang::SHEILD, vo, careerPlayerName()), false, true, false, false,
                  true, false);
        return;
    }
    // Any scored kick takes SHOOT_GOAL, a penalty too. Among the lost ones the penalty is tested
    // first, so the player's own lost penalty gets PENALTY_LOSE, not PLAYER_SHOOT_LOSE.
    int category = Lang::SHOOT_GOAL;
    if (!vo.isWin)
        category = vo.action == KickType::PENALTY ? Lang::PENALTY_LOSE
                   : getIsPlayerTrigger(vo)       ? Lang::PLAYER_SHOOT_LOSE
                                                  : Lang::SHOOT_LOSE;
    // Goes by who scored or failed, not by playerTrigger, so the name can differ from the one
    // playerName would give.
    bool mine = vo.attackTeam == vo.myTeam && (vo.isMyPlayerGoal || vo.isMyFault);
    // A team-mate who scored from the player's moment is named, not the player.
    std::string name = mine ? careerPlayerName() : attackerName(vo, true);
    // The goal flag stays false even for a scored shot; only onGoal sets it.
    addRender(vo, chanceLine(category, vo, name), false, !vo.isWin, false, false, false, false);
}

void RefreshMatchViewManager::onMatchStart(const MatchEventVO& vo) {
    int category = vo.isFirstHalf ? Lang::MATCH_START1 : Lang::MATCH_START2;
    addRender(vo, fixtureLine(category, vo), false, false, false, false, false, false);
}

void RefreshMatchViewManager::onFirstHalfEnd(const MatchEventVO& vo) {
    addRender(vo, fixtureLine(Lang::FIRST_HALF_END, vo), false, false, false, false, false, false);
}

void RefreshMatchViewManager::onSecondHalfEnd(const MatchEventVO& vo) {
    bool more = _simulator && _simulator->needEXMatch(_simulator->evo());
    addRender(vo, fixtureLine(more ? Lang::MATCH_END : Lang::SECOND_HALF_END, vo), false, false,
              false, false, false, false);
}

void RefreshMatchViewManager::onETStart(const MatchEventVO& vo) {
    addRender(vo, fixtureLine(Lang::ET_START, vo), false, false, false, false, false, false);
}

void RefreshMatchViewManager::onETEnd(const MatchEventVO& vo) {
    addRender(vo, fixtureLine(Lang::ET_END, vo), false, false, false, false, false, false);
}

}  // namespace brv
