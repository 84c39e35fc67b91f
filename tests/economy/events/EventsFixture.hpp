#pragma once
// A loaded career (at a chosen level) under a server clock the test sets, with the shipped team
// table, and events files written from short lists of fields.

#include <string>

#include "career/player/ExpUtil.hpp"
#include "economy/EconomyFixture.hpp"
#include "economy/clock/ServerClock.hpp"
#include "economy/events/EventConfProxy.hpp"
#include "economy/events/EventUtil.hpp"

namespace brv::test {

class SetServerClock final : public ServerClock {
public:
    bool isReady() const override { return ready; }
    double nowServerSeconds() const override { return now; }
    bool ready = true;
    double now = 1767225600.0;  // 2026-01-01 00:00:00
};

// Two clubs and two national teams of the shipped team table.
inline constexpr int kClubA = 9;
inline constexpr int kClubB = 18;
inline constexpr int kSpainTeam = 10001;
inline constexpr int kPortugalTeam = 10005;

// One <event> from its inner elements; the usual ones are filled in unless given.
inline std::string eventXml(const std::string& id, const std::string& fields = "") {
    std::string xml = "<event><id>" + id + "</id>";
    auto add = [&](const std::string& tag, const std::string& value) {
        if (fields.find("<" + tag + ">") == std::string::npos &&
            fields.find("<" + tag + "/>") == std::string::npos)
            xml += "<" + tag + ">" + value + "</" + tag + ">";
    };
    add("name", "Night of " + id);
    add("team1", std::to_string(kClubA));
    add("team2", std::to_string(kClubB));
    add("endDate", "2026.12.31");
    add("award", "1000");
    return xml + fields + "</event>";
}
inline std::string eventsFile(const std::string& events) {
    return "<Events>" + events + "</Events>";
}

class EventsTest : public EconomyTest {
protected:
    EventsTest() {
        ServerClock::install(&server);
        setLevel(EventUtil::kMinPlayerLevel);
    }
    ~EventsTest() override { ServerClock::uninstall(&server); }

    void setLevel(int level) { career->exp = ExpUtil::getExp(level); }
    static EventConfProxy& table() { return EventConfProxy::instance(); }

    SetServerClock server;
};

}  // namespace brv::test
