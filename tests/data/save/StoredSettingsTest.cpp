/*
 * Checks that what Cookie and CookieForHistory write can be read back from an Engine's Settings,
 * and how empty or malformed stored text is answered. The tests work on one store from two sides:
 * through the typed calls, and through raw keys, which shows the exact text kept and plants text
 * those calls did not write. History goes one step further, since a list of seasons becomes one
 * XML text under a key per slot.
 */
#include <gtest/gtest.h>

#include "data/save/Cookie.hpp"
#include "data/save/CookieForHistory.hpp"
#include "data/save/HistoryXml.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/Settings.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

class StoredSettings : public testing::Test {
protected:
    // The static Cookie calls are given no store, yet their writes are expected in this Engine's
    // settings. A new fixture object, and so a new Engine, is built for each test.
    Engine engine_;
    Settings& store() { return engine_.settings(); }
};

TEST_F(StoredSettings, PageStarsOnlyRiseAndOpenTheNextPage) {
    // The lower second value must not replace the 2. Page 4 was never written and reads as 0
    // stars. Page 1 is open without stars, while page 2 opens once page 1 has one.
    Cookie::setPageStar(3, 2);
    Cookie::setPageStar(3, 1);
    EXPECT_EQ(Cookie::getPageStar(3), 2);
    EXPECT_EQ(Cookie::getPageStar(4), 0);
    EXPECT_TRUE(Cookie::unlocked(1));
    EXPECT_FALSE(Cookie::unlocked(2));
    Cookie::setPageStar(1, 1);
    EXPECT_TRUE(Cookie::unlocked(2));
}

TEST_F(StoredSettings, TextFlagsNeedATextPresenceFlagsOnlyAKey) {
    // An empty text tells the two kinds of flag apart: gameFirstStart needs text and stays false,
    // while noAds is true as soon as its key exists.
    store().setString("gameFirstStart", "");
    store().setString("noAds", "");
    EXPECT_FALSE(Cookie::gameFirstStart());
    EXPECT_TRUE(Cookie::noAds());
    EXPECT_FALSE(Cookie::seeWCPack());

    Cookie::setCupHint(false);  // any value stores "true"
    Cookie::setTeamInfoHint(false);
    EXPECT_EQ(store().getString("cupHint"), "true");
    EXPECT_TRUE(Cookie::cupHint());
    EXPECT_TRUE(Cookie::teamInfoHint());

    Cookie::setLangID(3);
    EXPECT_EQ(Cookie::langID(), 3);
}

// The name holds characters that XML must escape and one outside ASCII, scorerOrder is negative,
// and the second round record has default values, so a round trip covers more than plain numbers.
HistroyVO sampleSeason(int season) {
    HistroyVO h;
    h.season = season;
    h.team = 45;
    h.playerName = "Ana <Ñ> & co";
    h.leagueIndex = "10001_2";
    h.scorerOrder = -1;
    h.finishContract = true;
    RoundRecords match;
    match.round = 3;
    match.playerGoals = 2;
    match.isHome = false;
    h.roundRecords = {match, RoundRecords{}};
    h.cupRecords = {CupHistoryVO{5, 3, 1, 0, 45, 4, 2, -1}};
    return h;
}

TEST_F(StoredSettings, HistoryRoundTripsPerSlotAsXmlOfTheFixedLayout) {
    std::vector<HistroyVO> seasons = {sampleSeason(1), sampleSeason(2)};
    seasons[1].playerName.clear();  // an empty text has no element
    seasons[1].cupRecords.clear();
    CookieForHistory::setHistory(2, seasons);
    EXPECT_EQ(CookieForHistory::getHistory(2), seasons);
    EXPECT_EQ(CookieForHistory::getHistory(1), std::vector<HistroyVO>{});

    // The key ends in the slot number, here 2. The searches below also fix the layout: no white
    // space between tags, and isHome as the first element of a round.
    std::string text = store().getString("HISTORY_PREFIX_2");
    EXPECT_NE(text.find("<ArrayOfHistroyVO>"), std::string::npos);
    EXPECT_NE(text.find("<roundRecords><RoundRecords><isHome>false</isHome>"), std::string::npos);
    EXPECT_NE(text.find("<finishContract>true</finishContract>"), std::string::npos);

    // A season end appends to the stored text; the text is the same as if written whole.
    CookieForHistory::setHistory(1, {seasons[0]});
    // Slot 1 already holds the first season, so this call takes the appending path. Slot 2 got
    // both seasons in one call, and its text is the measure.
    CookieForHistory::setHistory(1, seasons);
    EXPECT_EQ(store().getString("HISTORY_PREFIX_1"), text);
    EXPECT_EQ(CookieForHistory::getHistory(1), seasons);
    CookieForHistory::remove(1);

    // A text another writer stored is read afresh, not answered from the last decoding.
    store().setString("HISTORY_PREFIX_2", HistoryXml::write({seasons.front()}));
    // Slot 2 was last decoded as two seasons, so a size of 1 proves that the new text was read.
    EXPECT_EQ(CookieForHistory::getHistory(2)->size(), 1u);
    store().setString("HISTORY_PREFIX_2", text);

    CookieForHistory::remove(2);
    EXPECT_FALSE(store().hasKey("HISTORY_PREFIX_2"));
}

// An empty text is a valid history without seasons and gives an empty list. The three texts below
// give nullopt instead: a foreign root, an unclosed root, and sound XML whose team is not a
// number.
TEST_F(StoredSettings, UnreadableHistoryIsNoHistory) {
    store().setString("HISTORY_PREFIX_0", "");
    EXPECT_EQ(CookieForHistory::getHistory(0), std::vector<HistroyVO>{});
    for (const char* text : {"<ArrayOfMailVO/>", "<ArrayOfHistroyVO><HistroyVO><team>x</team>",
                             "<ArrayOfHistroyVO><HistroyVO><team>x</team></HistroyVO>"
                             "</ArrayOfHistroyVO>"}) {
        SCOPED_TRACE(text);
        store().setString("HISTORY_PREFIX_0", text);
        test::LogCapture log;
        EXPECT_EQ(CookieForHistory::getHistory(0), std::nullopt);
        // Exactly one error is expected for each text, so a failure reported at two levels would
        // fail here.
        EXPECT_EQ(log.errors.size(), 1u);
    }
}

}  // namespace
}  // namespace brv
