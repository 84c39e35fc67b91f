// With no network the game starts, a career is created and a match is played through the real
// window without a pause: every web request fails at once, never answers, or meets a closed
// port on this machine, while the server clock and the remote tuning file ask in the background.
#include <chrono>

#include "app/GameSetup.hpp"
#include "data/config/GlobalSetting.hpp"
#include "economy/clock/GMTTimer.hpp"
#include "engine/services/Settings.hpp"
#include "engine/services/Web.hpp"
#include "window/RoadFixture.hpp"

namespace brv {
namespace {

// A frame that waits this long (s of real time) is a pause a player would notice; the driver's
// own waits and a screenshot stay far below it, a request's time-out far above.
constexpr double kPauseSeconds = 1.5;
constexpr const char* kClosedPort = "http://127.0.0.1:9/";

// A network that swallows every request: none is ever answered.
class SilentWebClient final : public WebClient {
    struct Pending final : WebRequest {
        bool cancelled = false;
        WebResponse none{0, {}, {}, "cancelled"};
        bool done() const override { return cancelled; }
        const WebResponse& response() const override { return none; }
        void cancel() override { cancelled = true; }
    };

public:
    std::shared_ptr<WebRequest> send(const std::string&, const WebOptions&, Callback) override {
        ++sent;
        return std::make_shared<Pending>();
    }
    int sent = 0;
};

enum class Network { Refused, Silent, ClosedPort };

class OfflineTest : public test::RoadFixture, public testing::WithParamInterface<Network> {
protected:
    void cutTheNetwork() {
        switch (GetParam()) {
            case Network::Refused:
                engine->setWeb(std::make_unique<OfflineWebClient>());
                break;
            case Network::Silent: {
                auto web = std::make_unique<SilentWebClient>();
                silent = web.get();
                engine->setWeb(std::move(web));
                break;
            }
            case Network::ClosedPort:  // the real client, aimed at nothing that listens
                engine->settings().setString(GMTTimer::kUrlsSetting, kClosedPort);
                engine->settings().setString(GlobalSetting::kUrlSetting, kClosedPort);
                break;
        }
    }
    SilentWebClient* silent = nullptr;
};

TEST_P(OfflineTest, TheGameStartsAndPlaysWithoutAPause) {
    cutTheNetwork();
    const char* names[] = {"refused", "silent", "closed"};
    shotPrefix = std::string("offline_") + names[static_cast<int>(GetParam())];
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    double longest = 0;
    engine->frameEnded.connect([&] {
        Clock::time_point now = Clock::now();
        longest = std::max(longest, std::chrono::duration<double>(now - last).count());
        last = now;
    });
    GameSetup::startOnlineServices(*engine);
    startGame();
    createCareer(test::kPlayer, false);
    playMatch("league");
    atHub("hub_after_league");
    EXPECT_LT(longest, kPauseSeconds);
    ASSERT_NE(GMTTimer::instance(), nullptr);
    EXPECT_FALSE(GMTTimer::instance()->isReady());  // the device's clock stood in
    if (silent) {
        EXPECT_GT(silent->sent, 0) << "the game asked the network in the background";
    }
}

INSTANTIATE_TEST_SUITE_P(NoNetwork, OfflineTest,
                         testing::Values(Network::Refused, Network::Silent, Network::ClosedPort));

}  // namespace
}  // namespace brv
