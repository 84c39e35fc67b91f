/*
 * Drives the web client against an HTTP server running in the same process. The test thread sends
 * requests and steps the engine, while the server answers from threads of its own. Each test pumps
 * the engine until a condition holds or a limit passes, then compares what the request object, the
 * callback and the server's list of requests saw. The target's prefix picks the server's
 * behaviour, so a test asks for an error, a delay or a large body by its URL alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "LoopbackHttpServer.hpp"
#include "engine/core/Engine.hpp"
#include "platform/web/CurlWebClient.hpp"
#include "support/RealTimePump.hpp"

namespace brv {
namespace {

using test::HttpReply;
using test::HttpRequestSeen;
using test::LoopbackHttpServer;
using test::pumpUntil;
using Clock = std::chrono::steady_clock;

constexpr auto kDate = "Fri, 18 Dec 2026 01:42:34 GMT";

HttpReply route(const HttpRequestSeen& r) {
    if (r.target.starts_with("/missing")) return {404, "nothing here", {}, 0};
    // Three seconds outlast the 0.4 s timeout and the 2 s bound of the failure test, so a request
    // that ends within them was not ended by this answer.
    if (r.target.starts_with("/slow")) return {200, "late", {}, 3000};
    if (r.target.starts_with("/big")) return {200, std::string(5000, 'x'), {}, 0};
    // The spaces around 42 go over the wire as written, so reading back "42" shows that the client
    // trims header values; the capitals in the names test its lower-casing in the same way.
    return {200, "hello " + r.target, {{"Date", kDate}, {"X-Answer", "  42 "}}, 0};
}

// Steps the engine in real time until the condition holds or the limit passes.
class CurlWebClientTest : public testing::Test {
protected:
    // Members are destroyed in reverse order, so the client goes first, while the engine it was
    // built on and the server still exist.
    Engine engine;
    LoopbackHttpServer server{route};
    std::unique_ptr<CurlWebClient> client = std::make_unique<CurlWebClient>(engine);
};

TEST_F(CurlWebClientTest, GetDeliversBodyHeadersAndStatusOnTheMainThread) {
    std::optional<WebResponse> got;
    std::thread::id calledOn;
    auto request = client->get(server.url("/events.xml?ran=123"), [&](const WebResponse& r) {
        got = r;
        calledOn = std::this_thread::get_id();
    });
    // A fatal check, since got is dereferenced below and stays empty if the wait runs out.
    ASSERT_TRUE(pumpUntil(
        engine, [&] { return got.has_value(); }, 5));
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_TRUE(got->ok()) << got->error;
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, "hello /events.xml?ran=123");
    EXPECT_EQ(got->headers.at("date"), kDate);
    EXPECT_EQ(got->headers.at("x-answer"), "42");
    EXPECT_TRUE(request->done());
    EXPECT_EQ(request->response().body, got->body);
    EXPECT_EQ(client->pendingCount(), 0u);
    EXPECT_EQ(server.seen().at(0).target, "/events.xml?ran=123");
}

TEST_F(CurlWebClientTest, ErrorStatusStillCarriesItsBodyAndIsNotOk) {
    auto request = client->get(server.url("/missing"));
    ASSERT_TRUE(pumpUntil(
        engine, [&] { return request->done(); }, 5));
    EXPECT_EQ(request->response().status, 404);
    EXPECT_EQ(request->response().body, "nothing here");
    // A 404 is an answer, not a failed transfer: the error text stays empty and ok() is false
    // because of the status alone.
    EXPECT_TRUE(request->response().error.empty());
    EXPECT_FALSE(request->response().ok());
}

TEST_F(CurlWebClientTest, SendsMethodHeadersAndBody) {
    WebOptions options;
    options.method = "PUT";
    options.headers["X-Key"] = "abc";
    options.body = "payload";
    auto request = client->send(server.url("/store"), options);
    ASSERT_TRUE(pumpUntil(
        engine, [&] { return request->done(); }, 5));
    HttpRequestSeen seen = server.seen().at(0);
    EXPECT_EQ(seen.method, "PUT");
    // The server stores header names in lower case, so X-Key is looked up as x-key.
    EXPECT_EQ(seen.headers["x-key"], "abc");
    EXPECT_EQ(seen.body, "payload");
}

TEST_F(CurlWebClientTest, FailuresGiveAnErrorAndNoStatus) {
    int closedPort = 0;
    {
        // This server lives only for the block. Its destructor closes the listening socket, which
        // leaves a port number that was valid a moment ago and now has no listener to accept a
        // connection.
        LoopbackHttpServer gone(route);
        closedPort = gone.port();
    }
    struct Case {
        std::string name;
        std::string url;
        size_t maxBody;
    };
    // The first two cases allow about a million bytes, so the size limit plays no part in them;
    // the third allows 1000 while /big sends 5000.
    for (const Case& c :
         {Case{"timeout", server.url("/slow"), 1u << 20},
          Case{"refused", "http://127.0.0.1:" + std::to_string(closedPort), 1u << 20},
          Case{"too long", server.url("/big"), 1000}}) {
        WebOptions options;
        options.timeoutSeconds = 0.4f;
        options.maxBodyBytes = c.maxBody;
        auto start = Clock::now();
        auto request = client->send(c.url, options);
        ASSERT_TRUE(pumpUntil(
            engine, [&] { return request->done(); }, 5))
            << c.name;
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(2)) << c.name;
        EXPECT_FALSE(request->response().error.empty()) << c.name;
        EXPECT_FALSE(request->response().ok()) << c.name;
        // For the over-long body the server does send a head with status 200 before the limit is
        // reached, so the status is left out of the check there.
        if (c.name != "too long") {
            EXPECT_EQ(request->response().status, 0) << c.name;
        }
    }
}

TEST_F(CurlWebClientTest, CancelledRequestIsDoneAndNeverCallsBack) {
    bool called = false;
    auto request = client->get(server.url("/slow"), [&](const WebResponse&) { called = true; });
    engine.step();
    request->cancel();
    EXPECT_TRUE(request->done());
    EXPECT_EQ(request->response().error, "cancelled");
    EXPECT_EQ(client->pendingCount(), 0u);
    // A finished answer that raced the cancel is dropped as well.
    auto quick = client->get(server.url("/"), [&](const WebResponse&) { called = true; });
    // The engine is not stepped during this sleep, so an answer may arrive but its callback, which
    // runs on the main thread, has had no turn before the cancel.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    quick->cancel();
    // The condition never holds, so this pumps for the full 0.3 s and gives a stray callback its
    // chance to run.
    pumpUntil(
        engine, [] { return false; }, 0.3);
    EXPECT_FALSE(called);
}

TEST_F(CurlWebClientTest, DestroyingTheClientEndsRequestsInFlightAtOnce) {
    bool slowCalled = false;
    bool quickCalled = false;
    auto request = client->get(server.url("/slow"), [&](const WebResponse&) { slowCalled = true; });
    auto answered = client->get(server.url("/"), [&](const WebResponse&) { quickCalled = true; });
    // The server records a request before it waits out the delay, so /slow is counted here long
    // before its answer is due.
    pumpUntil(
        engine, [&] { return server.seen().size() == 2; }, 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // "/" answers, unposted yet
    // On a busy machine the quick answer may have been run by the pump above already.
    const bool quickBeforeEnd = quickCalled;
    auto start = Clock::now();
    client.reset();
    // The bound lies well below the 3 s delay of /slow, so a client that waited for its transfers
    // to finish would fail here.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
    EXPECT_TRUE(request->done());
    EXPECT_TRUE(answered->done());
    EXPECT_FALSE(request->response().error.empty());
    pumpUntil(
        engine, [] { return false; }, 0.2);  // answers posted before the end are dropped
    EXPECT_FALSE(slowCalled);
    EXPECT_EQ(quickCalled, quickBeforeEnd);
}

// The request carries a signature over the body's digest and the store's own headers, and
// the secret itself never crosses the wire.
TEST_F(CurlWebClientTest, SignedRequestCarriesTheDigestAndASignatureOverIt) {
    WebOptions options;
    options.method = "PUT";
    options.body = "abc";
    options.headers["x-amz-acl"] = "public-read";
    options.signing = {"aws:amz:eu-west-1:s3", "AKIDEXAMPLE000000000",
                       "wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY"};
    auto request = client->send(server.url("/bucket/1%7Cdev"), options);
    ASSERT_TRUE(pumpUntil(
        engine, [&] { return request->done(); }, 5));
    const HttpRequestSeen seen = server.seen().at(0);
    // The body is fixed, so its digest can be compared with a constant. The signature depends on
    // the date as well, so the checks below look only at the parts of the header that stay the
    // same.
    EXPECT_EQ(seen.headers.at("x-amz-content-sha256"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const std::string& auth = seen.headers.at("authorization");
    EXPECT_TRUE(auth.starts_with("AWS4-HMAC-SHA256 Credential=AKIDEXAMPLE000000000/")) << auth;
    EXPECT_NE(auth.find("/eu-west-1/s3/aws4_request"), std::string::npos) << auth;
    // The authorization value lists the names of the signed headers, so finding a name in it shows
    // that the signature covers that header.
    EXPECT_NE(auth.find("x-amz-acl"), std::string::npos) << auth;
    EXPECT_NE(auth.find("x-amz-content-sha256"), std::string::npos) << auth;
    EXPECT_TRUE(seen.headers.contains("x-amz-date"));
    for (const auto& [name, value] : seen.headers)
        EXPECT_EQ(value.find("wJalrXUtnFEMI"), std::string::npos) << name;
    EXPECT_EQ(seen.body, "abc");
}

}  // namespace
}  // namespace brv
