#pragma once
// Plays a career of the shipped world season after season without any screen: the weeks as
// SeasonWeeks plays them, and once every league and cup is over the best offer is signed and
// the season is rolled over.

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "career/contract/AcceptNewContractCommand.hpp"
#include "career/contract/AddTeamInvitationCommand.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "career/league/WorldSimulator.hpp"
#include "career/support/SeasonWeeks.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/services/PlatformServices.hpp"

namespace brv::test {

class SeasonPlayer {
public:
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
    std::string playSeason() { return weeks_.play(); }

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

    std::filesystem::path dir_;
    std::unique_ptr<Engine> engine_;
    // Each frame a quarter of a real second of engine time (the cup worker stays up a second
    // of it).
    SeasonWeeks weeks_{[this] { engine_->step(0.25f); }};
    bool started_ = false;
};

}  // namespace brv::test
