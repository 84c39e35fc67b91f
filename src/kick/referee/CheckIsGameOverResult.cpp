// The referee's decision and the result flow of each mode.
#include "data/match/PlayerControlResultVO.hpp"
#include "data/save/CookieForLeague.hpp"
#include "economy/analytics/AM.hpp"
#include "engine/core/Engine.hpp"
#include "kick/level/AcademyLevelManager.hpp"
#include "kick/referee/AttemptRecording.hpp"
#include "kick/referee/CheckIsGameOver.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneEntry.hpp"
#include "kick/session/KickSceneScreens.hpp"
#include "kick/setup/TargetPlayerFlag.hpp"
#include "match/kick/WonMomentLink.hpp"
#include "match/simulator/MatchSimulator.hpp"

namespace brv {

namespace {
constexpr const char* kLeagueScene = "LeagueScene";
constexpr int kLastTutorialLevel = 4;  // winning a challenge level above it ends the tutorial

// The teammate whose goal or assist counts for the career player; null when none is flagged.
GameObject* flaggedMate(const GameSession& session, TargetPlayerFlag** flag) {
    // The first flagged teammate in list order is taken; handles whose object is gone are skipped.
    for (const auto& mate : session.teamMates) {
        GameObject* m = mate.get();
        if (!m) continue;
        if (auto* f = m->getComponent<TargetPlayerFlag>()) {
            *flag = f;
            return m;
        }
    }
    return nullptr;
}

// Who has the ball now. Until a kicker state has taken it over, it is still the user's player's,
// who stands first in the list.
GameObject* holder(const GameSession& session) {
    if (GameObject* h = session.HoldingBallTeamMate().get()) return h;
    return session.teamMates.empty() ? nullptr : session.teamMates.front().get();
}

// Reports a challenge event with the level number to the analytics facade.
void tell(const char* event, int level) { AM::log(event, "no_set_action", "", level); }

// With no level this is false, so the win bookkeeping and the hand-over to the match treat such an
// attempt as a shot.
bool passOrDribble(const LevelData* level) { return level && level->isPassOrDribble(); }
}  // namespace

void CheckIsGameOver::onGameOver(bool win) {
    GameSession* session = GameSession::instance;
    if (!session) return;
    if (win)
        wonBookkeeping(*session);
    else
        lostBookkeeping(*session);
    if (GameSession::mode == GameMode::CHALLANGE && win)
        GameSession::challengeResult.push_back(true);
    // Set last: TouchToContinue waits for isEnd and then reads the life count and the result, so
    // the bookkeeping above has to be complete by then.
    session->isEnd = true;
}

void CheckIsGameOver::wonBookkeeping(GameSession& session) const {
    if (GameSession::mode == GameMode::ACADEMY) {
        ++GameSession::goalNum;
        const auto& career = CookieForLeague::currentLeagueData();
        const int best = career ? career->bestTrainGoals : 0;
        // A best of 0, which also stands for no career, never opens the record screen. With a best
        // of 5, the sixth goal opens it (5 < 6), and the flag keeps the seventh from opening it
        // again.
        if (best != 0 && best < GameSession::goalNum && !GameSession::shownArcadeNewRecord) {
            KickSceneScreens::current().openNewRecord();
            GameSession::shownArcadeNewRecord = true;
        }
        return;
    }
    if (GameSession::mode != GameMode::LEAGUE) return;
    const LevelData* level = _levelData.get();
    // Comes before the search for the flagged teammate, so a won pass or dribble is announced even
    // when nobody is flagged.
    if (passOrDribble(level)) WonMomentLink::announce(false, level->isPass(), level->isDribble());
    TargetPlayerFlag* flag = nullptr;
    GameObject* mate = flaggedMate(session, &flag);
    if (!mate) return;
    // A pass or a dribble is celebrated as such: the flagged teammate at the ball on such a
    // level has received it, not scored.
    const bool shot = !passOrDribble(level);
    // The flagged teammate at the ball gets the goal; one who only touched it earlier gets the
    // assist. If neither holds, both flags stay as they are and the win is nobody's personal
    // credit.
    if (mate == holder(session)) {
        session.isFirstPlayerGoal = true;
        if (shot) WonMomentLink::announce(true, false, false);
    } else if (flag->hitBall) {
        session.isFirstPlayerAssist = true;
        if (shot) WonMomentLink::announce(false, false, false);
    }
}

void CheckIsGameOver::lostBookkeeping(GameSession& session) const {
    if (GameSession::mode == GameMode::LEAGUE) {
        TargetPlayerFlag* flag = nullptr;
        GameObject* mate = flaggedMate(session, &flag);
        // The loss is charged to the career player only when the flagged teammate has the ball at
        // this moment. handToMatch passes it on as isMyFault.
        if (mate && mate == holder(session)) session.isMyPlayerFail = true;
    }
    if (GameSession::mode == GameMode::ACADEMY) AcademyLevelManager::reset();
    // Taken off before isEnd is set, so the end panel and onLose see the count after this loss:
    // losing with one life left makes them read 0.
    session.setLife(session.life() - 1);
}

void CheckIsGameOver::quickEnd() {
    if (!resultShown) showResultView();
}

void CheckIsGameOver::showResultView() {
    GameSession* session = GameSession::instance;
    if (!session) {
        engine().loadScene(kLeagueScene);
        return;
    }
    // These two flags are set ahead of the resultShown guard, so they are refreshed on a repeated
    // call while the flow below is not run again.
    if (GameSession::haveBullEye) GameSession::shownBullEye = true;
    session->isSessionEnd = true;
    if (resultShown) return;
    if (session->isWin())
        onWin();
    else
        onLose();
    resultShown = true;
    // In challenge and academy mode onWin or onLose has already chosen the next scene or screen.
    // Only a career attempt with a running simulator goes on from here.
    if (GameSession::mode != GameMode::LEAGUE || !MatchSimulator::instance()) return;
    handToMatch(*session);
    // The load is asked for after the hand-over, so the simulator has the result before the career
    // scene comes up.
    engine().loadScene(kLeagueScene);
}

void CheckIsGameOver::handToMatch(const GameSession& session) const {
    MatchSimulator& sim = *MatchSimulator::instance();
    PlayerControlResultVO res;
    res.isMyFault = session.isMyPlayerFail;
    if (session.isWin()) {
        res.isWin = true;
        res.isAssist = session.isFirstPlayerAssist;
        res.isGoal = session.isFirstPlayerGoal;
    }
    // A pass or a dribble is handed over without a replay, and passNum keeps its default.
    if (!passOrDribble(levelData())) {
        AttemptRecording& recording = AttemptRecording::current();
        // addReplay gets goal, loss and assist in that order: a won goal passes true, false,
        // false. The value it returns is kept as the recording's minute.
        recording.setMinute(
            sim.addReplay(recording.replay(), res.isGoal, !res.isWin, res.isAssist));
        res.passNum = session.passNum;
    }
    sim.onPlayerOprateDone(res);
}

void CheckIsGameOver::onWin() {
    const int level = GameSession::level();
    if (GameSession::mode == GameMode::CHALLANGE) {
        tell("finish_challenge", level);
        // Winning level 4 goes on to level 5. Winning level 5 opens the tutorial-finished screen
        // and returns, leaving the level number as it was.
        if (level > kLastTutorialLevel) {
            KickSceneScreens::current().openTutoFinished();
            tell("tuto_done", level);
            return;
        }
    } else if (GameSession::mode != GameMode::ACADEMY) {
        return;
    }
    // Reached by challenge wins up to the last tutorial level and by academy wins. The level is
    // raised before the load so that the new scene starts on it.
    GameSession::setLevel(level + 1);
    KickSceneEntry::loadNow();
}

void CheckIsGameOver::onLose() {
    GameSession* session = GameSession::instance;
    if (GameSession::mode == GameMode::ACADEMY) {
        if (session && session->life() <= 0) {
            KickSceneScreens::current().openArcadeResult();
            return;
        }
        AcademyLevelManager::reset();
        KickSceneEntry::loadNow();
        return;
    }
    if (GameSession::mode != GameMode::CHALLANGE) return;
    tell("lose_challenge", GameSession::level());
    const LevelData* level = levelData();
    // Tested before the life count: losing with one life left brought it to 0, and the step below
    // brings it back to 1, so a tutorial step does not end at the out-of-lives screen.
    if (level && level->tuto > 0) {
        // A tutorial step is played until it is learnt: the life comes back.
        if (session) session->setLife(session->life() + 1);
        KickSceneEntry::loadNow();
        return;
    }
    if (session && session->life() <= 0) {
        KickSceneScreens::current().openNextLevel();
        return;
    }
    KickSceneEntry::loadNow();
}

}  // namespace brv
