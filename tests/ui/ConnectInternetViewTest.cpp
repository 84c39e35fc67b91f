// The no-internet gate over a server clock whose rounds the test answers: a failed retry says
// so and may be tried again after a pause, a successful one closes the gate with a note, and
// the continuation runs once however the gate goes.
#include <gtest/gtest.h>

#include "UiTestFixture.hpp"
#include "data/text/LM.hpp"
#include "economy/clock/GMTTimer.hpp"
#include "support/CannedWeb.hpp"
#include "ui/league/ConnectInternetView.hpp"

namespace brv::test {
namespace {

struct GateScene : UiFixture {
    CannedWeb* web = nullptr;  // every time source answers with its answer
    int continued = 0;

    GateScene() {
        ui->addTemplate(
            ConnectInternetView::kTemplate,
            item("ConnectInternetView",
                 {item("Panel", {item("Panel", {text("Text")}), item("btns", {button("Button")}),
                                 button("closeBtn")})}));
        auto canned = std::make_unique<CannedWeb>();
        web = canned.get();
        web->answer.status = 200;  // with no date yet
        engine.setWeb(std::move(canned));
        GMTTimer::create().urls = {"https://time.test"};
        engine.runFrames(2);  // the launch round fails: no date yet
    }
    std::string message() {
        return engine.find("ConnectInternetView/Panel/Panel/Text")->getComponent<UiText>()->text();
    }
    bool retryAllowed() {
        return engine.find("ConnectInternetView/Panel/btns/Button")
            ->getComponent<UiButton>()
            ->interactable();
    }
};

TEST_F(GateScene, AFailedRetrySaysSoAndASuccessfulOneClosesTheGate) {
    ASSERT_FALSE(GMTTimer::instance()->isReady());
    ConnectInternetView* gate = ConnectInternetView::create([this] { ++continued; });
    engine.runFrames(2);
    tap(engine.find("ConnectInternetView/Panel/btns/Button"));
    engine.runFrames(2);
    EXPECT_FALSE(retryAllowed()) << "not again while the last try is fresh";
    runSeconds(1.1f);
    EXPECT_EQ(message(), LM::getText("no_internet"));
    EXPECT_TRUE(retryAllowed());
    EXPECT_FALSE(gate->hiding());

    web->answer.headers["date"] = "Fri, 18 Dec 2026 01:42:34 GMT";
    gate->retry();
    engine.runFrames(3);
    EXPECT_TRUE(GMTTimer::instance()->isReady());
    EXPECT_TRUE(gate->hiding());
    EXPECT_EQ(engine.find("GameHint/Panel/Text")->getComponent<UiText>()->text(),
              LM::getText("connected"));
    runSeconds(1.5f);
    EXPECT_EQ(engine.findObjectOfType<ConnectInternetView>(), nullptr);
    EXPECT_EQ(continued, 1);
}

TEST_F(GateScene, TheBackKeyClosesTheGateAndItsContinuationRunsOnce) {
    ConnectInternetView::create([this] { ++continued; });
    engine.runFrames(2);
    pressBack();
    pressBack();
    runSeconds(1.5f);
    EXPECT_EQ(engine.findObjectOfType<ConnectInternetView>(), nullptr);
    EXPECT_EQ(continued, 1);
}

}  // namespace
}  // namespace brv::test
