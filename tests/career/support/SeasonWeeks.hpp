#pragma once
// The weeks of a career season played without screens, doing what the hub and the match
// screens would: the due cup rounds without the player are closed, then his match of the week
// (a quick result, cup rounds that must be decided getting an extra-time goal) goes to the
// league or cup round-end worker, and weeks without his match go to the round skipper. Exp is
// credited per match as the result screen would. The caller's frame function advances the
// engine while a worker runs.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "career/cups/CupSimulator.hpp"
#include "career/league/AllEncounterUtil.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "career/player/ExpUtil.hpp"
#include "career/round/HandleEndOfCupRoundThread.hpp"
#include "career/round/HandleEndOfLeagueRoundThread.hpp"
#include "career/round/SimulateNoMeCupsBeforeRoundCommand.hpp"
#include "career/round/SkipNoMeRound.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupVO.hpp"

namespace brv::test {

class SeasonWeeks {
public:
    static constexpr int kExpPerMatch = 300;
    // A season has fewer steps than this (weeks, cup matches and skips together).
    static constexpr int kMaxStepsASeason = 400;

    explicit SeasonWeeks(std::function<void()> frame, int expPerMatch = kExpPerMatch)
        : frame_(std::move(frame)), expPerMatch_(expPerMatch) {}

    static LeagueStatusVO& career() { return *CookieForLeague::currentLeagueData(); }

    // The player's match of this week, once the cup rounds due without him are closed.
    static std::optional<EncounterVO> thisWeeksMatch() {
        SimulateNoMeCupsBeforeRoundCommand().excute(false);
        LeagueStatusVO& vo = career();
        return AllEncounterUtil::getEncounterVO(vo.myTeam, vo.round, vo.myLeagueIndex, true);
    }
    static bool seasonOver() { return career().isAllSeasonEnd() && CupSimulator::isAllCupEnd(); }

    // Plays weeks until every league season and cup of the year is over, or until stopBefore
    // says the week's match is to be left to the caller; empty on success, else what went wrong.
    std::string play(const std::function<bool(const EncounterVO&)>& stopBefore = nullptr) {
        for (int step = 0; step < kMaxStepsASeason; ++step) {
            auto evo = thisWeeksMatch();
            if (evo && stopBefore && stopBefore(*evo)) return {};
            if (evo && evo->isCup()) {
                if (!playCupMatch(*evo)) return "a cup match could not be closed";
            } else if (evo) {
                if (!playLeagueMatch(*evo)) return "a league week could not be closed";
            } else if (seasonOver()) {
                return {};
            } else if (!skipWeeks()) {
                return "weeks without a match could not be skipped";
            }
        }
        return "the season did not end";
    }

private:
    // The player's figures on top of a quick result: a goal per two of his side's goals and an
    // assist per three.
    static MatchResult myResult(const EncounterVO& evo, int mySide, bool isCup) {
        MatchResult r = QuickSimulateMatchUtil::getResult(evo.team1, evo.team2, !isCup, isCup);
        const int sideGoals = r.team1 == mySide ? r.team1Goals : r.team2Goals;
        r.playerGoals = sideGoals / 2;
        r.playerAssist = sideGoals / 3;
        r.playerMiss = 1;
        r.passSucess = 3;
        r.passFail = 1;
        return r;
    }

    bool playLeagueMatch(const EncounterVO& evo) {
        LeagueStatusVO& vo = career();
        MatchResult result = myResult(evo, vo.myTeam, false);
        ExpUtil::addExp(expPerMatch_, false);
        if (!HandleEndOfLeagueRoundThread::run(result, vo.round, nullptr, false, false))
            return false;
        return waitUntil([] { return HandleEndOfLeagueRoundThread::instance() == nullptr; }) &&
               !HandleEndOfLeagueRoundThread::lastRunFailed();
    }

    bool playCupMatch(const EncounterVO& evo) {
        auto cup = CupSimulator::getCupStatusVO(evo.cupID);
        if (!cup) return false;
        const int mySide = CupSimulator::getMyTeamByCup(*cup);
        MatchResult result = myResult(evo, mySide, true);
        // Extra time always ends with a goal.
        if (cup->info() && cup->info()->isMustWinOrLoseRound(cup->round) &&
            CupSimulator::getResultOf2Teams(evo, result) == 0)
            ++result.team1Goals;
        ExpUtil::addExp(expPerMatch_, false);
        if (!HandleEndOfCupRoundThread::run(result, cup->cupID, cup->round, nullptr, false, false))
            return false;
        return waitUntil([] { return HandleEndOfCupRoundThread::instance() == nullptr; });
    }

    bool skipWeeks() {
        if (!SkipNoMeRound::create(nullptr)) return false;
        return waitUntil([] { return SkipNoMeRound::instance() == nullptr; });
    }

    // Runs frames until the condition holds; the worker's thread runs at its own pace.
    template <class Condition>
    bool waitUntil(Condition condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            frame_();
            std::this_thread::yield();
        }
        return true;
    }

    std::function<void()> frame_;
    int expPerMatch_;
};

}  // namespace brv::test
