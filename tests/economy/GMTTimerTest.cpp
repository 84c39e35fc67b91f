// The server clock: reading HTTP dates, the first valid answer of three sources, failing rounds
// that leave the game on the device clock without a pause, and the time that follows.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "EconomyFixture.hpp"
#include "economy/clock/GMTTimer.hpp"
#include "engine/services/Settings.hpp"
#include "engine/services/Web.hpp"
#include "platform/LoopbackHttpServer.hpp"
#include "platform/web/CurlWebClient.hpp"
#include "support/RealTimePump.hpp"

namespace brv {
namespace {

namespace ch = std::chrono;
using DateTime = GMTTimer::DateTime;

constexpr auto kFriday = "Fri, 18 Dec 2026 01:42:34 GMT";
// A sys_days value is midnight UTC, so this is 01:42:34 UTC whatever zone the machine is in.
const DateTime kFridayTime = DateTime{ch::sys_days{ch::year{2026} / 12 / 18}} + ch::hours{1} +
                             ch::minutes{42} + ch::seconds{34};

// Rows with an offset have to reduce to the same instant: 03:42:34 less two hours is 01:42:34, and
// 20:42:34 on the 17th plus five hours crosses midnight to 01:42:34 on the 18th. The refused rows
// each break a single rule, such as the weekday not matching the date, a day the month lacks, hour
// 24 or text after the zone.
TEST(GMT2Local, ReadsBothZoneFormsAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<DateTime> value;
    } cases[] = {
        {kFriday, kFridayTime},
        {"Fri, 18 Dec 2026 03:42:34 +0200", kFridayTime},
        {"Fri, 18 Dec 2026 03:42:34 +02:00", kFridayTime},
        {"Fri, 18 Dec 2026 03:42:34 GMT+0200", kFridayTime},
        {"Thu, 17 Dec 2026 20:42:34 -0500", kFridayTime},
        {"Sat, 29 Feb 2020 00:00:00 GMT", DateTime{ch::sys_days{ch::year{2020} / 2 / 29}}},
        {"", std::nullopt},
        {"null", std::nullopt},
        {"Thu, 18 Dec 2026 01:42:34 GMT", std::nullopt},  // Thursday was the 17th
        {"Fri, 31 Feb 2026 01:42:34 GMT", std::nullopt},
        {"Fri, 18 Dec 2026 24:00:00 GMT", std::nullopt},
        {"Fri, 18 Dec 2026 01:42:34 GMT trailing", std::nullopt},
        {"Fri, 18 Dec 2026 01:42:34 UTC", std::nullopt},
        {"2026-12-18T01:42:34Z", std::nullopt},
        {"<b>Fri</b>", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(GMTTimer::GMT2Local(c.text), c.value) << c.text;
}

// A web client whose requests finish only when the test says so.
class HeldWeb final : public WebClient {
public:
    class Held final : public WebRequest {
    public:
        bool done() const override { return done_; }
        const WebResponse& response() const override { return response_; }
        // Cancelling also finishes the request, now with an error. The public flag lets a test
        // tell that end from an answer.
        void cancel() override {
            done_ = true;
            response_.error = "cancelled";
            cancelled = true;
        }
        // An empty date leaves the header out, as a reply without Date would. The key is lower
        // case here.
        void answer(const std::string& date) {
            response_.status = 200;
            if (!date.empty()) response_.headers["date"] = date;
            done_ = true;
        }
        bool cancelled = false;

    private:
        bool done_ = false;
        WebResponse response_;
    };
    // The callback is dropped, so the clock can learn of an answer only by looking at the request
    // in a later frame; that is why the tests step the engine after answer(). Requests are kept in
    // sending order and shared with the caller, so a test can still read or answer one the clock
    // has let go.
    std::shared_ptr<WebRequest> send(const std::string&, const WebOptions&, Callback) override {
        sent.push_back(std::make_shared<Held>());
        return sent.back();
    }
    std::vector<std::shared_ptr<Held>> sent;
};

class ServerClockTest : public test::EconomyTest {
protected:
    // The sources must be replaced before the step, because that frame already sends the launch
    // round to whatever urls holds.
    GMTTimer& startClock(std::vector<std::string> urls = {"a", "b", "c"}) {
        GMTTimer& timer = GMTTimer::create();
        timer.urls = std::move(urls);
        engine.step();  // its first frame starts the launch round
        return timer;
    }
    // Call this before startClock(), or the launch round goes to the engine's former client. The
    // engine owns the client; the reference is taken before the move and lasts as long as the
    // engine keeps it.
    HeldWeb& holdRequests() {
        auto web = std::make_unique<HeldWeb>();
        HeldWeb& held = *web;
        engine.setWeb(std::move(web));
        return held;
    }
};

TEST_F(ServerClockTest, WithNoNetworkTheRoundFailsAtOnceAndTheDeviceClockServes) {
    GMTTimer& timer = startClock();  // the engine's offline web client
    // The outer optional tells whether the callback has run, the inner one what it was given. A
    // failed round therefore shows as a set outer value holding nullopt.
    std::optional<std::optional<DateTime>> result;
    timer.getTime([&](std::optional<DateTime> d) { result = d; });
    engine.runFrames(2);
    ASSERT_TRUE(result.has_value()) << "no waiting for the time-out";
    EXPECT_FALSE(result->has_value());
    EXPECT_FALSE(timer.isReady());
    EXPECT_EQ(timer.nowServerSeconds(), GMTTimer::nowLocalSeconds());
    EXPECT_EQ(ServerClock::current(), &timer);
}

TEST_F(ServerClockTest, TheFirstValidAnswerWinsAndTimeFollowsInWholeSeconds) {
    HeldWeb& web = holdRequests();
    GMTTimer& timer = startClock();
    // The sources are asked side by side, not one after another, so all three requests exist
    // before any is answered.
    ASSERT_EQ(web.sent.size(), 3u);
    web.sent[0]->answer("Thu, 18 Dec 2026 01:42:34 GMT");  // a bad date counts as a failure
    engine.step();
    EXPECT_FALSE(timer.isReady());
    web.sent[2]->answer(kFriday);
    engine.step();
    ASSERT_TRUE(timer.isReady());
    web.sent[1]->answer("Sat, 19 Dec 2026 09:00:00 GMT");  // later: ignored
    engine.step();
    EXPECT_EQ(timer.nowServerTime(), kFridayTime);

    // Ten and a half seconds add only ten, since the fraction is cut off: 01:42:34 becomes
    // 01:42:44.
    engine.runFor(10.5f);
    EXPECT_EQ(timer.nowServerTime(), kFridayTime + ch::seconds{10});
    advanceSeconds(-86400);  // the phone's clock does not move it
    EXPECT_EQ(timer.nowServerTime(), kFridayTime + ch::seconds{10});
    EXPECT_EQ(timer.serverStartTimeMinutes(), 42);
}

TEST_F(ServerClockTest, ARoundEndsAfterFiveSecondsAndALateAnswerChangesNothing) {
    HeldWeb& web = holdRequests();
    GMTTimer& timer = startClock();
    std::optional<std::optional<DateTime>> result;
    timer.getTime([&](std::optional<DateTime> d) { result = d; });
    // getTime() sends its round at once, without waiting for a frame: requests 0 to 2 are the
    // launch round, 3 to 5 the new one.
    ASSERT_EQ(web.sent.size(), 6u);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(web.sent[i]->cancelled) << "the earlier round stops";
    // 4.9 seconds, then 5.1 in total, put the limit of five between the two checks.
    engine.runFor(4.9f);
    EXPECT_FALSE(result.has_value());
    engine.runFor(0.2f);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->has_value());
    // The held request now reports status 200 and a valid date, so the clock stays unready only if
    // it no longer looks at requests of an ended round.
    web.sent[3]->answer(kFriday);
    engine.runFrames(2);
    EXPECT_FALSE(timer.isReady()) << "only a retry synchronises now";

    // The third round is requests 6 to 8, so 7 is its middle source. The outer optional is still
    // set from the failed round, hence the check on the value itself below.
    timer.getTime([&](std::optional<DateTime> d) { result = d; });
    web.sent[7]->answer(kFriday);
    engine.runFrames(2);
    EXPECT_EQ(*result, kFridayTime);
    EXPECT_TRUE(timer.isReady());
}

TEST_F(ServerClockTest, ASecondClockRemovesItself) {
    GMTTimer& first = startClock();
    // Added directly rather than through create(), so that a second component really exists until
    // the frames run.
    GameObject::create("second")->addComponent<GMTTimer>();
    engine.runFrames(2);
    EXPECT_EQ(engine.findObjectsOfType<GMTTimer>().size(), 1u);
    EXPECT_EQ(GMTTimer::instance(), &first);
}

// The real web client against sites on loopback, named in the settings as in the game.
class LoopbackClock : public ServerClockTest {
protected:
    static test::HttpReply route(const test::HttpRequestSeen& r) {
        if (r.target == "/bad") return {200, "", {{"Date", "Thu, 18 Dec 2026 01:42:34 GMT"}}, 0};
        if (r.target == "/late") return {200, "", {{"Date", "Sat, 19 Dec 2026 09:00:00 GMT"}}, 300};
        if (r.target == "/good") return {503, "busy", {{"Date", kFriday}}, 0};  // any status
        return {404, "", {}, 0};
    }
    // Steps the engine in real time until the condition holds.
    bool pump(const std::function<bool()>& condition, double seconds) {
        // Replies come over real sockets, so frames have to pass in real time for them to arrive.
        return test::pumpUntil(engine, condition, seconds);
    }
    void useSources(const std::vector<std::string>& targets) {
        std::string list;
        // Paths are completed with the test server's address and full addresses are kept as they
        // are. Each entry ends in a space, which separates the sources in the setting.
        for (auto& t : targets) list += (t.starts_with("http") ? t : server.url(t)) + " ";
        engine.settings().setString(GMTTimer::kUrlsSetting, list);
    }
    // As a member of the derived fixture, the server is destroyed before the engine in the base.
    test::LoopbackHttpServer server{route};
};

TEST_F(LoopbackClock, TheFirstValidDateWins) {
    engine.setWeb(std::make_unique<CurlWebClient>(engine));
    useSources({"/bad", "/late", "/good"});
    GMTTimer& timer = GMTTimer::create();
    ASSERT_TRUE(pump([&] { return timer.isReady(); }, 5));
    EXPECT_EQ(timer.nowServerTime(), kFridayTime);
    ASSERT_TRUE(pump([&] { return server.seen().size() == 3; }, 5));
    // The condition is never true, so this just runs the engine for half a second, and its false
    // result is expected.
    pump([] { return false; }, 0.5);  // the late answer arrives and is dropped
    // Saturday's date lies more than 31 hours ahead, so an hour of slack allows for the time spent
    // pumping and still exposes a switch to the late answer.
    EXPECT_LT(timer.nowServerTime(), kFridayTime + ch::hours{1})
        << "Friday's clock, not Saturday's";
}

TEST_F(LoopbackClock, AllSourcesFailingEndTheRoundBeforeTheTimeOut) {
    engine.setWeb(std::make_unique<CurlWebClient>(engine));
    // No Date, a bad Date, and a loopback port where nothing listens.
    useSources({"/missing", "/bad", "http://127.0.0.1:1/"});
    GMTTimer& timer = GMTTimer::create();
    engine.step();
    std::optional<std::optional<DateTime>> result;
    timer.getTime([&](std::optional<DateTime> d) { result = d; });
    // Measured from the start of the second round, the one that getTime() began in place of the
    // launch round. Ending below the time-out shows that the last failure closed it, not the
    // limit.
    double started = engine.clock().time;
    ASSERT_TRUE(pump([&] { return result.has_value(); }, 5));
    EXPECT_FALSE(result->has_value());
    EXPECT_LT(engine.clock().time - started, GMTTimer::kTimeOutSeconds);
    EXPECT_FALSE(timer.isReady());
    EXPECT_EQ(timer.nowServerSeconds(), GMTTimer::nowLocalSeconds());
}

}  // namespace
}  // namespace brv
