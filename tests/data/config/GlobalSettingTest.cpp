// The remote tuning factors: how a downloaded file is applied (ranges, missing and malformed
// values, a comma-decimal device) and how the download is retried.
#include <gtest/gtest.h>

#include <clocale>
#include <deque>

#include "data/config/GameConfig.hpp"
#include "data/config/GlobalSetting.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/services/Web.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

// Answers each request at once with the next queued response; remembers the addresses.
class QueuedWeb final : public WebClient {
public:
    // A request that is finished from the moment it is made, so no thread or socket is involved
    // and timing depends on engine frames alone.
    class Answer final : public WebRequest {
    public:
        explicit Answer(WebResponse r) : response_(std::move(r)) {}
        bool done() const override { return true; }
        const WebResponse& response() const override { return response_; }
        void cancel() override {}

    private:
        WebResponse response_;
    };

    // The callback is ignored, so a result reaches the caller only through the returned request.
    // With no answer queued, the response carries an error, which keeps an unexpected extra
    // request from reading past the end of the queue.
    std::shared_ptr<WebRequest> send(const std::string& url, const WebOptions&, Callback) override {
        urls->push_back(url);
        WebResponse r;
        if (answers->empty()) {
            r.error = "offline";
        } else {
            r = answers->front();
            answers->pop_front();
        }
        return std::make_shared<Answer>(r);
    }
    // Both lists are held by shared pointer because the client itself is moved into the engine;
    // the test keeps its own pointers to queue answers and count requests afterwards.
    std::shared_ptr<std::deque<WebResponse>> answers = std::make_shared<std::deque<WebResponse>>();
    std::shared_ptr<std::vector<std::string>> urls = std::make_shared<std::vector<std::string>>();
};

std::string file(const std::string& body) { return "<GlobalSetting>" + body + "</GlobalSetting>"; }

struct GlobalSettingTest : testing::Test {
    Engine engine;
    // The component is owned by its game object in the engine; the returned pointer is good only
    // until that object is destroyed.
    GlobalSetting* place() {
        return engine.createObject("GlobalSetting")->addComponent<GlobalSetting>();
    }
};

TEST_F(GlobalSettingTest, AFileIsAppliedWithinTheSafeRanges) {
    struct Case {
        const char* what;
        std::string body;
        float keeper, ability;
        bool logsError;
    };
    // Keeper 5 comes down to 2 and ability 0.1 goes up to 0.3. Ability 2.5 passes unchanged, so
    // the two factors do not share one upper limit. A missing or empty element leaves the factor
    // at 1, while text that is not a finite number gives the lower limit 0.3 and logs an error.
    // Spaces around a number and an exponent are accepted.
    const std::vector<Case> cases = {
        {"clamped",
         "<keeperReactMultiper>5</keeperReactMultiper>"
         "<myAbilityMultiper>0.1</myAbilityMultiper>",
         2.0f, 0.3f, false},
        {"only one", "<myAbilityMultiper>1.5</myAbilityMultiper>", 1.0f, 1.5f, false},
        {"empty keeps", "<keeperReactMultiper></keeperReactMultiper>", 1.0f, 1.0f, false},
        {"not a number", "<keeperReactMultiper>fast</keeperReactMultiper>", 0.3f, 1.0f, true},
        {"comma decimal", "<myAbilityMultiper>1,5</myAbilityMultiper>", 1.0f, 0.3f, true},
        {"infinite", "<keeperReactMultiper>inf</keeperReactMultiper>", 0.3f, 1.0f, true},
        {"nan", "<myAbilityMultiper>nan</myAbilityMultiper>", 1.0f, 0.3f, true},
        {"exponent", "<myAbilityMultiper> 2.5e0 </myAbilityMultiper>", 1.0f, 2.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The factors are static and outlive each component, so without this reset one case would
        // start from the result of the one before.
        GlobalSetting::keeperReactMultiper = 1.0f;
        GlobalSetting::myAbilityMultiper = 1.0f;
        // Made anew in each pass, so an error from an earlier case is not counted against this
        // one.
        test::LogCapture log;
        GlobalSetting* setting = place();
        // Called directly with the file text, which tests the reading of the file without any web
        // client.
        setting->onLoadConfigSuccess(file(c.body));
        EXPECT_TRUE(setting->configLoaded());
        EXPECT_FLOAT_EQ(GlobalSetting::keeperReactMultiper, c.keeper);
        EXPECT_FLOAT_EQ(GlobalSetting::myAbilityMultiper, c.ability);
        EXPECT_EQ(!log.errors.empty(), c.logsError);
        // The old component must be gone before the next pass places another, since a second copy
        // removes itself while a first exists. The step lets the destruction take effect.
        engine.destroy(&setting->gameObject());
        engine.step();
    }
}

TEST_F(GlobalSettingTest, APointIsADecimalPointWhateverTheLocale) {
    // Under a comma-decimal locale where the machine has one; the C locale otherwise.
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    // Copied into a string because later setlocale calls may overwrite the text the returned
    // pointer refers to.
    std::string saved = before ? before : "C";
    // Stops at the first locale the machine accepts; a refused name returns null and changes
    // nothing.
    for (const char* name : {"de_DE.UTF-8", "de_DE", "it_IT.UTF-8", "pt_BR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) break;
    place()->onLoadConfigSuccess(file("<keeperReactMultiper>1.5</keeperReactMultiper>"));
    // The locale belongs to the whole process, so it is put back before the check and does not
    // leak into other tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_FLOAT_EQ(GlobalSetting::keeperReactMultiper, 1.5f);
}

TEST_F(GlobalSettingTest, ADamagedFileChangesNothingAndIsNotFetchedAgain) {
    test::LogCapture log;
    // A value other than the default, to tell a factor left alone from one reset to 1.
    GlobalSetting::keeperReactMultiper = 1.7f;
    GlobalSetting* setting = place();
    setting->onLoadConfigSuccess("</GlobalSetting>");
    // Loaded here means that no further fetch is due, not that the content was usable.
    EXPECT_TRUE(setting->configLoaded());
    EXPECT_FLOAT_EQ(GlobalSetting::keeperReactMultiper, 1.7f);
    EXPECT_TRUE(log.hasError("tuning file is not readable"));
}

TEST_F(GlobalSettingTest, AFailedDownloadIsRetriedEveryMinuteUntilOneSucceeds) {
    auto web = std::make_unique<QueuedWeb>();
    // Taken before the client is moved into the engine, after which web is null.
    auto answers = web->answers;
    auto urls = web->urls;
    WebResponse failed;
    failed.status = 503;
    WebResponse good;
    good.status = 200;
    good.body = file("<keeperReactMultiper>0.5</keeperReactMultiper>");
    // First answer a 503, second a good file: the download needs exactly one retry.
    answers->assign({failed, good});
    engine.setWeb(std::move(web));

    GlobalSetting* setting = place();
    // The component starts its download by itself as frames run; nothing here calls startLoad.
    engine.runFrames(2);
    ASSERT_EQ(urls->size(), 1u);
    // Only the start of the address is compared, because what follows ran= is not fixed.
    EXPECT_EQ(urls->front().rfind(GlobalSetting::URL() + "?ran=", 0), 0u);
    EXPECT_FALSE(setting->configLoaded());
    // Stops one second short of the retry time; the two seconds after it carry the clock past that
    // point, which brackets the wait from both sides.
    engine.runFor(GlobalSetting::kRetrySeconds - 1.0f);
    EXPECT_EQ(urls->size(), 1u) << "not before a minute has passed";
    engine.runFor(2.0f);
    EXPECT_EQ(urls->size(), 2u);
    EXPECT_TRUE(setting->configLoaded());
    EXPECT_FLOAT_EQ(GlobalSetting::keeperReactMultiper, 0.5f);
    // Even an explicit start after success sends nothing, and neither does another full retry
    // period.
    setting->startLoad();
    engine.runFor(GlobalSetting::kRetrySeconds + 1.0f);
    EXPECT_EQ(urls->size(), 2u) << "a loaded file is never fetched again";
}

TEST_F(GlobalSettingTest, ASecondCopyRemovesItself) {
    GlobalSetting* first = place();
    place();
    // The surplus copy goes during a step, and the shared instance still has to be the first one.
    engine.step();
    EXPECT_EQ(GlobalSetting::instance(), first);
}

TEST(GameConfig, AutomaticPlayNeedsADebugRun) {
    // Asking for automatic play is not enough: the getter stays false until the debug flag is on
    // too. Both are static, so the test switches them off again at the end.
    GameConfig::AUTO_PLAY(true);
    EXPECT_FALSE(GameConfig::AUTO_PLAY());
    GameConfig::IS_DEBUG = true;
    EXPECT_TRUE(GameConfig::AUTO_PLAY());
    GameConfig::IS_DEBUG = false;
    GameConfig::AUTO_PLAY(false);
}

}  // namespace
}  // namespace brv
