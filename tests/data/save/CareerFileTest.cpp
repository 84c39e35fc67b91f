/*
 * Turns careers into bytes and back, and checks what happens when the bytes are damaged. Encoding
 * the decoded career again and comparing the bytes covers the whole record at once, and single
 * checks then cover sharing and absent records. A snapshot has to keep the same sharing while
 * having no object in common with its source. The damage cases write bytes straight into a slot
 * file and read them through the slot functions, as a load in play would.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "base/file/AtomicFile.hpp"
#include "data/save/CareerFile.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveFixture.hpp"
#include "support/ExpectLog.hpp"
#include "support/SampleCareer.hpp"

namespace brv {
namespace {

using test::sampleCareer;

TEST(CareerFile, RoundTripKeepsEveryFieldSharedAndAbsentRecordsAndMapOrder) {
    auto career = sampleCareer();
    // A key with no teams must survive as a key, not vanish because it has nothing to store.
    career->teamsStatus["1_9"];  // an empty league list, inserted last
    std::string bytes = CareerFile::encode(*career);

    auto loaded = CareerFile::decode(bytes, "sample");
    // Fatal on failure, because the lines below dereference the loaded career.
    ASSERT_TRUE(loaded);
    // Encoding is a function of every field, list, order and the sharing between records.
    EXPECT_EQ(CareerFile::encode(*loaded), bytes);

    EXPECT_EQ(loaded->myPlayerName, "Tomás Ålvik");
    EXPECT_EQ(loaded->nextContract, loaded->pendingContracts[1]);  // one record again
    EXPECT_EQ(loaded->pendingContracts[2]->contract, nullptr);
    // Equal contents do not make records shared: these two were separate objects and must stay so
    // after loading.
    EXPECT_NE(loaded->myContract, loaded->pendingContracts[0]->contract);
    EXPECT_EQ(*loaded->myContract, *career->myContract);
    EXPECT_EQ(loaded->lastTrainTime, career->lastTrainTime);
    std::vector<std::string> order;
    for (auto& [index, teams] : loaded->teamsStatus) order.push_back(index);
    EXPECT_EQ(order, (std::vector<std::string>{"10000_1", "10000_2", "10000_3", "1_9"}));
    EXPECT_TRUE(loaded->teamsStatus.find("1_9")->empty());
    EXPECT_EQ(*loaded->myTeamStatus(), *career->myTeamStatus());
    EXPECT_EQ(loaded->cupStatus[1]->knokoutTeams16, career->cupStatus[1]->knokoutTeams16);
}

TEST(CareerFile, SnapshotIsIndependentAndSharesWhatTheCareerShares) {
    auto career = sampleCareer();
    auto copy = career->snapshot();
    EXPECT_EQ(CareerFile::encode(*copy), CareerFile::encode(*career));
    // The copy's next contract is the copy's own pending contract, so a change through one is seen
    // through the other, as in the career.
    EXPECT_EQ(copy->nextContract, copy->pendingContracts[1]);
    EXPECT_NE(copy->nextContract, career->nextContract);

    // Changes at three depths, a contract, a league record and a cup record, to show that nested
    // objects were copied too and not just the top one.
    career->nextContract->team = 999;
    career->myTeamStatus()->win = 99;
    career->cupStatus[0]->teamsStatus[0]->goals = 77;
    EXPECT_EQ(copy->nextContract->team, 201);
    EXPECT_NE(copy->myTeamStatus()->win, 99);
    EXPECT_NE(copy->cupStatus[0]->teamsStatus[0]->goals, 77);
}

// Bytes with a valid header around the given body.
std::string withHeader(const std::string& body, uint32_t version = CareerFile::kFormatVersion) {
    // Starts from a real header so that the leading bytes stay valid and only the fields set below
    // differ.
    std::string good = CareerFile::encode(LeagueStatusVO{});
    std::string header = good.substr(0, CareerFile::kHeaderSize);
    // Writes a number lowest byte first: version 1 in four bytes becomes 01 00 00 00, whatever the
    // byte order of the machine.
    auto put = [&](size_t at, uint64_t value, size_t width) {
        for (size_t i = 0; i < width; ++i) header[at + i] = static_cast<char>(value >> (8 * i));
    };
    // Header layout: version at 4 in four bytes, body length at 8 in eight, CRC-32 of the body
    // alone at 16 in four. Length and checksum must both fit the new body, or the reader stops
    // there and never reaches the damage under test.
    put(4, version, 4);
    put(8, body.size(), 8);
    uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(body.data()),
                      static_cast<uInt>(body.size()));
    put(16, crc, 4);
    return header + body;
}

class DamagedSlot : public test::SaveFixture {};

TEST_F(DamagedSlot, GivesALoggedErrorNoCareerAndLeavesTheFileAsItIs) {
    std::string good = CareerFile::encode(*sampleCareer());
    std::string flipped = good;
    // Changes one bit and leaves the length alone, so only the checksum can notice it.
    flipped[good.size() / 2] ^= 0x20;
    std::string body = good.substr(CareerFile::kHeaderSize);
    // A body whose first text claims four billion characters, with a checksum that matches.
    std::string hugeCount = withHeader(std::string("\xff\xff\xff\xff\0\0\0\0", 8) + body);

    struct Case {
        const char* name;
        std::string bytes;
        const char* error;
    };
    // The expected errors show which check catches what. Half a file is reported as cut short, not
    // as a bad checksum, so the length is compared first. The last two cases have matching length
    // and checksum and must be caught while the body is being read.
    const Case cases[] = {
        {"empty", "", "cut short"},
        {"header cut", good.substr(0, CareerFile::kHeaderSize - 1), "cut short"},
        {"half a file", good.substr(0, good.size() / 2), "cut short"},
        {"last byte missing", good.substr(0, good.size() - 1), "cut short"},
        {"a byte too many", good + "x", "too long"},
        {"one bit changed", flipped, "checksum"},
        {"not a career", "<xml>this is some other file</xml>", "not a career file"},
        {"newer format", withHeader(body, CareerFile::kFormatVersion + 1), "format version 2"},
        {"huge list count", hugeCount, "longer than the file"},
        {"body cut with a matching checksum", withHeader(body.substr(0, body.size() / 3)),
         "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::path file = slotFile(1);
        ASSERT_TRUE(writeFileAtomic(file, c.bytes));
        test::LogCapture log;
        EXPECT_EQ(CookieForLeague::getLeagueData("NEW_LEAGUE_DATA2"), nullptr);
        EXPECT_TRUE(log.hasError(c.error)) << (log.errors.empty() ? "" : log.errors[0]);
        // Loading must not rewrite or delete a file it cannot read; the bytes stay as they were.
        EXPECT_EQ(readFile(file), c.bytes);
        CookieForLeague::setCurrentLeauge(1);
        EXPECT_EQ(CookieForLeague::currentLeagueData(), nullptr);
        // The slot still counts as used although no career came out of it, so a damaged save is
        // not shown as a free slot.
        EXPECT_TRUE(CookieForLeague::haveDataInSlot(1));
    }
}

TEST_F(DamagedSlot, MissingSlotIsEmptyWithoutError) {
    // No file at all is the normal state of a free slot, unlike a damaged one. Slots count from 0
    // and names from 1, so slot 0 is NEW_LEAGUE_DATA1.
    EXPECT_FALSE(CookieForLeague::haveDataInSlot(0));
    EXPECT_EQ(CookieForLeague::getLeagueData("NEW_LEAGUE_DATA1"), nullptr);
    CookieForLeague::setCurrentLeauge(0);
    EXPECT_EQ(CookieForLeague::current_league_name(), "NEW_LEAGUE_DATA1");
    EXPECT_EQ(CookieForLeague::currentLeagueData(), nullptr);
}

}  // namespace
}  // namespace brv
