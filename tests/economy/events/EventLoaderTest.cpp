// The events download against a real HTTP server on loopback through the game's web client:
// a good file fills the table; a refused connection, a time-out, an error status, a cut-off or
// huge answer and a file that does not read each leave it as it was, end the attempt with the
// callback, and never hold up a frame. Without an address the shipped copy serves.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "EventsFixture.hpp"
#include "economy/events/EventLoader.hpp"
#include "engine/services/Settings.hpp"
#include "platform/LoopbackHttpServer.hpp"
#include "platform/web/CurlWebClient.hpp"
#include "support/ExpectLog.hpp"
#include "support/RealTimePump.hpp"

namespace brv::test {
namespace {

namespace ch = std::chrono;

class EventDownload : public EventsTest {
protected:
    static constexpr float kQuickTimeOut = 0.5f;  // s; the slow answer waits 3
    static HttpReply route(const HttpRequestSeen& r) {
        const std::string good = eventsFile(eventXml("fresh") + eventXml("second"));
        if (r.target.starts_with("/good")) return {200, good, {}, 0};
        if (r.target.starts_with("/slow")) return {200, good, {}, 3000};
        if (r.target.starts_with("/status")) return {500, good, {}, 0};
        if (r.target.starts_with("/cut")) return {200, good, {}, 0, good.size() / 2};
        if (r.target.starts_with("/huge"))
            return {200, eventsFile(std::string(EventLoader::kMaxBodyBytes, ' ')), {}, 0};
        if (r.target.starts_with("/bad"))
            return {200, eventsFile(eventXml("x")) + "</Events>", {}, 0};
        return {404, "", {}, 0};
    }

    EventDownload() {
        engine.setWeb(std::make_unique<CurlWebClient>(engine));
        table().initData(eventsFile(eventXml("old")));
    }
    // A loader of that address that gives up on a slow answer soon, so that a time-out is
    // quick to test; a download meant to succeed keeps the game's own time-out, which a busy
    // machine never reaches on loopback.
    EventLoader& loader(const std::string& address, bool quickTimeOut = true) {
        engine.settings().setString(EventLoader::kUrlSetting, address);
        EventLoader& made = EventLoader::create();
        if (quickTimeOut) made.timeOutSeconds = kQuickTimeOut;
        return made;
    }
    // Steps the engine in real time until the condition holds; the longest frame is kept.
    bool pump(const std::function<bool()>& condition, double seconds) {
        return pumpUntil(engine, condition, seconds, &longestFrame);
    }

    LoopbackHttpServer server{route};
    ch::steady_clock::duration longestFrame{};
};

TEST_F(EventDownload, AGoodFileReplacesTheTableAtLaunch) {
    EventLoader& events = loader(server.url("/good.xml"), false);
    int calls = 0;
    events.retry([&] { ++calls; });  // before its first frame: the launch download follows
    ASSERT_TRUE(pump([&] { return table().getEventVO("fresh") != nullptr; }, 5));
    pump([&] { return !events.loading(); }, 5);
    EXPECT_EQ(table().getEventList().size(), 2u);
    EXPECT_EQ(table().getEventVO("old"), nullptr);
    EXPECT_EQ(calls, 1);
    // The download stopped by the launch one was dropped, before or after it asked; each request
    // asks past caches.
    for (const HttpRequestSeen& seen : server.seen())
        EXPECT_TRUE(seen.target.starts_with("/good.xml?ran=")) << seen.target;
}

TEST_F(EventDownload, EveryFailureKeepsTheTableAndEndsTheAttempt) {
    const std::string failing[] = {"http://127.0.0.1:1/events.xml",
                                   server.url("/slow"),
                                   server.url("/status"),
                                   server.url("/cut"),
                                   server.url("/huge"),
                                   server.url("/bad")};
    for (const std::string& address : failing) {
        LogCapture log;
        EventLoader& events = loader(address);
        engine.step();  // the launch download
        bool ended = false;
        events.retry([&] { ended = true; });
        ASSERT_TRUE(pump([&] { return ended; }, 5)) << address;
        EXPECT_FALSE(events.loading()) << address;
        EXPECT_TRUE(table().inited()) << address;
        ASSERT_EQ(table().getEventList().size(), 1u) << address;
        EXPECT_NE(table().getEventVO("old"), nullptr) << address;
        engine.destroy(&events.gameObject());
        engine.step();
    }
    // A frame that waited for the slow answer would last its time-out; one that a busy machine
    // merely held up for a moment is no such wait.
    EXPECT_LT(longestFrame, ch::duration<float>(kQuickTimeOut / 2))
        << "no frame waits for the network";
}

TEST_F(EventDownload, WithoutAnAddressTheShippedCopyServesWithNoRequest) {
    EventLoader& events = loader("");
    EXPECT_TRUE(events.loadLocalData);
    EventsTest::server.now = 2114380800.0;  // 2037-01-01: long after the days it was written with
    bool ended = false;
    events.retry([&] { ended = true; });
    EXPECT_TRUE(ended);
    EXPECT_GE(table().getEventList().size(), 3u);
    EXPECT_EQ(EventUtil::eventNum(), static_cast<int>(table().getEventList().size()))
        << "its closing days came round";
    EXPECT_TRUE(server.seen().empty());
}

TEST_F(EventDownload, ALoaderDestroyedMidDownloadDropsItsAnswer) {
    EventLoader& events = loader(server.url("/slow"));
    engine.step();
    bool ended = false;
    events.retry([&] { ended = true; });
    engine.destroy(&events.gameObject());
    engine.step();
    EXPECT_EQ(EventLoader::instance(), nullptr);
    EventLoader::create().timeOutSeconds = kQuickTimeOut;  // a new one starts its own download
    EXPECT_EQ(engine.findObjectsOfType<EventLoader>().size(), 1u);
    pump([] { return false; }, 0.3);
    EXPECT_FALSE(ended);
    EXPECT_NE(table().getEventVO("old"), nullptr);
}

TEST_F(EventDownload, ASecondLoaderRemovesItself) {
    EventLoader& first = loader("");
    GameObject::create("second")->addComponent<EventLoader>();
    engine.runFrames(2);
    EXPECT_EQ(engine.findObjectsOfType<EventLoader>().size(), 1u);
    EXPECT_EQ(EventLoader::instance(), &first);
}

}  // namespace
}  // namespace brv::test
