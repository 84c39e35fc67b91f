// The events table: the fields of an event with their defaults and caps, the rules that leave
// an event out, the closing moment of a closing day, files that break off and leave the table
// as it was, and the events that wait for the player. Also checks the shipped events file and
// how its closing days come round.
#include <gtest/gtest.h>

#include <set>

#include "EventsFixture.hpp"
#include "base/xml/XMLParser.hpp"
#include "data/tables/NumberText.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "economy/events/EventLoader.hpp"
#include "economy/events/EventUtil.hpp"
#include "economy/events/ShippedEvents.hpp"
#include "engine/services/Resources.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

constexpr double kJan2027 = 1798761600.0;  // 2027-01-01 00:00:00

TEST_F(EventsTest, FieldsTakeTheirDefaultsAndCapsAndBrokenRulesLeaveTheEventOut) {
    struct Case {
        const char* fields;
        bool kept;
        int award = 1000, exp = 0, cost = 2;
        bool haveET = false;
    } cases[] = {
        {"", true},
        {"<award>5000</award><exp>800</exp>", true, 3000, 500},
        {"<award>0</award><exp>100</exp>", true, 0, 100},
        {"<award>0</award><exp>0</exp>", false},
        {"<award>-5</award>", true, -5},  // negative numbers are taken as they are
        {"<cost>0</cost>", true, 1000, 0, 0},
        {"<cost>7</cost>", true, 1000, 0, 7},
        {"<haveET>1</haveET>", true, 1000, 0, 2, true},
        {"<haveET>2</haveET>", true, 1000, 0, 2, false},
        {"<team1>0</team1>", false},
        {"<team2>999999</team2>", false},  // not in the team table
        {"<team1>10001</team1><team2>10005</team2>", true},
        {"<name></name>", false},
        {"<endDate></endDate>", false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(table().initData(eventsFile(eventXml("e", c.fields)))) << c.fields;
        EventConfProxy::EventPtr e = table().getEventVO("e");
        ASSERT_EQ(e != nullptr, c.kept) << c.fields;
        EXPECT_EQ(table().getEventList().size(), c.kept ? 1u : 0u) << c.fields;
        if (!e) continue;
        EXPECT_EQ(e->awardCoins, c.award) << c.fields;
        EXPECT_EQ(e->exp, c.exp) << c.fields;
        EXPECT_EQ(e->costGems, c.cost) << c.fields;
        EXPECT_EQ(e->haveET, c.haveET) << c.fields;
    }
    ASSERT_TRUE(table().initData(eventsFile(eventXml("", "") + eventXml("ok"))));
    EXPECT_EQ(table().getEventList().size(), 1u) << "an event without id is left out";
}

TEST_F(EventsTest, AClosingDayEndsAtTheEndOfThatDayInGreenwichTime) {
    struct Case {
        const char* day;
        std::optional<double> seconds;
    } cases[] = {
        {"2026.12.31", kJan2027},
        {"2027.1.31", 1801440000.0},  // 2027-02-01
        {"2028.2.29", 1835481600.0},  // a leap day: 2028-03-01
        {"2026-12-31", 0.0},          // not three parts: closed at once
        {"2026.12", 0.0},
        {"2026.12.31.1", 0.0},
        {"2026.2.30", std::nullopt},  // three parts but no calendar day
        {"2026.13.1", std::nullopt},
        {"2026.x.1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(EventConfProxy::strToSeconds(c.day), c.seconds) << c.day;
}

TEST_F(EventsTest, AFileThatBreaksOffLeavesTheTableAsItWas) {
    const std::string broken[] = {
        "",
        "<Other><event/></Other>",
        "<Events></Events>",
        eventsFile(eventXml("a", "<award>many</award>")),
        eventsFile(eventXml("a", "<cost></cost>")),
        eventsFile(eventXml("a", "<endDate>2026.2.30</endDate>")),
        "<Events>" + eventXml("a"),  // cut off
        "</x></Events>",             // the reader refuses it
    };
    LogCapture log;
    for (const std::string& text : broken) EXPECT_FALSE(table().initData(text)) << text;
    EXPECT_FALSE(table().inited()) << "no file has been read to its end yet";

    ASSERT_TRUE(table().initData(eventsFile(eventXml("kept"))));
    for (const std::string& text : broken) {
        size_t errors = log.errors.size();
        EXPECT_FALSE(table().initData(text)) << text;
        EXPECT_GT(log.errors.size(), errors) << "logged: " << text;
        EXPECT_TRUE(table().inited());
        ASSERT_EQ(table().getEventList().size(), 1u) << text;
        EXPECT_NE(table().getEventVO("kept"), nullptr);
    }
    // A later sound file replaces the table.
    ASSERT_TRUE(table().initData(eventsFile(eventXml("new"))));
    EXPECT_EQ(table().getEventVO("kept"), nullptr);
}

TEST_F(EventsTest, EventsWaitWhileOpenAndNotWonFromLevelTen) {
    std::string late = "<endDate>2027.6.30</endDate>";
    EventVO anything;
    EXPECT_FALSE(EventUtil::isOutDate(anything)) << "no table read: nothing has closed";
    EXPECT_FALSE(EventUtil::haveEvent());
    ASSERT_TRUE(table().initData(eventsFile(eventXml("a") + eventXml("b", late) +
                                            eventXml("hyphen", "<endDate>2026-12-31</endDate>"))));
    EXPECT_TRUE(EventUtil::isOutDate(*table().getEventVO("hyphen")));
    EXPECT_EQ(EventUtil::eventNum(), 2);
    EXPECT_TRUE(EventUtil::haveEvent());

    setLevel(9);
    EXPECT_EQ(EventUtil::eventNum(), 0);
    EXPECT_FALSE(EventUtil::haveEvent());
    setLevel(10);

    server.ready = false;
    EXPECT_FALSE(EventUtil::haveEvent()) << "not before the clock is synchronised";
    server.ready = true;

    // Open up to the last second of the closing day, closed at the end of it.
    server.now = kJan2027 - 1;
    EXPECT_FALSE(EventUtil::isOutDate(*table().getEventVO("a")));
    server.now = kJan2027;
    EXPECT_TRUE(EventUtil::isOutDate(*table().getEventVO("a")));
    EXPECT_EQ(EventUtil::eventNum(), 1);

    career->finishedEvents.push_back({"b", 2, 1, kClubA});
    EXPECT_FALSE(EventUtil::haveEvent()) << "won";

    CookieForLeague::setCurrentLeagueData(nullptr);
    EXPECT_EQ(EventUtil::eventNum(), 0);
}

TEST_F(EventsTest, TwoEventsOfOneIdAreBothListedAndOneWinTakesBoth) {
    ASSERT_TRUE(table().initData(
        eventsFile(eventXml("twin", "<award>10</award>") + eventXml("twin", "<award>20</award>"))));
    ASSERT_EQ(table().getEventList().size(), 2u);
    EXPECT_EQ(table().getEventVO("twin")->awardCoins, 20);
    EXPECT_EQ(EventUtil::eventNum(), 2);
    career->finishedEvents.push_back({"twin", 1, 0, kClubA});
    EXPECT_EQ(EventUtil::eventNum(), 0);
}

// What the game offers when no events address is set.
TEST(ShippedEvents, AreOpenPlayableAndKeepTheRulesOfTheFile) {
    for (const auto& team : TeamsConfigProxy::instance().getTeamList())
        EXPECT_NE(team->id, 0) << team->name << ": id 0 means no team in an events file";
    std::optional<std::string> text = Resources::current().text(EventLoader::kLocalResource);
    ASSERT_TRUE(text);
    EventConfProxy table;
    ASSERT_TRUE(table.initData(*text));
    // The numbers as written, before the table caps them.
    std::optional<XMLNode> root = XMLParser().Parse(*text);
    ASSERT_TRUE(root);
    const XMLNodeList* written = root->GetNodeList("Events>0>event");
    ASSERT_NE(written, nullptr);
    for (const XMLNode& e : *written) {
        auto number = [&e](const char* field) {
            return NumberText::parseInt(e.GetValue(std::string(field) + ">0>_text").value_or("0"));
        };
        EXPECT_LE(number("award").value_or(-1), EventConfProxy::kMaxAwardCoins);
        EXPECT_LE(number("exp").value_or(-1), EventConfProxy::kMaxExp);
    }
    ASSERT_GE(table.getEventList().size(), 3u);
    EXPECT_EQ(table.getEventList().size(), written->size()) << "every shipped event is valid";
    std::set<std::string> ids;
    for (const auto& e : table.getEventList()) {
        EXPECT_TRUE(ids.insert(e->id).second) << e->id << " twice";
        EXPECT_TRUE(e->haveET) << e->id;
        EXPECT_EQ(e->costGems, EventVO::kDefaultCostGems) << e->id;
        EXPECT_GT(e->awardCoins + e->exp, 0) << e->id;
        EXPECT_NE(e->team1, e->team2) << e->id;
    }
}

// A closing day that has ended moves on by whole cycles to the first one ahead; one still ahead,
// or one that is no calendar day, stays as written.
TEST(ShippedEvents, ClosingDaysThatHaveEndedComeRoundToTheNextTurn) {
    constexpr double kDay = 86400.0;
    struct Case {
        const char* written;
        double now;
        const char* turn;
    } cases[] = {
        {"2027.1.4", kJan2027, "2027.1.4"},                    // still ahead
        {"2026.12.31", kJan2027 - 1.0, "2026.12.31"},          // its last second
        {"2026.12.31", kJan2027, "2027.1.28"},                 // ended at that very second
        {"2026.12.31", kJan2027 + 27 * kDay, "2027.1.28"},     // the next turn's own day
        {"2026.12.31", kJan2027 + 28 * kDay, "2027.2.25"},     // and past it
        {"2027.1.4", kJan2027 + 5 * 365 * kDay, "2032.1.26"},  // years on, within a cycle
        {"2026-12-31", kJan2027 + 30 * kDay, "2026-12-31"},    // closed at once, as written
        {"2026.2.30", kJan2027, "2026.2.30"},                  // no calendar day
    };
    for (const Case& c : cases) {
        const std::string file =
            eventsFile(eventXml("e", std::string("<endDate>") + c.written + "</endDate>"));
        EXPECT_EQ(ShippedEvents::comeRound(file, c.now),
                  eventsFile(eventXml("e", std::string("<endDate>") + c.turn + "</endDate>")))
            << c.written << " at " << c.now;
    }
}

// Whatever the day, every shipped event is open and closes within one cycle.
TEST(ShippedEvents, AreOpenWithinOneCycleOnAnyDay) {
    constexpr double kDay = 86400.0;
    constexpr double kCycle = ShippedEvents::kCycleDays * kDay;
    std::optional<std::string> text = Resources::current().text(EventLoader::kLocalResource);
    ASSERT_TRUE(text);
    for (double now : {kJan2027 - 2 * kDay, kJan2027 + 40 * kDay, kJan2027 + 3650.5 * kDay}) {
        EventConfProxy table;
        ASSERT_TRUE(table.initData(ShippedEvents::comeRound(*text, now)));
        ASSERT_GE(table.getEventList().size(), 3u);
        for (const auto& e : table.getEventList()) {
            EXPECT_GT(e->endSeconds, now) << e->id << " at " << now;
            EXPECT_LE(e->endSeconds, now + kCycle) << e->id << " at " << now;
        }
    }
}

}  // namespace
}  // namespace brv::test
