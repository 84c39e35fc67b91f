// The cloud store against a loopback server that plays the table and the object store: what
// each operation sends, and that every kind of failure answers failure and never success.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GalleryFixture.hpp"
#include "platform/LoopbackHttpServer.hpp"
#include "platform/web/CurlWebClient.hpp"
#include "replay/ReplayManager.hpp"
#include "replay/cloud/AwsCloudStore.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

using nlohmann::json;
using Items = std::optional<std::vector<ReplayItem>>;

constexpr auto kKeyId = "AKIATESTKEY000000001";
// expectEveryOperationFails searches each logged error for this exact text, so it has to stay
// distinctive enough never to turn up in an ordinary message.
constexpr auto kSecret = "c2VjcmV0c2VjcmV0c2VjcmV0c2VjcmV0c2VjcmV0";

// Filled by hand, so the checks in CloudSettings::parse do not run here. Both endpoints are the
// one loopback server: table and object requests reach the same handler, which must tell them
// apart itself.
CloudSettings settingsFor(const LoopbackHttpServer& server) {
    CloudSettings s;
    s.S3Region = s.DynamoRegion = "eu-west-1";
    s.S3BucketName = "replays";
    s.TableName = "gallery_replays";
    s.xmlURL = server.url("/replays/good_replays.xml");
    s.accessKeyId = kKeyId;
    s.secretAccessKey = kSecret;
    s.s3Endpoint = s.dynamoEndpoint = server.url("");
    return s;
}

// A record in the table's own JSON form, where each value is wrapped in its type and numbers
// travel as text. Leaving out the url makes a record that the store has to drop from a page.
json item(const std::string& id, bool withUrl = true) {
    json i = {{"mainKey", {{"S", "gallery"}}},
              {"id", {{"S", id}}},
              {"title", {{"S", "t " + id}}},
              {"time", {{"N", "1700000000"}}},
              {"like", {{"N", "3"}}}};
    if (withUrl) i["url"] = {{"S", id}};
    return i;
}

// Table requests name their operation in this header. Object and curated-list requests carry none
// and give an empty string, which services() takes to mean "not for the table".
std::string target(const HttpRequestSeen& r) {
    auto it = r.headers.find("x-amz-target");
    return it == r.headers.end() ? std::string{} : it->second;
}

// Answers as the two services would, and keeps what was asked.
HttpReply services(const HttpRequestSeen& r) {
    const std::string op = target(r);
    if (op.ends_with(".Query")) {
        json page = {{"Items", json::array()}};
        // Ten records with ids 9 down to 0, newest first as the query asks. Number 4 has no url,
        // so nine of the ten are usable.
        for (int i = 9; i >= 0; --i) page["Items"].push_back(item(std::to_string(i), i != 4));
        // Every page names a next key, the second included, so whether the following query carries
        // ExclusiveStartKey depends only on what the client kept.
        page["LastEvaluatedKey"] = {{"mainKey", {{"S", "gallery"}}}, {"id", {{"S", "0"}}}};
        return {200, page.dump()};
    }
    // The table gives this answer when an update's condition does not hold, so for this server
    // every liked record is missing.
    if (op.ends_with(".UpdateItem"))
        return {400,
                R"({"__type":"com.amazonaws.dynamodb.v20120810#ConditionalCheckFailedException"})"};
    // The remaining table operations, PutItem among them, succeed with an empty object. Below this
    // line only requests without an operation header are left.
    if (!op.empty()) return {200, "{}"};
    // Matched by prefix because the store adds a "?ran=" query to the address. The list is
    // deliberately in the wrong order: a has 5 likes on day 10 (864000 / 86400), b has 150 likes
    // on day 9, and b must come out first.
    if (r.target.starts_with("/replays/good_replays.xml"))
        return {200,
                "<Replays><replay><mainKey>gallery</mainKey><id>a</id><url>a</url>"
                "<like>5</like><time>864000</time></replay><replay><id>b</id><url>b</url>"
                "<like>150</like><time>777600</time></replay></Replays>"};
    return {200, r.method == "GET" ? "replay bytes" : ""};
}

// Runs a real web client against the loopback server. The constructor only connects the two; a
// test must also install a store before it uses gallery(), which lets it choose its own limits or
// settings first.
class CloudStoreTest : public testing::Test {
public:
    explicit CloudStoreTest(LoopbackHttpServer::Handler handler = services)
        : server(std::move(handler)) {
        folder.engine.setWeb(std::make_unique<CurlWebClient>(folder.engine));
    }
    void install(AwsCloudStore::Limits limits = {}) {
        auto store = std::make_unique<AwsCloudStore>(settingsFor(server), limits);
        AWSManager::install(std::move(store));
    }
    static AWSManager& gallery() { return AWSManager::instance(); }
    // Steps frames until the answer is in. It returns void because the ASSERT macros can only be
    // used in such a function.
    template <class T>
    void wait(const Answer<T>& answer) {
        ASSERT_TRUE(pumpUntil(folder.engine, [&] { return answer.arrived(); }));
    }
    // Picks out the requests for one table operation by the end of its header value, so callers
    // pass ".Query" with the dot and need not know the service prefix.
    std::vector<HttpRequestSeen> asked(const std::string& op) const {
        std::vector<HttpRequestSeen> out;
        for (const HttpRequestSeen& r : server.seen())
            if (target(r).ends_with(op)) out.push_back(r);
        return out;
    }

    ReplayFolder folder;
    LoopbackHttpServer server;
};

TEST_F(CloudStoreTest, UploadStoresWholeSecondsInTheKeyAndTheRecord) {
    install();
    ReplayManager::replayName = "mine.xml";
    Answer<bool> done;
    // The .75 must be cut off, not rounded: 1700000000.75 becomes 1700000000 in the object's key,
    // the record's id and its time alike.
    gallery().PostObject("dev-1", "Top corner", "Ann", "", "packed", done.catcher(), 1700000000.75);
    wait(done);
    ASSERT_TRUE(*done.value);
    // The first request is the PUT, so the file is stored before the record that points to it. In
    // the request path the key's "|" is escaped as %7C, while the record holds it plain.
    const HttpRequestSeen put = server.seen().at(0);
    EXPECT_EQ(put.method, "PUT");
    EXPECT_EQ(put.target, "/replays/1700000000%7Cdev-1");
    EXPECT_EQ(put.headers.at("x-amz-acl"), "public-read");
    EXPECT_EQ(put.body, "packed");
    ASSERT_EQ(asked(".PutItem").size(), 1u);
    const json record = json::parse(asked(".PutItem")[0].body);
    EXPECT_EQ(record["TableName"], "gallery_replays");
    EXPECT_EQ(record["Item"]["id"]["S"], "1700000000|dev-1");
    EXPECT_EQ(record["Item"]["url"]["S"], "1700000000|dev-1");
    EXPECT_EQ(record["Item"]["time"]["N"], "1700000000");
    EXPECT_EQ(record["Item"]["like"]["N"], "0");
    EXPECT_EQ(record["Item"]["mainKey"]["S"], "gallery");
    // An empty icon is left out of the record instead of being stored as an empty text.
    EXPECT_FALSE(record["Item"].contains("ownerIcon"));
    EXPECT_TRUE(CookieForReplay::isReplayUploaded("mine.xml"));
    // replayName is static and would otherwise carry over into later tests.
    ReplayManager::replayName.reset();
}

TEST_F(CloudStoreTest, APageOfTenWithOneWithoutUrlGivesNineAndPagingGoesOnOrRestarts) {
    install();
    Answer<Items> first;
    gallery().getReplays(first.catcher());
    wait(first);
    ASSERT_TRUE(*first.value);
    // The record without a url is skipped, yet it still counts towards the ten that the query
    // asked for.
    EXPECT_EQ((*first.value)->size(), 9u);
    EXPECT_EQ((*first.value)->front().id, "9");
    EXPECT_EQ((*first.value)->front().like, 3);
    json query = json::parse(asked(".Query").at(0).body);
    EXPECT_EQ(query["ScanIndexForward"], false);
    EXPECT_EQ(query["Limit"], 10);
    EXPECT_FALSE(query.contains("ExclusiveStartKey"));

    Answer<Items> second;
    gallery().getReplays(second.catcher());
    wait(second);
    query = json::parse(asked(".Query").at(1).body);
    // The second query starts from the key that the first page returned, which the client keeps in
    // lastKeyEvaluated between calls.
    EXPECT_EQ(query["ExclusiveStartKey"]["id"]["S"], "0");

    gallery().lastKeyEvaluated = {};  // the gallery's reset
    Answer<Items> again;
    gallery().getReplays(again.catcher());
    wait(again);
    EXPECT_FALSE(json::parse(asked(".Query").at(2).body).contains("ExclusiveStartKey"));
}

TEST_F(CloudStoreTest, ALikeIsOneConditionalAddAndAMissingRecordIsNoError) {
    install();
    gallery().like("no-such-record");
    ASSERT_TRUE(pumpUntil(folder.engine, [&] { return !asked(".UpdateItem").empty(); }));
    folder.engine.runFrames(5);
    const json update = json::parse(asked(".UpdateItem")[0].body);
    EXPECT_EQ(update["Key"]["id"]["S"], "no-such-record");
    // The table does the addition itself, so two likes at once both count; reading the number and
    // writing it back could lose one.
    EXPECT_EQ(update["UpdateExpression"], "ADD #like :one");
    // Without this condition an update for an unknown id would create a new record holding little
    // more than a like.
    EXPECT_EQ(update["ConditionExpression"], "attribute_exists(#id)");
    EXPECT_EQ(update["ExpressionAttributeNames"]["#like"], "like");
}

TEST_F(CloudStoreTest, DownloadAndCuratedListArriveWhole) {
    install();
    Answer<std::optional<std::string>> bytes;
    gallery().downloadReplay("1|dev", bytes.catcher());
    wait(bytes);
    EXPECT_EQ(*bytes.value, "replay bytes");
    Answer<Items> curated;
    gallery().getGoodReplaysFromXML(curated.catcher());
    wait(curated);
    ASSERT_TRUE(*curated.value);
    ASSERT_EQ((*curated.value)->size(), 2u);
    EXPECT_EQ((*curated.value)->front().id, "b");  // 150 likes a day earlier score 45 more
    const std::string asked = server.seen().back().target;
    ASSERT_TRUE(asked.starts_with("/replays/good_replays.xml?ran=")) << asked;
    // The number differs from call to call, so only its range, 1 to 9999998, can be checked.
    const int ran = std::stoi(asked.substr(asked.find('=') + 1));
    EXPECT_GE(ran, 1);
    EXPECT_LE(ran, 9999998);
    // The curated list is fetched as a public file, without a signature.
    EXPECT_FALSE(server.seen().back().headers.contains("authorization"));
}

// Runs every operation once against a server that always fails in one way; each answers,
// none answers success, and an error is logged.
void expectEveryOperationFails(CloudStoreTest& test, AWSManager& gallery, const char* why) {
    LogCapture log;
    Answer<bool> upload;
    Answer<Items> page, curated;
    Answer<std::optional<std::string>> bytes;
    // All five operations are started before any is waited for, so they also have to fail
    // independently of each other.
    gallery.PostObject("dev", "t", "o", "", "data", upload.catcher(), 5.0);
    gallery.getReplays(page.catcher());
    gallery.downloadReplay("1|dev", bytes.catcher());
    gallery.getGoodReplaysFromXML(curated.catcher());
    gallery.like("1|dev");
    test.wait(upload);
    test.wait(page);
    test.wait(bytes);
    test.wait(curated);
    EXPECT_FALSE(*upload.value) << why;
    // False here means no page at all; an empty list would count as a value and fail this check.
    EXPECT_FALSE(*page.value) << why;
    // The object store may hand over any bytes; they must not read as a replay.
    EXPECT_TRUE(!*bytes.value || !CookieForReplay::unpack(**bytes.value)) << why;
    EXPECT_FALSE(*curated.value) << why;
    // A failed query must not leave a position behind, or the next page would start from a place
    // that no answer gave.
    EXPECT_TRUE(gallery.lastKeyEvaluated.empty()) << why;
    EXPECT_FALSE(log.errors.empty()) << why;
    for (const std::string& e : log.errors) EXPECT_EQ(e.find(kSecret), std::string::npos) << e;
}

struct FailingServer {
    const char* why;
    HttpReply reply;
};

class FailingServices : public CloudStoreTest, public testing::WithParamInterface<FailingServer> {
protected:
    // The parameter is read at each request, and every request gets the same reply whichever
    // service it was meant for.
    FailingServices() : CloudStoreTest([](const HttpRequestSeen&) { return GetParam().reply; }) {}
};

TEST_P(FailingServices, NoOperationReportsSuccess) {
    // Small limits let the cases fail quickly: the 5000-byte body exceeds each 4096-byte limit,
    // while the 2000-byte one stays below them and so must fail for being cut off, not for its
    // size.
    AwsCloudStore::Limits limits;
    limits.objectSeconds = limits.tableSeconds = 0.5f;
    limits.objectBytes = limits.tableBytes = limits.curatedListBytes = 4096;
    install(limits);
    expectEveryOperationFails(*this, gallery(), GetParam().why);
}

// The last case is broken both as JSON and as XML, so one body fails both parsers. Downloading it
// as an object can still succeed, which is why the shared check looks at whether the bytes unpack.
INSTANTIATE_TEST_SUITE_P(
    Cloud, FailingServices,
    testing::Values(FailingServer{"error status", {500, "<Error><Code>InternalError</Code>"}},
                    FailingServer{"refused access", {403, R"({"__type":"x#AccessDenied"})"}},
                    FailingServer{"time-out", {200, "{}", {}, 3000}},
                    FailingServer{"cut-off body", {200, std::string(2000, '{'), {}, 0, 1000}},
                    FailingServer{"huge body", {200, std::string(5000, ' ')}},
                    FailingServer{"malformed JSON and XML",
                                  {200, "{\"Items\": [<Replays><replay><like>many</like>"}}));

TEST_F(CloudStoreTest, ARefusedConnectionAnswersFailure) {
    CloudSettings closed = settingsFor(server);
    {
        // The server lives only inside these braces. Its addresses are copied out first, and once
        // it is gone nothing listens there and connections are refused.
        LoopbackHttpServer gone{services};
        closed.s3Endpoint = closed.dynamoEndpoint = gone.url("");
        closed.xmlURL = gone.url("/replays/good_replays.xml");
    }
    AWSManager::install(std::make_unique<AwsCloudStore>(closed));
    expectEveryOperationFails(*this, gallery(), "refused");
}

// A web client that fails inside the call (no network at all) still gets its answer to the
// caller on a later frame, as every store must.
TEST(CloudStoreOffline, AnswersOnALaterFrameEvenWhenTheWebFailsAtOnce) {
    ReplayFolder folder;
    folder.engine.setWeb(std::make_unique<OfflineWebClient>());
    // Only supplies well-formed addresses; the offline client is the one that gets the requests.
    LoopbackHttpServer unused{services};
    AWSManager::install(std::make_unique<AwsCloudStore>(settingsFor(unused)));
    LogCapture log;
    Answer<Items> page;
    AWSManager::instance().getReplays(page.catcher());
    EXPECT_FALSE(page.arrived());
    folder.engine.step();
    // Exactly one answer, after a single frame.
    ASSERT_EQ(page.calls, 1);
    EXPECT_FALSE(*page.value);
    EXPECT_TRUE(log.hasError("no network"));
}

TEST_F(CloudStoreTest, RemovingTheStoreDropsAnswersInFlight) {
    LoopbackHttpServer slow{[](const HttpRequestSeen&) { return HttpReply{200, "{}", {}, 300}; }};
    CloudSettings s = settingsFor(slow);
    AWSManager::install(std::make_unique<AwsCloudStore>(s));
    Answer<Items> page;
    gallery().getReplays(page.catcher());
    // Takes the store away while its request is still waiting for the slow server.
    AWSManager::install(nullptr);
    // The condition never holds, so this runs its full time and gives a late reply the chance to
    // arrive. The result is ignored because running out of time is expected.
    pumpUntil(
        folder.engine, [] { return false; }, 0.6);
    EXPECT_FALSE(page.arrived());
}

}  // namespace
}  // namespace brv::test
