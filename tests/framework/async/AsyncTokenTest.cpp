/*
 * Fires tokens at lists of responders and records in a string which handlers ran and in what
 * order. A responder holds a result handler and, optionally, a fault handler; FireResponse and
 * FireFault each walk the list with their own kind. The two treat a throwing handler differently,
 * and the list cannot be changed while a walk is under way. An adapter passes a source token's
 * outcomes on to responders of another subject type.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/async/AsyncTokenAdapter.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

struct Subject {
    int id = 7;
};

TEST(AsyncTokenTest, ResponseRunsEveryResultInOrderAndSurvivesAFailingOne) {
    Subject subject;
    AsyncToken<Subject> token(&subject);
    std::string heard;
    token.FireResponse();  // no responders: nothing happens
    token.AddResponder(
        Responder<Subject>([&](Subject* s) { heard += "a" + std::to_string(s->id); }));
    token.AddResponder(Responder<Subject>([](Subject*) { throw std::runtime_error("broken"); }));
    // This responder has only a fault handler. A response logs an error for it and goes on, so "f"
    // is not heard but "c" is.
    token.AddResponder(Responder<Subject>(nullptr, [&](Subject*) { heard += "f"; }));
    token.AddResponder(Responder<Subject>([&](Subject*) { heard += "c"; }));
    test::LogCapture log;
    token.FireResponse();
    EXPECT_EQ(heard, "a7c");
    EXPECT_TRUE(log.hasError("broken"));
    EXPECT_TRUE(log.hasError("without a result handler"));
}

TEST(AsyncTokenTest, FaultSkipsSuccessOnlyRespondersAndLetsAHandlerErrorThroughUnlocked) {
    Subject subject;
    AsyncToken<Subject> token(&subject);
    std::string heard;
    token.AddResponder(Responder<Subject>([&](Subject*) { heard += "r"; }));
    token.AddResponder(Responder<Subject>([](Subject*) {}, [&](Subject*) { heard += "1"; }));
    token.AddResponder(Responder<Subject>(
        [](Subject*) {}, [](Subject*) { throw std::runtime_error("fault handler broke"); }));
    token.AddResponder(Responder<Subject>([](Subject*) {}, [&](Subject*) { heard += "3"; }));
    // Unlike a response, a fault lets the handler's exception out. The responder without a fault
    // handler is passed over, "1" runs, the third throws and "3" is never reached.
    EXPECT_THROW(token.FireFault(), std::runtime_error);
    EXPECT_EQ(heard, "1") << "the error ends the firing";
    EXPECT_FALSE(token.firing()) << "the token is not locked for good";
    token.AddResponder(Responder<Subject>([](Subject*) {}));
    // Four responders plus the one just added, which would have been refused if the token still
    // counted as firing.
    EXPECT_EQ(token.responderCount(), 5u);
}

TEST(AsyncTokenTest, HandlersCannotChangeTheListOfTheTokenThatIsFiring) {
    Subject subject;
    AsyncToken<Subject> token(&subject);
    Responder<Subject> keep([](Subject*) {});
    token.AddResponder(keep);
    token.AddResponder(Responder<Subject>([&](Subject*) {
        token.AddResponder(Responder<Subject>([](Subject*) {}));
        token.RemoveResponder(keep);
    }));
    test::LogCapture log;
    token.FireResponse();
    // Both changes were refused with a warning, so the two original responders remain.
    EXPECT_EQ(token.responderCount(), 2u);
    EXPECT_EQ(log.warnings, (std::vector<std::string>{"Add responder on fire response",
                                                      "Remove responder on fire response"}));
    token.RemoveResponder(keep);  // a copy finds the same responder
    EXPECT_EQ(token.responderCount(), 1u);
}

// A command stand-in with the shape adapters expect.
struct Source : Subject {
    using TokenSubject = Source;
    brv::AsyncToken<Source> token{this};
    // The method has the same name as the class template and hides it inside Source, which is why
    // the types are written with brv::.
    brv::AsyncToken<Source>& AsyncToken() { return token; }
};

TEST(AsyncTokenTest, AdapterRelaysBothOutcomesAndMayGoFirst) {
    Source source;
    std::string heard;
    {
        AsyncTokenAdapter<Source, Subject> adapter(source);
        EXPECT_EQ(adapter.subject(), &source);
        adapter.AddResponder(Responder<Subject>([&](Subject*) { heard += "ok"; },
                                                [&](Subject*) { heard += "fail"; }));
        source.token.FireResponse();
        source.token.FireFault();
        // Source is not a std::string, so this adapter has no subject to offer and gives null.
        AsyncTokenAdapter<Source, std::string> unrelated(source);
        EXPECT_EQ(unrelated.subject(), nullptr);
    }
    // The source outlives the adapters here, so they must have taken their responders off its
    // token when they were destroyed. The text stays as it was.
    source.token.FireResponse();  // the adapters are gone: nothing dangles
    EXPECT_EQ(heard, "okfail");
}

}  // namespace
}  // namespace brv
