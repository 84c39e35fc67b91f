#pragma once
// A new career of the shipped world at the first club of the team table, written to slot 0 of
// a fresh data folder and loaded, as the creation screens leave it for the career hub.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "career/league/WorldSimulator.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/PlatformServices.hpp"

namespace brv::test {

class HubCareer {
public:
    explicit HubCareer(Engine& engine, std::string playerName = "Noor Halvik") {
        dir_ =
            std::filesystem::temp_directory_path() / ("brv-hub-" + std::to_string(::getpid()) +
                                                      "-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
        engine.setPlatform(std::make_unique<FixedPlatformServices>(dir_));
        const TeamVO& club = *TeamsConfigProxy::instance().getTeamList().front();
        started_ = WorldSimulator::initLeague(0, club.id, club.nationID, playerName);
        SaveLeagueThread::finishAll();
    }
    ~HubCareer() {
        SaveLeagueThread::finishAll();
        CookieForLeague::reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    HubCareer(const HubCareer&) = delete;
    HubCareer& operator=(const HubCareer&) = delete;

    bool started() const { return started_; }
    static LeagueStatusVO& career() { return *CookieForLeague::currentLeagueData(); }

private:
    std::filesystem::path dir_;
    bool started_ = false;
};

}  // namespace brv::test
