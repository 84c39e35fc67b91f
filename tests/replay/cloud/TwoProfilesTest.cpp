// Two players share replays through loopback stand-ins of the cloud table and object store:
// both upload at once, page through each other's records, like the same replay at the same
// moment (both likes count), and download and read each other's replay files. The servers are
// started by the test runner, which names them in BRV_TEST_DYNAMO_ENDPOINT and
// BRV_TEST_S3_ENDPOINT, with the key pair the object store knows; without them the test is
// skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "GalleryFixture.hpp"
#include "engine/services/Web.hpp"
#include "platform/web/CurlWebClient.hpp"
#include "replay/cloud/AwsCloudStore.hpp"

namespace brv::test {
namespace {

using nlohmann::json;
using Items = std::optional<std::vector<ReplayItem>>;

constexpr auto kBucket = "brv-gallery";
constexpr auto kTable = "gallery_replays";
constexpr double kStart = 1767000000.0;
constexpr int kAlreadyThere = 409;

std::optional<CloudSettings> serverSettings() {
    const char* table = std::getenv("BRV_TEST_DYNAMO_ENDPOINT");
    const char* objects = std::getenv("BRV_TEST_S3_ENDPOINT");
    const char* keyId = std::getenv("BRV_TEST_ACCESS_KEY_ID");
    const char* secret = std::getenv("BRV_TEST_SECRET_ACCESS_KEY");
    if (!table || !objects || !keyId || !secret) return std::nullopt;
    CloudSettings s;
    s.S3Region = s.DynamoRegion = "us-east-1";
    s.S3BucketName = kBucket;
    s.TableName = kTable;
    s.s3Endpoint = objects;
    s.dynamoEndpoint = table;
    s.xmlURL = std::string(objects) + "/" + kBucket + "/good_replays.xml";
    s.accessKeyId = keyId;
    s.secretAccessKey = secret;
    return s;
}

// One player: a device of its own with its own client of the gallery.
struct Profile {
    std::string device;
    AWSManager gallery;
    AwsCloudStore* store = nullptr;
};

class TwoProfiles : public testing::Test {
protected:
    void SetUp() override {
        std::optional<CloudSettings> settings = serverSettings();
        if (!settings) GTEST_SKIP() << "no test servers: run through ./run test";
        folder.engine.setWeb(std::make_unique<CurlWebClient>(folder.engine));
        for (Profile* p : {&a, &b}) {
            auto store = std::make_unique<AwsCloudStore>(*settings);
            p->store = store.get();
            p->gallery.setStore(std::move(store));
        }
        makeBucketAndTable(*settings);
    }

    void makeBucketAndTable(const CloudSettings& s) {
        WebOptions bucket;
        bucket.method = "PUT";
        bucket.signing = {s.s3Signing(), s.accessKeyId, s.secretAccessKey};
        auto made = folder.engine.web().send(s.s3Endpoint + "/" + kBucket, bucket);
        ASSERT_TRUE(pumpUntil(folder.engine, [&] { return made->done(); }));
        // Each test makes the bucket it needs; the other one may have made it already.
        ASSERT_TRUE(made->response().ok() || made->response().status == kAlreadyThere)
            << made->response().status << made->response().error << made->response().body;

        json table = {
            {"TableName", kTable},
            {"AttributeDefinitions",
             {{{"AttributeName", "mainKey"}, {"AttributeType", "S"}},
              {{"AttributeName", "id"}, {"AttributeType", "S"}}}},
            {"KeySchema",
             {{{"AttributeName", "mainKey"}, {"KeyType", "HASH"}},
              {{"AttributeName", "id"}, {"KeyType", "RANGE"}}}},
            {"ProvisionedThroughput", {{"ReadCapacityUnits", 5}, {"WriteCapacityUnits", 5}}}};
        Answer<bool> created;
        a.store->callTable(
            "CreateTable", table, [&](std::optional<json> answer, const std::string& error) {
                created.catcher()(answer.has_value() || error == "ResourceInUseException");
            });
        wait(created);
        ASSERT_TRUE(*created.value);
    }

    template <class T>
    void wait(const Answer<T>& answer) {
        ASSERT_TRUE(pumpUntil(folder.engine, [&] { return answer.arrived(); }));
    }
    Items page(Profile& p) {
        Answer<Items> got;
        p.gallery.getReplays(got.catcher());
        wait(got);
        return got.value.value_or(std::nullopt);
    }
    std::optional<std::string> download(Profile& p, const std::string& url) {
        Answer<std::optional<std::string>> got;
        p.gallery.downloadReplay(url, got.catcher());
        wait(got);
        return got.value.value_or(std::nullopt);
    }

    ReplayFolder folder;
    Profile a{"device-a"};
    Profile b{"device-b"};
};

TEST_F(TwoProfiles, ShareLikeAndPlayEachOthersReplays) {
    // Both upload at once: eleven replays from a, then one newer from b, all in flight together.
    std::vector<Answer<bool>> uploads(12);
    const std::string nameA = CookieForReplay::getName(1, 600, 3, 4, 0);
    const std::string nameB = CookieForReplay::getName(1, 700, 5, 6, 1);
    for (int i = 0; i < 11; ++i)
        a.gallery.PostObject(a.device, "a" + std::to_string(i), "Ann", "", replayFileBytes(nameA),
                             uploads[i].catcher(), kStart + i + 0.75);
    b.gallery.PostObject(b.device, "b", "Bo", "https://pictures.example/bo.png",
                         replayFileBytes(nameB, 25), uploads[11].catcher(), kStart + 100.25);
    for (const Answer<bool>& u : uploads) {
        wait(u);
        EXPECT_TRUE(*u.value);
    }

    // b pages through everything, newest first: its own first, then a's.
    Items first = page(b);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 10u);
    EXPECT_EQ(first->front().id, "1767000100|device-b");
    EXPECT_EQ(first->front().ownerIcon, "https://pictures.example/bo.png");
    EXPECT_EQ(first->at(1).id, "1767000010|device-a");
    Items second = page(b);
    ASSERT_TRUE(second);
    ASSERT_EQ(second->size(), 2u);
    EXPECT_EQ(second->back().id, "1767000000|device-a");
    EXPECT_EQ(second->back().time, kStart);

    // Both like a's oldest replay at the same moment, and someone likes a record that is not there.
    const std::string liked = "1767000000|device-a";
    a.gallery.like(liked);
    b.gallery.like(liked);
    b.gallery.like("1|nobody");
    bool bothCounted = pumpUntil(folder.engine, [&] {
        folder.engine.runFrames(20);
        a.gallery.lastKeyEvaluated = {{"mainKey", {CloudAttribute::Kind::String, "gallery"}},
                                      {"id", {CloudAttribute::Kind::String, "1767000001|"}}};
        Items last = page(a);
        return last && last->size() == 1 && last->front().like == 2;
    });
    EXPECT_TRUE(bothCounted);

    // Each downloads the other's replay and reads it as a replay file.
    std::optional<std::string> fromB = download(a, first->front().url);
    std::optional<std::string> fromA = download(b, second->back().url);
    ASSERT_TRUE(fromB && fromA);
    std::optional<CompleteReplayData> replayB = CookieForReplay::unpack(*fromB);
    std::optional<CompleteReplayData> replayA = CookieForReplay::unpack(*fromA);
    ASSERT_TRUE(replayB && replayA);
    EXPECT_EQ(replayB->name, nameB);
    EXPECT_EQ(replayB->data->frames.size(), 25u);
    EXPECT_EQ(replayA->name, nameA);
    EXPECT_EQ(replayA->data->frames.size(), 40u);
}

TEST_F(TwoProfiles, TheCuratedListComesFromTheBucketSorted) {
    const std::string xml =
        "<Replays><replay><mainKey>gallery</mainKey><id>x</id><url>x</url><like>5</like>"
        "<time>1767052800</time></replay><replay><mainKey>gallery</mainKey><id>y</id><url>y</url>"
        "<like>150</like><time>1766966400</time></replay></Replays>";
    Answer<bool> put;
    a.store->putObject("good_replays.xml", xml, put.catcher());
    wait(put);
    ASSERT_TRUE(*put.value);
    Answer<Items> curated;
    b.gallery.getGoodReplaysFromXML(curated.catcher());
    wait(curated);
    ASSERT_TRUE(*curated.value);
    ASSERT_EQ((*curated.value)->size(), 2u);
    EXPECT_EQ((*curated.value)->front().id, "y");
}

}  // namespace
}  // namespace brv::test
