/*
 * Opens the overlay widgets through their own create functions, sends taps and back presses at
 * them, and checks which callbacks ran and what stays registered or alive. Callbacks count into
 * the fixture's oks, cancels and backs, so a test reads how many taps or key presses got through.
 * Time moves only when a test calls engine.step or runSeconds. A closed widget is therefore looked
 * for a step or more later, and two presses without a step between them land in the same frame.
 */
#include "UiTestFixture.hpp"
#include "support/ExpectLog.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/AsynLoadingView.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"
#include "ui/widgets/overlay/BlockCanvas.hpp"
#include "ui/widgets/overlay/CaptionAlert.hpp"
#include "ui/widgets/overlay/GameHint.hpp"
#include "ui/widgets/overlay/StageLoading.hpp"

namespace brv {
namespace {

// GoogleTest builds a new fixture for each test, so the counters start at zero. The callbacks
// capture this and count into the test that opened the widget.
struct DialogFixture : test::UiFixture {
    int oks = 0;
    int cancels = 0;
    // The cancel handler is passed even when cancelButton is false, because the back key can still
    // cancel a dialog that shows no such button.
    Alert* open(bool cancelButton = true) {
        return Alert::create(
            "<color=#FF5A5FFF>Sure?</color>", [this] { ++oks; }, [this] { ++cancels; },
            cancelButton);
    }
    // A screen whose back key counts.
    int backs = 0;
    // Each call makes another object, but they all add to the same backs counter, so a test with
    // two of these screens reads a running total.
    BackWhenClickESC* screenWithBack() {
        GameObject* screen = engine.createObject("Screen");
        auto* back = screen->addComponent<BackWhenClickESC>();
        back->callBack = [this] { ++backs; };
        return back;
    }
};

// The three taps fall in one frame, so the first has to make both buttons inert. root is still
// searched after it, which means the closing dialog must stay alive until the next step.
TEST_F(DialogFixture, OkRunsItsHandlerOnceAndClosesEvenWhenTappedTwice) {
    Alert* alert = open();
    GameObject* root = &alert->gameObject();
    EXPECT_EQ(root->find("Panel/Text")->getComponent<UiText>()->text(),
              "<color=#FF5A5FFF>Sure?</color>");
    engine.step();
    tap(root->find("Panel/btns/okBtn"));
    tap(root->find("Panel/btns/okBtn"));
    tap(root->find("Panel/btns/cancelBtn"));
    engine.step();
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(Alert::instance(), nullptr);
    EXPECT_EQ(ui->liveCount(), 0u);
}

TEST_F(DialogFixture, FadesInAtNormalSpeedAndShowsAtOnceWhilePaused) {
    GameObject* panel = open()->gameObject().find("Panel");
    auto* element = panel->getComponent<UiElement>();
    engine.step();
    EXPECT_LT(element->alpha(), 0.2f);
    runSeconds(0.6f);
    EXPECT_FLOAT_EQ(element->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(element->scale().x, 1.0f);

    // A fade driven by game time would never advance at scale 0, so full alpha after a single step
    // shows that the fade is skipped.
    engine.setTimeScale(0.0f);
    Alert* paused = open(false);
    engine.step();
    auto* pausedPanel = paused->gameObject().find("Panel")->getComponent<UiElement>();
    EXPECT_FLOAT_EQ(pausedPanel->alpha(), 1.0f);
    EXPECT_FALSE(paused->gameObject().find("Panel/btns/cancelBtn")->activeSelf());
    tap(paused->gameObject().find("Panel/btns/okBtn"));
    engine.step();
    EXPECT_EQ(oks, 1) << "buttons work while the clock stands still";
}

TEST_F(DialogFixture, BackKeyCancelsTheTopmostDialogFirstEvenWithoutACancelButton) {
    BackWhenClickESC* back = screenWithBack();
    open();
    int innerCancels = 0;
    // With no OK handler and no cancel button, innerCancels can only rise through the back key.
    Alert::create(
        "inner", nullptr, [&] { ++innerCancels; }, false);
    engine.step();
    pressBack();
    EXPECT_EQ(innerCancels, 1);
    EXPECT_EQ(cancels, 0) << "one press reaches one dialog";
    EXPECT_EQ(backs, 0) << "the screen yields to the dialogs";
    engine.step();
    pressBack();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(backs, 0);
    engine.step();
    // No step separates these two presses. The first one switches the handler off, so the second
    // finds nothing to call and backs stays at 1.
    pressBack();
    pressBack();
    EXPECT_EQ(backs, 1) << "the screen's back acts once";
    EXPECT_FALSE(back->enabled());
}

TEST_F(DialogFixture, BackKeyClosesThePopupOverAScreenAndLeavesTheScreen) {
    BackWhenClickESC* screen = screenWithBack();
    int popupBacks = 0;
    auto* popup = engine.createObject("Popup")->addComponent<BackWhenClickESC>();
    popup->callBack = [&] { ++popupBacks; };
    engine.step();
    pressBack();
    EXPECT_EQ(popupBacks, 1);
    EXPECT_EQ(backs, 0) << "one press reaches the newest screen only";
    EXPECT_TRUE(screen->enabled());
    engine.step();
    pressBack();
    EXPECT_EQ(backs, 1) << "with the popup done, the screen under it takes the key";

    // A screen whose handler is destroyed gives the key back as well.
    BackWhenClickESC* again = screenWithBack();
    auto* gone = engine.createObject("Gone")->addComponent<BackWhenClickESC>();
    gone->callBack = [&] { ++popupBacks; };
    engine.step();
    engine.destroy(&gone->gameObject());
    engine.step();
    pressBack();
    EXPECT_EQ(backs, 2);
    EXPECT_FALSE(again->enabled());
}

TEST_F(DialogFixture, OnePressActsOnceWhateverOrderTheHandlersUpdateIn) {
    // The popup's handler updates before the screen's but came on last, so it is on top.
    int popupBacks = 0;
    auto* popup = engine.createObject("Popup")->addComponent<BackWhenClickESC>();
    popup->callBack = [&] { ++popupBacks; };
    BackWhenClickESC* screen = screenWithBack();
    engine.step();
    // The popup's handler was created first, so this off and on is what makes it the newest.
    // Without it the screen would be on top and take the press.
    popup->setEnabled(false);
    popup->setEnabled(true);
    pressBack();
    EXPECT_EQ(popupBacks, 1);
    EXPECT_EQ(backs, 0) << "the press was the popup's, though the screen's handler ran after it";
    EXPECT_TRUE(screen->enabled());
}

TEST_F(DialogFixture, CaptionDialogAlsoHoldsTheBackKey) {
    screenWithBack();
    // Both handlers are null: the press has nothing to call, yet the dialog must still use it up
    // and keep it from the screen.
    CaptionAlert* alert = CaptionAlert::create("Contract", "Sign?", nullptr, nullptr, true);
    EXPECT_EQ(alert->gameObject().find("Panel/Label")->getComponent<UiText>()->text(), "Contract");
    EXPECT_EQ(CaptionAlert::instance(), alert);
    engine.step();
    pressBack();
    EXPECT_EQ(backs, 0);
}

TEST_F(DialogFixture, MissingDialogTemplateIsReportedAndOpensNothing) {
    // Puts a bare item without children under the alert's template name, so the lookup of
    // Panel/Text fails and the log names that path. create still returns an Alert, which is
    // asserted before it is dereferenced.
    ui->addTemplate("ui/Alert", test::item("Alert"));
    test::LogCapture log;
    Alert* alert = open();
    EXPECT_TRUE(log.hasError("Panel/Text"));
    ASSERT_NE(alert, nullptr);
    tap(&alert->gameObject());  // a dialog without buttons is harmless
}

TEST_F(DialogFixture, BlockerHoldsInputForItsTimeRestartedByEachShowAndIsSingle) {
    BlockCanvas* blocker = BlockCanvas::create();
    EXPECT_EQ(BlockCanvas::create(), blocker);
    EXPECT_FALSE(blocker->blocking());
    blocker->show(0.5f);
    EXPECT_TRUE(ui->hitsInteractive({360, 640}));
    runSeconds(0.3f);
    engine.setTimeScale(0.0f);  // the blocker counts real time
    // The new time replaces the old one and is not added to it. After 0.3 s of the first 0.5 s,
    // 0.2 s were left, yet blocking ends between 0.1 and 0.15 s from here. A time of 0 therefore
    // still holds input briefly.
    blocker->show(0.0f);
    runSeconds(0.1f);
    EXPECT_TRUE(blocker->blocking());
    runSeconds(0.05f);
    EXPECT_FALSE(blocker->blocking());
    EXPECT_FALSE(ui->hitsInteractive({360, 640}));
}

TEST_F(DialogFixture, ToastRisesThenRemovesItself) {
    GameHint* hint = GameHint::create("+50", {1, 0.77f, 0.19f, 1});
    GameObject* root = &hint->gameObject();
    engine.step();
    auto* text = root->find("Panel/Text")->getComponent<UiText>();
    EXPECT_EQ(text->text(), "+50");
    auto* panel = root->find("Panel")->getComponent<UiElement>();
    // The loose bounds only ask that the toast is on its way up at 0.8 s. By 1.4 s it must have
    // gone without being closed by anyone.
    runSeconds(0.8f);
    EXPECT_GT(panel->offset().y, 10.0f);
    EXPECT_LT(panel->offset().y, 60.0f);
    runSeconds(0.6f);
    EXPECT_EQ(ui->liveCount(), 0u);
}

TEST_F(DialogFixture, StageLoadingKeepsTheTemplateTextUntilGivenOne) {
    StageLoading* loading = StageLoading::create("");
    engine.step();
    EXPECT_EQ(StageLoading::instance(), loading);
    auto* text = loading->gameObject().find("txt")->getComponent<UiText>();
    EXPECT_EQ(text->text(), "");
    loading->updateMsg("simulating 40%");
    EXPECT_EQ(text->text(), "simulating 40%");
    engine.destroy(&loading->gameObject());
    // Destroying the object must also clear the registered instance, which is read after the step
    // that carries out the destruction.
    engine.step();
    EXPECT_EQ(StageLoading::instance(), nullptr);
}

TEST_F(DialogFixture, LoadingOverlayStaysASecondThenSlidesOutAndANewOneMayOpenMeanwhile) {
    AsynLoadingView* first = AsynLoadingView::create();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AsynLoadingView::create(), nullptr);
    runSeconds(0.2f);
    AsynLoadingView::close();
    AsynLoadingView::close();  // nothing registered: nothing happens
    // close has already unregistered the first overlay, so create works again while it is still on
    // screen. The handle turns false once the overlay is destroyed, when the raw pointer could no
    // longer be used.
    Handle<AsynLoadingView> old(first);
    AsynLoadingView* second = AsynLoadingView::create();
    ASSERT_NE(second, nullptr);
    // The minimum stay counts from creation, not from close: 0.2 + 0.75 = 0.95 s is still too
    // early, and 0.1 s later, at 1.05 s, the overlay is hiding.
    runSeconds(0.75f);
    EXPECT_FALSE(old->hiding());
    runSeconds(0.1f);
    EXPECT_TRUE(old->hiding());
    runSeconds(0.8f);
    EXPECT_FALSE(old) << "slid out and destroyed";
    EXPECT_EQ(AsynLoadingView::instance(), second);
}

}  // namespace
}  // namespace brv
