/*
 * Gives each save test its own engine and folder, so files from one test are not seen by another.
 * The constructor makes the folder before the engine that is pointed at it, and the destructor
 * takes them down in reverse.
 */
#pragma once
// An engine whose data folder is a fresh temporary folder, removed afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/services/PlatformServices.hpp"

namespace brv::test {

class SaveFixture : public testing::Test {
protected:
    SaveFixture() {
        std::random_device seed;
        // Process id plus a random number keeps test runs in parallel apart.
        dir_ = std::filesystem::temp_directory_path() /
               ("brv-save-" + std::to_string(::getpid()) + "-" + std::to_string(seed()));
        std::filesystem::create_directories(dir_);
        engine_ = std::make_unique<Engine>();
        engine_->setPlatform(std::make_unique<FixedPlatformServices>(dir_));
    }
    ~SaveFixture() override {
        // Goes first, because destroying the engine finishes outstanding saves, which still write
        // into the folder.
        engine_.reset();
        std::error_code ec;
        // The error code form reports failure without throwing, as a destructor must not throw.
        std::filesystem::remove_all(dir_, ec);
    }

    std::filesystem::path slotFile(int slot) const {
        return dir_ / "leaguedata" / ("NEW_LEAGUE_DATA" + std::to_string(slot + 1));
    }

    std::filesystem::path dir_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace brv::test
