// The debug flags: off in normal play, automatic play only in a debug run, and the objects
// that exist only for development shown exactly while the debug flag is set.
#include <gtest/gtest.h>

#include "data/config/GameConfig.hpp"
#include "debug/flags/ShowInDebugMode.hpp"
#include "engine/core/Engine.hpp"

namespace brv::test {
namespace {

TEST(DebugFlags, OffInNormalPlayAndAutomaticPlayNeedsADebugRun) {
    EXPECT_FALSE(GameConfig::IS_DEBUG);
    EXPECT_FALSE(GameConfig::AUTO_PLAY());
    GameConfig::IS_DEBUG = true;
    EXPECT_FALSE(GameConfig::AUTO_PLAY());  // debug run, but no automatic play asked for
    GameConfig::AUTO_PLAY(true);
    EXPECT_TRUE(GameConfig::AUTO_PLAY());
    GameConfig::IS_DEBUG = false;
    EXPECT_FALSE(GameConfig::AUTO_PLAY());
}

TEST(DebugFlags, DevelopmentObjectsShowOnlyInADebugRun) {
    Engine engine;
    for (bool debug : {false, true}) {
        GameConfig::IS_DEBUG = debug;
        GameObject* marker = engine.createObject("marker");
        marker->addComponent<ShowInDebugMode>();
        GameObject* button = engine.createObject("clearCache");
        button->addComponent<clearCacheBtn>();
        EXPECT_EQ(marker->activeSelf(), debug);
        EXPECT_EQ(button->activeSelf(), debug);
    }
}

}  // namespace
}  // namespace brv::test
