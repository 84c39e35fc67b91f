/*
 * Feeds small XML texts to the one shared LevelManager and checks what it reads, refuses and logs,
 * then checks the paging rule of LevelData and how the game mode decides who answers a level
 * request. The helpers build complete rows, so a test spells out just the elements it is about,
 * and setSource() replaces the table held before. Two tests set no source and expect the shipped
 * table's values, so they need a manager that no longer holds another test's text.
 * GameSession::mode is shared state too, and the last test sets it before each group of requests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>

#include "kick/level/AcademyLevelManager.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/level/LevelCheck.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/session/GameSession.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

// One table row; extra elements are appended verbatim, and a required one can be dropped.
std::string row(int level, const std::string& extra = "",
                std::initializer_list<std::string_view> drop = {}) {
    // A complete, valid level, so that a test which changes one element sees the effect of that
    // element alone. ReadsEveryElement relies on these values: kickType 3 has to read as a free
    // kick and forwardCamType 1 as LEFT.
    const std::pair<const char*, std::string> fields[] = {{"level", std::to_string(level)},
                                                          {"haveKeeper", "1"},
                                                          {"ballUnmove", "1"},
                                                          {"ballPos", "0.1|0.5|0.3"},
                                                          {"ballComeTime", "0"},
                                                          {"camType", "0"},
                                                          {"forwardCamType", "1"},
                                                          {"wind", "0"},
                                                          {"playerWallNum", "4"},
                                                          {"keeperDis", "2.5"},
                                                          {"kickType", "3"},
                                                          {"tuto", "0"}};
    std::string out = "<LevelDataNode>";
    // To replace an element, drop it and write it again in extra. Dropping camType and adding one
    // of 7 leaves a single camType; without the drop the row would hold both 0 and 7.
    for (const auto& [name, value] : fields)
        if (std::find(drop.begin(), drop.end(), name) == drop.end())
            out += "<" + std::string(name) + ">" + value + "</" + name + ">";
    return out + extra + "</LevelDataNode>";
}

std::string table(const std::string& rows) { return "<LevelData>" + rows + "</LevelData>"; }

// Null when the row was left out as damaged, so callers check the result before reading it.
LevelManager::Level levelOf(const std::string& rows, int level) {
    LevelManager::instance().setSource(table(rows));
    return LevelManager::instance().getDataByLevel(level);
}

TEST(LevelTable, ShippedTableTeachesOnPageOneAndPlaysOnTheTablePitch) {
    LevelManager& table = LevelManager::instance();
    auto page1 = table.getDataByPage(1);
    ASSERT_EQ(page1.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(page1[i]->level, i + 1);
        EXPECT_EQ(page1[i]->tuto, i + 1) << "tutorial step of level " << i + 1;
    }
    EXPECT_TRUE(page1[4]->isDribble());
    EXPECT_GE(table.maxLevels(), 10);
    // The division rounds down, so full pages are visited: 12 levels would give pages 1 and 2.
    // That is why each page here must hold exactly five.
    for (int page = 1; page <= table.maxLevels() / LevelData::kLevelsPerPage; ++page) {
        auto levels = table.getDataByPage(page);
        EXPECT_EQ(levels.size(), 5u) << "page " << page;
        for (const auto& l : levels) {
            EXPECT_EQ(l->groundID, LevelManager::kTablePitch);
            EXPECT_EQ(l->page(), page);
            test::expectPlayable(*l, "challenge level " + std::to_string(l->level));
            if (page > 1) {
                EXPECT_EQ(l->tuto, 0) << l->level;
            }
        }
    }
    // Numbers past the end answer with an empty page or null, not with the nearest level.
    EXPECT_TRUE(table.getDataByPage(99).empty());
    EXPECT_EQ(table.getDataByLevel(99), nullptr);
}

TEST(LevelTable, ReadsEveryElement) {
    // The second enemey carries a fourth number, 9, to show that a vector takes its first three
    // and the row is still accepted.
    auto l = levelOf(row(7,
                         "<useModel>1</useModel><enemey>0.1|0|0.2</enemey>"
                         "<enemey>-0.3|0|0.4|9</enemey><friend>0.5|0|0.6</friend>"),
                     7);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->haveKeeper);
    EXPECT_TRUE(l->ballNoDribble);
    EXPECT_TRUE(l->useModel);
    EXPECT_EQ(l->ballPos, glm::vec3(0.1f, 0.5f, 0.3f));
    EXPECT_EQ(l->forwardCamType, ForwardCamType::LEFT);
    EXPECT_EQ(l->playerWallNum, 4);
    EXPECT_FLOAT_EQ(l->keeperDis, 2.5f);
    EXPECT_TRUE(l->isFreeKick());
    ASSERT_EQ(l->enemeys.size(), 2u);
    EXPECT_EQ(l->enemeys[1], glm::vec3(-0.3f, 0.0f, 0.4f));
    ASSERT_EQ(l->friends.size(), 1u);
    // Five levels to a page: 1 to 5 are page 1, so 7 falls on page 2.
    EXPECT_EQ(l->page(), 2);
    // The row names neither a pitch nor a bullEye, so these two values do not come from its text.
    EXPECT_EQ(l->groundID, 3);
    EXPECT_FALSE(l->bullEye);
}

TEST(LevelTable, OutOfRangeEnumerationsKeepTheirDefaults) {
    LevelManager::instance().setSource(
        table(row(1, "<camType>7</camType>", {"camType"}) +
              row(2, "<forwardCamType>3</forwardCamType>", {"forwardCamType"}) +
              row(3, "<kickType>9</kickType>", {"kickType"})));
    // A number outside the enumeration does not cost the row: the level is still there, with the
    // default in that one field. Text that is no number at all is treated differently, see the
    // damaged rows below.
    EXPECT_EQ(LevelManager::instance().getDataByLevel(1)->camType, CamType::FORWARD);
    EXPECT_EQ(LevelManager::instance().getDataByLevel(2)->forwardCamType, ForwardCamType::MIDDLE);
    EXPECT_EQ(LevelManager::instance().getDataByLevel(3)->kickType, KickType::CORNOR);
}

TEST(LevelTable, WindUnderACornerCameraIsNotNeededAndStrengthSetsTheSpeed) {
    LevelManager::instance().setSource(table(row(1, "<camType>1</camType>", {"camType", "wind"}) +
                                             row(2, "<wind>1</wind>", {"wind"}) +
                                             row(3, "<wind>0.5</wind>", {"wind"})));
    auto& t = LevelManager::instance();
    ASSERT_NE(t.getDataByLevel(1), nullptr);
    EXPECT_EQ(t.getDataByLevel(1)->windVel, glm::vec3(0.0f));
    // Strength is not the speed itself: 1 gives a speed of 1.0, but 0.5 gives 0.6. The test checks
    // the length and that the wind is level, and leaves the horizontal direction open.
    EXPECT_NEAR(glm::length(t.getDataByLevel(2)->windVel), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::length(t.getDataByLevel(3)->windVel), 0.6f, 1e-5f);
    EXPECT_EQ(t.getDataByLevel(2)->windVel.y, 0.0f);
    // Without a corner camera the wind must be written.
    test::LogCapture log;
    LevelManager::instance().setSource(table(row(1, "", {"wind"})));
    EXPECT_EQ(t.getDataByLevel(1), nullptr);
    EXPECT_TRUE(log.hasError("wind"));
}

TEST(LevelTable, EmptyUseModelIsFalseAndARepeatedNumberAnswersWithTheLaterRow) {
    LevelManager::instance().setSource(
        table(row(4, "<useModel></useModel>") + row(4, "<tuto>2</tuto>", {"tuto"})));
    auto& t = LevelManager::instance();
    EXPECT_FALSE(t.getDataByLevel(4)->useModel);
    EXPECT_EQ(t.getDataByLevel(4)->tuto, 2);
    // Both rows stay in the table although they share number 4, so the page and maxLevels() count
    // rows, while a request by number finds the later one.
    EXPECT_EQ(t.getDataByPage(1).size(), 2u);
    EXPECT_EQ(t.maxLevels(), 2);
}

TEST(LevelTable, DamagedRowsAreLoggedAndLeftOutWhileTheOthersPlay) {
    test::LogCapture log;
    // Four kinds of damage: a missing element, a vector part that is no number, a vector with two
    // parts, and a word for an integer. Sound rows stand before and after them, to show that
    // reading goes on past a bad row.
    LevelManager::instance().setSource(table(
        row(1) + row(2, "", {"keeperDis"}) + row(3, "<ballPos>0.1|x|0</ballPos>", {"ballPos"}) +
        row(4, "<enemey>1|2</enemey>") + row(5, "<tuto>two</tuto>", {"tuto"}) + row(6)));
    auto& t = LevelManager::instance();
    EXPECT_NE(t.getDataByLevel(1), nullptr);
    for (int broken : {2, 3, 4, 5}) EXPECT_EQ(t.getDataByLevel(broken), nullptr) << broken;
    EXPECT_NE(t.getDataByLevel(6), nullptr);
    // Just the kept rows count, here levels 1 and 6, so this is not the highest level number.
    EXPECT_EQ(t.maxLevels(), 2);
    EXPECT_TRUE(log.hasError("keeperDis"));
    EXPECT_TRUE(log.hasError("level row 3 left out"));
}

TEST(LevelTable, UnreadableTextIsALoggedErrorAndAnEmptyTable) {
    test::LogCapture log;
    // The closing tag comes first, so the text is not well-formed XML. The old table must not
    // survive the failed load, hence the checks for an empty page and a null level.
    LevelManager::instance().setSource("</LevelData><LevelData>");
    EXPECT_FALSE(log.errors.empty());
    EXPECT_TRUE(LevelManager::instance().getDataByPage(1).empty());
    EXPECT_EQ(LevelManager::instance().getDataByLevel(1), nullptr);
}

TEST(LevelData, PagesAndStaticBalls) {
    LevelData d;
    // The page is the level divided by five, rounded up: 5 gives 1, 6 gives 2, and 0 stays 0.
    for (auto [level, page] : {std::pair{0, 0}, {1, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}}) {
        d.level = level;
        EXPECT_EQ(d.page(), page) << level;
    }
    // A free kick's ball is static even with a come time of 1. A normal kick needs both
    // conditions: ballNoDribble alone is not enough until ballComeTime is 0 as well.
    d.kickType = KickType::FREEKICK;
    d.ballComeTime = 1.0f;
    EXPECT_TRUE(d.isBallStatic());
    d.kickType = KickType::NORMAL;
    d.ballNoDribble = true;
    EXPECT_FALSE(d.isBallStatic());
    d.ballComeTime = 0.0f;
    EXPECT_TRUE(d.isBallStatic());
}

TEST(LevelTable, TheModeChoosesWhichLevelAnswers) {
    LevelManager& t = LevelManager::instance();
    GameSession::mode = GameMode::LEAGUE;
    EXPECT_EQ(t.getDataByLevel(1), nullptr);  // no chance generated yet
    LevelDataCondition penalty;
    penalty.kickType = KickType::PENALTY;
    LeagueLevelManager::generate(penalty);
    // In league mode the number is ignored: 1 and 42 give the very same generated level, which is
    // the penalty asked for.
    EXPECT_EQ(t.getDataByLevel(1), t.getDataByLevel(42));
    EXPECT_TRUE(t.getDataByLevel(3)->isPenalty());

    GameSession::mode = GameMode::ACADEMY;
    // Asking twice must give the same object, so an academy level is not generated afresh on each
    // request. Unlike a league level it carries the number asked for.
    auto first = t.getDataByLevel(3);
    EXPECT_EQ(first, t.getDataByLevel(3));
    EXPECT_EQ(first->level, 3);

    // Replay mode reads the table again: tutorial step 1 belongs to level 1 of the shipped table.
    GameSession::mode = GameMode::REPLAY;
    EXPECT_EQ(t.getDataByLevel(1)->tuto, 1);
}

}  // namespace
}  // namespace brv
