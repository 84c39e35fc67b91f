#pragma once
// Plays a career of the shipped world season after season without any screen, doing what the
// hub and the match screens would: each week the due cup rounds without the player are closed,
// then his match of the week (a quick result, cup rounds that must be decided getting an
// extra-time goal) goes to the league or cup round-end worker, weeks without his match go to
// the round skipper, and once every league and cup is over the best offer is signed and the
// season is rolled over. Exp is credited per match as the result screen would.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "career/contract/AcceptNewContractCommand.hpp"
#include "career/contract/AddTeamInvitationCommand.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/league/AllEncounterUtil.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "career/league/WorldSimulator.hpp"
#include "career/player/ExpUtil.hpp"
#include "career/round/HandleEndOfCupRoundThread.hpp"
#include "career/round/HandleEndOfLeagueRoundThread.hpp"
#include "career/round/SimulateNoMeCupsBeforeRoundCommand.hpp"
#include "career/round/SkipNoMeRound.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "data/tables/league/CupVO.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/services/PlatformServices.hpp"

namespace brv::test {

class SeasonPlayer {
public:
    static constexpr int kExpPerMatch = 300;
    // A season has fewer steps than this (weeks, cup matches and skips together).
    static constexpr int kMaxStepsASeason = 400;

    enum class Start { BottomClub, TopClub };

    // A new career in slot 0 of a fresh data folder, at the first club of a bottom division
    // (a career that climbs) or at the first club of the team table (one that starts at the
    // top).
    explicit SeasonPlayer(uint64_t seed, Start start = Start::BottomClub) {
        dir_ =
            std::filesystem::temp_directory_path() / ("brv-seasons-" + std::to_string(::getpid()) +
                                                      "-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
        engine_ = std::make_unique<Engine>();
        engine_->setPlatform(std::make_unique<FixedPlatformServices>(dir_));
        engine_->setWallClock(std::make_unique<ManualWallClock>(1783123200000));
        Random::seed(seed);
        QuickSimulateMatchUtil::initRandom();
        const TeamVO& club = start == Start::BottomClub
                                 ? bottomClub()
                                 : *TeamsConfigProxy::instance().getTeamList().front();
        started_ = WorldSimulator::initLeague(0, club.id, club.nationID, "Noor Halvik");
    }
    ~SeasonPlayer() {
        SaveLeagueThread::finishAll();
        engine_.reset();
        CookieForLeague::reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    SeasonPlayer(const SeasonPlayer&) = delete;
    SeasonPlayer& operator=(const SeasonPlayer&) = delete;

    bool started() const { return started_; }
    static LeagueStatusVO& career() { return *CookieForLeague::currentLeagueData(); }

    // Plays weeks until every league season and cup of the year is over; empty on success,
    // else what went wrong.
    std::string playSeason() {
        for (int step = 0; step < kMaxStepsASeason; ++step) {
            SimulateNoMeCupsBeforeRoundCommand().excute(false);
            LeagueStatusVO& vo = career();
            auto evo =
                AllEncounterUtil::getEncounterVO(vo.myTeam, vo.round, vo.myLeagueIndex, true);
            if (evo && evo->isCup()) {
                if (!playCupMatch(*evo)) return "a cup match could not be closed";
            } else if (evo) {
                if (!playLeagueMatch(*evo)) return "a league week could not be closed";
            } else if (vo.isAllSeasonEnd() && CupSimulator::isAllCupEnd()) {
                return {};
            } else if (!skipWeeks()) {
                return "weeks without a match could not be skipped";
            }
        }
        return "the season did not end";
    }

    // Signs the offer of the strongest club and rolls the season over; false without offers.
    bool endSeason() {
        AddTeamInvitationCommand().exucte();
        std::shared_ptr<PendingContractVO> best;
        float bestAbility = -1.0f;
        for (const auto& offer : career().pendingContracts) {
            auto team = TeamsConfigProxy::instance().getTeamVOByID(offer->team);
            if (team && team->ability > bestAbility) {
                bestAbility = team->ability;
                best = offer;
            }
        }
        if (!best) return false;
        AcceptNewContractCommand().excute(best);
        WorldSimulator::handleEndOfSeason();
        return true;
    }

    const std::filesystem::path& dataDir() const { return dir_; }

private:
    static const TeamVO& bottomClub() {
        for (const auto& team : TeamsConfigProxy::instance().getTeamList()) {
            const LeagueVO* l =
                LeagueConfProxy::instance().getLeagueVOByIndex(team->initLeagueIndex);
            if (l && l->difficulty == 1 && l->upLeagueIndex != l->index) return *team;
        }
        return *TeamsConfigProxy::instance().getTeamList().front();
    }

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
        ExpUtil::addExp(kExpPerMatch, false);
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
        ExpUtil::addExp(kExpPerMatch, false);
        if (!HandleEndOfCupRoundThread::run(result, cup->cupID, cup->round, nullptr, false, false))
            return false;
        return waitUntil([] { return HandleEndOfCupRoundThread::instance() == nullptr; });
    }

    bool skipWeeks() {
        if (!SkipNoMeRound::create(nullptr)) return false;
        return waitUntil([] { return SkipNoMeRound::instance() == nullptr; });
    }

    // Runs frames, each a quarter of a real second of engine time (the cup worker stays up a
    // second of it), until the condition holds; the worker's thread runs at its own pace.
    template <class Condition>
    bool waitUntil(Condition condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine_->step(0.25f);
            std::this_thread::yield();
        }
        return true;
    }

    std::filesystem::path dir_;
    std::unique_ptr<Engine> engine_;
    bool started_ = false;
};

}  // namespace brv::test
