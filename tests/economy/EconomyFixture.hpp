#pragma once
// A loaded career in a fresh engine whose device clock only moves when the test moves it,
// with small item tables: shoes with single effects, a time-limited pair, and boosts of
// several use slots. Saves go to a folder of the test's own.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "data/tables/FixtureResources.hpp"
#include "data/tables/items/BoostConfProxy.hpp"
#include "data/tables/items/ShoesConfProxy.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/PlatformServices.hpp"

namespace brv::test {

inline std::string shoesRow(int id, const std::string& flags, double seconds = 0, int rounds = 0) {
    return "<item><id>" + std::to_string(id) + "</id><coin>100</coin><gems>0</gems><rounds>" +
           std::to_string(rounds) + "</rounds><totalSeconds>" + std::to_string(seconds) +
           "</totalSeconds><enabled>1</enabled>" + flags + "</item>";
}

inline std::string boostRow(int id, int useType, int rounds, int salary, double exp,
                            int freeEnergyRound = 0) {
    return "<item><id>" + std::to_string(id) + "</id><coin>0</coin><gems>5</gems><rounds>" +
           std::to_string(rounds) + "</rounds><expBoost>" + std::to_string(exp) +
           "</expBoost><freeEnergyRound>" + std::to_string(freeEnergyRound) +
           "</freeEnergyRound><addSalary>" + std::to_string(salary) +
           "</addSalary><addGoalAward>0</addGoalAward><addAssistAward>0</addAssistAward><useType>" +
           std::to_string(useType) + "</useType></item>";
}

// Item ids of the fixture tables.
enum FixtureItem {
    kAimPower = 1,       // canAim and power
    kDefence = 2,        // defenceBoost
    kNamedOnly = 3,      // noEnergyLimit only: a name, no effect
    kTimedShoes = 4,     // attackBoost for an hour
    kTimedShoes2 = 5,    // superPower for two hours
    kExp3Rounds = 100,   // experience boost, slot 2, three rounds
    kExpOther = 101,     // experience boost, slot 3
    kCoin3Rounds = 102,  // coin boost, slot 1, three rounds
    kExpSameSlot = 103,  // experience boost, slot 2 again
};

class EconomyTest : public testing::Test {
protected:
    static constexpr int64_t kStartMillis = 1767225600000;  // 2026-01-01 00:00 UTC

    EconomyTest() {
        res.set(ShoesConfProxy::kResource,
                "<Items>" + shoesRow(kAimPower, "<canAim>1</canAim><power>1</power>") +
                    shoesRow(kDefence, "<defenceBoost>1</defenceBoost>") +
                    shoesRow(kNamedOnly, "<noEnergyLimit>1</noEnergyLimit>") +
                    shoesRow(kTimedShoes, "<attackBoost>1</attackBoost>", 3600) +
                    shoesRow(kTimedShoes2, "<superPower>1</superPower>", 7200) + "</Items>");
        res.set(BoostConfProxy::kResource, "<Items>" + boostRow(kExp3Rounds, 2, 3, 0, 0.25, 2) +
                                               boostRow(kExpOther, 3, 10, 0, 0.5) +
                                               boostRow(kCoin3Rounds, 1, 3, 10, 0) +
                                               boostRow(kExpSameSlot, 2, 10, 0, 0.75) + "</Items>");
        auto wall = std::make_unique<ManualWallClock>(kStartMillis);
        clock = wall.get();
        engine.setWallClock(std::move(wall));
        dataDir = std::filesystem::temp_directory_path() /
                  ("brv-economy-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        engine.setPlatform(std::make_unique<FixedPlatformServices>(dataDir));
        CookieForLeague::setCurrentLeauge(0);
        CookieForLeague::setCurrentLeagueData(career);
    }
    ~EconomyTest() override {
        SaveLeagueThread::finishAll();
        std::filesystem::remove_all(dataDir);
    }

    // Owns the items and puts them in use, in that order.
    void wear(const std::vector<int>& ids) {
        for (int id : ids) {
            career->addItem(id);
            career->addUsingItem(id);
        }
    }
    // Lets every background save finish.
    void finishSaves() { SaveLeagueThread::finishAll(); }
    void advanceSeconds(double s) { clock->advance(static_cast<int64_t>(s * 1000)); }

    FixtureResources res;
    Engine engine;
    ManualWallClock* clock = nullptr;
    std::filesystem::path dataDir;
    std::shared_ptr<LeagueStatusVO> career = std::make_shared<LeagueStatusVO>();
};

}  // namespace brv::test
