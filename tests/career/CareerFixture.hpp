#pragma once
// A seeded engine over a fresh data folder with a new career in slot 0 at a club of the
// shipped world, and helpers to close weeks through the real round-end worker.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "career/league/LeagueEncounterUtil.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "career/league/WorldSimulator.hpp"
#include "career/round/HandleEndOfLeagueRoundThread.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/services/PlatformServices.hpp"

namespace brv::test {

// Every league's team records by value, to compare careers record by record.
inline std::vector<std::vector<TeamStatusVO>> teamTables(const LeagueStatusVO& vo) {
    std::vector<std::vector<TeamStatusVO>> out;
    for (const auto& [index, list] : vo.teamsStatus) {
        auto& copy = out.emplace_back();
        for (const auto& t : list) copy.push_back(*t);
    }
    return out;
}

class CareerFixture : public testing::Test {
protected:
    static constexpr uint64_t kSeed = 20170801;

    CareerFixture() {
        std::random_device seed;
        dir_ = std::filesystem::temp_directory_path() /
               ("brv-career-" + std::to_string(::getpid()) + "-" + std::to_string(seed()));
        std::filesystem::create_directories(dir_);
        engine_ = std::make_unique<Engine>();
        engine_->setPlatform(std::make_unique<FixedPlatformServices>(dir_));
        engine_->setWallClock(std::make_unique<ManualWallClock>(1783123200000));  // 2026-07-04
        Random::seed(kSeed);
        QuickSimulateMatchUtil::initRandom();
    }
    ~CareerFixture() override {
        SaveLeagueThread::finishAll();
        engine_.reset();
        CookieForLeague::reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // The first club of a league of that size in the teams table.
    static const TeamVO& clubOfLeagueSize(int teamNum) {
        for (const auto& team : TeamsConfigProxy::instance().getTeamList()) {
            const LeagueVO* l =
                LeagueConfProxy::instance().getLeagueVOByIndex(team->initLeagueIndex);
            if (l && l->teamNum == teamNum) return *team;
        }
        throw std::logic_error("no league of that size");
    }

    std::shared_ptr<LeagueStatusVO> newCareer(int teamNum = 20) {
        const TeamVO& club = clubOfLeagueSize(teamNum);
        EXPECT_TRUE(WorldSimulator::initLeague(0, club.id, club.nationID, "Ana Kolar"));
        return CookieForLeague::currentLeagueData();
    }

    // The player's result of the week, 2-1 to his side, when he has a league fixture.
    std::optional<MatchResult> myResult(const LeagueStatusVO& vo) {
        auto evo = LeagueEncounterUtil::getEncounterVO(vo.myTeam, vo.round, vo.myLeagueIndex);
        if (!evo) return std::nullopt;
        MatchResult r;
        r.team1 = evo->team1;
        r.team2 = evo->team2;
        const bool home = evo->team1 == vo.myTeam;
        r.team1Goals = home ? 2 : 1;
        r.team2Goals = home ? 1 : 2;
        r.playerGoals = 1;
        return r;
    }

    // Runs frames until the condition holds; false when it still fails after that much real
    // time (the worker's thread runs at its own pace, frames do not wait for it).
    template <class Condition>
    bool waitUntil(Condition condition, double seconds = 30.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine_->step();
            std::this_thread::yield();
        }
        return true;
    }
    bool waitForWorker() {
        return waitUntil([] { return HandleEndOfLeagueRoundThread::instance() == nullptr; });
    }

    // Closes the career's current week through the real worker.
    bool closeWeek(bool withMyMatch = true, bool saveNow = false) {
        auto vo = CookieForLeague::currentLeagueData();
        auto result = withMyMatch ? myResult(*vo) : std::nullopt;
        if (!HandleEndOfLeagueRoundThread::run(result, vo->round, nullptr, false, saveNow))
            return false;
        return waitForWorker();
    }

    std::filesystem::path slotFile() const { return dir_ / "leaguedata" / "NEW_LEAGUE_DATA1"; }

    std::filesystem::path dir_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace brv::test
