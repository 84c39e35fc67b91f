// The tuning file fetched from a real HTTP server on loopback through the game's web client,
// from the address in the settings: a good file sets the factors; an error status and an
// answer cut off in transit leave the defaults and try again later; a file that does not read
// leaves them and is not fetched again.
#include <gtest/gtest.h>

#include "data/config/GlobalSetting.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/services/Settings.hpp"
#include "platform/LoopbackHttpServer.hpp"
#include "platform/web/CurlWebClient.hpp"
#include "support/ExpectLog.hpp"
#include "support/RealTimePump.hpp"

namespace brv::test {
namespace {

const std::string kGood =
    "<GlobalSetting><keeperReactMultiper>1.5</keeperReactMultiper>"
    "<myAbilityMultiper>0.8</myAbilityMultiper></GlobalSetting>";

HttpReply route(const HttpRequestSeen& r) {
    if (r.target.starts_with("/good")) return {200, kGood, {}, 0};
    if (r.target.starts_with("/status")) return {503, kGood, {}, 0};
    if (r.target.starts_with("/cut")) return {200, kGood, {}, 0, kGood.size() / 2};
    if (r.target.starts_with("/bad")) return {200, "</GlobalSetting>", {}, 0};
    return {404, "", {}, 0};
}

struct TuningDownload : testing::Test {
    TuningDownload() {
        GlobalSetting::keeperReactMultiper = 1.0f;
        GlobalSetting::myAbilityMultiper = 1.0f;
        engine.setWeb(std::make_unique<CurlWebClient>(engine));
    }
    GlobalSetting* fetch(const std::string& address) {
        engine.settings().setString(GlobalSetting::kUrlSetting, address);
        GlobalSetting* setting =
            engine.createObject("GlobalSetting")->addComponent<GlobalSetting>();
        // A failure changes nothing to wait for, so it is given a second of real time.
        pumpUntil(
            engine, [setting] { return setting->configLoaded(); }, 1.0);
        return setting;
    }

    Engine engine;
    LoopbackHttpServer server{route};
};

TEST_F(TuningDownload, AGoodFileSetsTheFactors) {
    GlobalSetting* setting = fetch(server.url("/good.xml"));
    EXPECT_TRUE(setting->configLoaded());
    EXPECT_FLOAT_EQ(GlobalSetting::keeperReactMultiper, 1.5f);
    EXPECT_FLOAT_EQ(GlobalSetting::myAbilityMultiper, 0.8f);
    ASSERT_EQ(server.seen().size(), 1u);
    EXPECT_TRUE(server.seen()[0].target.starts_with("/good.xml?ran="));
}

TEST_F(TuningDownload, AFailedOrUnreadableFileKeepsTheDefaults) {
    struct Case {
        const char* what;
        std::string target;
        bool loaded;  // true: not fetched again; false: tried again a minute later
    };
    const Case cases[] = {{"error status", "/status.xml", false},
                          {"cut off", "/cut.xml", false},
                          {"not readable", "/bad.xml", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        GlobalSetting* setting = fetch(server.url(c.target));
        EXPECT_EQ(setting->configLoaded(), c.loaded);
        EXPECT_FLOAT_EQ(GlobalSetting::keeperReactMultiper, 1.0f);
        EXPECT_FLOAT_EQ(GlobalSetting::myAbilityMultiper, 1.0f);
        engine.destroy(&setting->gameObject());
        engine.step();
    }
}

}  // namespace
}  // namespace brv::test
