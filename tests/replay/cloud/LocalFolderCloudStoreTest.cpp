// The gallery on one machine, driven through the client as the screens drive it: sharing,
// paging newest first, likes, downloads that read as replays, the curated list, and files that
// are damaged or names that would leave the folder.
#include <gtest/gtest.h>

#include "GalleryFixture.hpp"
#include "base/file/AtomicFile.hpp"
#include "replay/ReplayManager.hpp"
#include "replay/cloud/LocalFolderCloudStore.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

using Items = std::optional<std::vector<ReplayItem>>;

// Each test gets a new store on a gallery folder inside its own data folder. The store goes into
// the shared AWSManager, so the tests go through the same client as the screens.
class LocalGallery : public testing::Test {
protected:
    void SetUp() override {
        AWSManager::install(std::make_unique<LocalFolderCloudStore>(folder.dataDir / "gallery"));
    }

    // Shares a replay at that second and waits for the answer.
    bool share(double seconds, const std::string& title, const std::string& bytes = "bytes") {
        Answer<bool> done;
        gallery().PostObject("dev", title, "Ann", "", bytes, done.catcher(), seconds);
        // The order matters: the value may be read only once pumpUntil has reported that an answer
        // arrived.
        return pumpUntil(folder.engine, [&] { return done.arrived(); }) && *done.value;
    }
    // Fetches the next page, moving the client's position on. No page comes back as nullopt; an
    // answer that never arrived does too, but that also fails the expectation.
    Items page() {
        Answer<Items> got;
        gallery().getReplays(got.catcher());
        EXPECT_TRUE(pumpUntil(folder.engine, [&] { return got.arrived(); }));
        return got.value.value_or(std::nullopt);
    }
    static AWSManager& gallery() { return AWSManager::instance(); }
    std::filesystem::path records() const { return folder.dataDir / "gallery" / "records"; }

    ReplayFolder folder;
};

TEST_F(LocalGallery, AnswersOnALaterFrameNotInsideTheCall) {
    Answer<bool> done;
    gallery().PostObject("dev", "t", "o", "", "bytes", done.catcher(), 100.0);
    EXPECT_FALSE(done.arrived());
    folder.engine.step();
    EXPECT_FALSE(done.arrived());  // the file answered; the record is the second step
    folder.engine.step();
    ASSERT_EQ(done.calls, 1);
    EXPECT_TRUE(*done.value);
    // Further frames must not deliver the same answer again.
    folder.engine.runFrames(3);
    EXPECT_EQ(done.calls, 1);
}

TEST_F(LocalGallery, PagesNewestFirstAndStartsAgainAfterAReset) {
    // Twelve records, seconds 0 to 11 past 1700000000: the first page holds 11 down to 2 and the
    // second the remaining 1 and 0.
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(share(1700000000.0 + i, "t" + std::to_string(i)));
    Items first = page();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 10u);
    EXPECT_EQ(first->front().id, "1700000011|dev");
    EXPECT_EQ(first->back().id, "1700000002|dev");
    Items second = page();
    ASSERT_TRUE(second);
    ASSERT_EQ(second->size(), 2u);
    EXPECT_EQ(second->back().id, "1700000000|dev");
    // The last page named no next record, so paging starts again at the newest.
    EXPECT_TRUE(gallery().lastKeyEvaluated.empty());
    Items wrapped = page();
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(wrapped->front().id, "1700000011|dev");
    gallery().lastKeyEvaluated = {};  // the gallery's reset, in the middle of the pages
    Items again = page();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->front().id, "1700000011|dev");
}

// With exactly ten records the first page is full, so the store cannot report the end yet and
// leaves the position at the oldest record. The next call finds nothing, answers without a page
// and keeps that position, unlike the short page above, which clears it.
TEST_F(LocalGallery, AFullLastPageIsFollowedByNoPageAndTheSamePosition) {
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(share(1700000000.0 + i, "t"));
    ASSERT_TRUE(page());
    const CloudAttributes after = gallery().lastKeyEvaluated;
    EXPECT_EQ(after.at("id").text, "1700000000|dev");
    EXPECT_FALSE(page());
    EXPECT_EQ(gallery().lastKeyEvaluated, after);
}

TEST_F(LocalGallery, LikesCountAndALikeWithoutARecordChangesNothing) {
    ASSERT_TRUE(share(1700000000.0, "goal"));
    gallery().like("1700000000|dev");
    gallery().like("1700000000|dev");
    // Must neither fail nor create a record, so the page below still has one item and no file
    // appears under this id.
    gallery().like("1699999999|nobody");
    Items items = page();
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 1u);
    EXPECT_EQ(items->front().like, 2);
    EXPECT_FALSE(std::filesystem::exists(records() / "1699999999|nobody.json"));
}

TEST_F(LocalGallery, ADownloadedReplayReadsAsTheFileThatWasShared) {
    const std::string name = CookieForReplay::getName(1, 1234, 3, 4, 0);
    // The half second is dropped from the key, so the file shared at 1700000000.5 is fetched as
    // "1700000000|dev". Its name is packed inside the bytes and comes back from unpack, not from
    // the key.
    ASSERT_TRUE(share(1700000000.5, "free kick", replayFileBytes(name)));
    Answer<std::optional<std::string>> bytes;
    gallery().downloadReplay("1700000000|dev", bytes.catcher());
    ASSERT_TRUE(pumpUntil(folder.engine, [&] { return bytes.arrived(); }));
    ASSERT_TRUE(*bytes.value);
    std::optional<CompleteReplayData> replay = CookieForReplay::unpack(**bytes.value);
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->name, name);
    EXPECT_EQ(replay->data->frames.size(), 40u);
}

TEST_F(LocalGallery, UploadMarksTheFilePlayedWhenItBegan) {
    ReplayManager::replayName = "first.xml";
    Answer<bool> done;
    gallery().PostObject("dev", "t", "o", "", "bytes", done.catcher(), 100.0);
    ReplayManager::replayName = "second.xml";  // the player moved on before the answer
    ASSERT_TRUE(pumpUntil(folder.engine, [&] { return done.arrived(); }));
    // The name is taken when PostObject is called, not when the answer comes, so the change in
    // between marks nothing.
    EXPECT_TRUE(CookieForReplay::isReplayUploaded("first.xml"));
    EXPECT_FALSE(CookieForReplay::isReplayUploaded("second.xml"));
    ReplayManager::replayName.reset();
}

TEST_F(LocalGallery, CuratedListIsTheOperatorsFileOrElseTheRecordsByScore) {
    // Day 10 is second 864000, which gives the id that the likes below use. Both titles contain
    // markup characters and must come back unchanged.
    ASSERT_TRUE(share(86400.0 * 10, "older & liked"));
    ASSERT_TRUE(share(86400.0 * 11, "newer <b>"));
    for (int i = 0; i < 150; ++i) gallery().like("864000|dev");
    Answer<Items> made;
    gallery().getGoodReplaysFromXML(made.catcher());
    ASSERT_TRUE(pumpUntil(folder.engine, [&] { return made.arrived(); }));
    ASSERT_TRUE(*made.value);
    ASSERT_EQ((*made.value)->size(), 2u);
    EXPECT_EQ((*made.value)->front().title, "older & liked");  // 150 likes beat one day
    EXPECT_EQ((*made.value)->back().title, "newer <b>");

    // From here on the operator's file replaces the computed list: the answer holds its single
    // entry and neither of the two shared records.
    ASSERT_TRUE(writeFileAtomic(folder.dataDir / "gallery" / "good_replays.xml",
                                "<Replays><replay><mainKey>gallery</mainKey><id>x</id><url>x</url>"
                                "<like>1</like><time>5</time></replay></Replays>"));
    Answer<Items> given;
    gallery().getGoodReplaysFromXML(given.catcher());
    ASSERT_TRUE(pumpUntil(folder.engine, [&] { return given.arrived(); }));
    ASSERT_TRUE(*given.value);
    ASSERT_EQ((*given.value)->size(), 1u);
    EXPECT_EQ((*given.value)->front().id, "x");
}

TEST_F(LocalGallery, DamagedRecordsAreSkippedAndEscapingKeysRefused) {
    ASSERT_TRUE(share(1700000000.0, "good"));
    // Cut off in the middle of the record. Its later second places it ahead of the good one, so
    // the store meets the damage first and must go on past it.
    ASSERT_TRUE(writeFileAtomic(records() / "1800000000|bad.json", "{\"id\": {\"S\": "));
    LogCapture log;
    Items items = page();
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 1u);
    EXPECT_EQ(items->front().title, "good");
    EXPECT_TRUE(log.hasError("damaged"));

    // A key becomes part of a file name, so one that climbs out of the folder, contains a
    // separator or is empty is refused. Refusal still arrives as an answer, or the caller would
    // wait for ever.
    for (const std::string key : {"../outside", "..", "a/b", ""}) {
        Answer<std::optional<std::string>> bytes;
        gallery().downloadReplay(key, bytes.catcher());
        ASSERT_TRUE(pumpUntil(folder.engine, [&] { return bytes.arrived(); })) << key;
        EXPECT_FALSE(*bytes.value) << key;
        Answer<bool> saved;
        gallery().saveToDB(key, "t", "o", "", 1.0, key, 0, saved.catcher());
        ASSERT_TRUE(pumpUntil(folder.engine, [&] { return saved.arrived(); })) << key;
        EXPECT_FALSE(*saved.value) << key;
    }
    // This is where "../outside" would land if it were joined to the records folder unchecked.
    EXPECT_FALSE(std::filesystem::exists(folder.dataDir / "gallery" / "outside.json"));
    // One byte over the limit is enough for the upload to be refused.
    EXPECT_FALSE(share(1.0, "huge", std::string(CookieForReplay::kMaxFileBytes + 1, 'x')));
    EXPECT_TRUE(log.hasError("larger than any replay"));
    EXPECT_TRUE(log.hasError("not a plain"));
}

}  // namespace
}  // namespace brv::test
