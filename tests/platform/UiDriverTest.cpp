// The driver taps and drags through real pointer events and refuses what a player could not do.
#include <QFile>

#include "QtTestHost.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

class UiDriverTest : public QtWindowTest {};

TEST_F(UiDriverTest, TapsAButtonAndTheToggle) {
    ASSERT_NE(open("ui/test/Sample"), nullptr);
    int clicks = 0;
    engine.find("Sample/Panel/btns/okBtn")->getComponent<UiButton>()->onClick.connect([&] {
        ++clicks;
    });
    EXPECT_TRUE(driver->tap("Sample/Panel/btns/okBtn"));
    EXPECT_TRUE(driver->tap("Sample/Panel/btns/okBtn"));
    EXPECT_EQ(clicks, 2);

    std::vector<bool> toggled;
    auto* music = engine.find("Sample/Panel/stats/music")->getComponent<UiToggle>();
    music->onToggled.connect([&](bool on) { toggled.push_back(on); });
    EXPECT_TRUE(driver->tap("Sample/Panel/stats/music"));
    // The sample's toggle starts on, so the first tap reports false.
    EXPECT_EQ(toggled, std::vector<bool>{false});

    // The tabs exclude each other: checking cupTab has to uncheck tableTab.
    EXPECT_TRUE(driver->tap("Sample/Panel/tabs/cupTab"));
    EXPECT_TRUE(std::get<bool>(
        engine.find("Sample/Panel/tabs/cupTab")->getComponent<UiElement>()->get("checked")));
    EXPECT_FALSE(std::get<bool>(
        engine.find("Sample/Panel/tabs/tableTab")->getComponent<UiElement>()->get("checked")));
}

// Taps that follow each other quickly at one place reach the window as double taps of a finger
// or double clicks of the mouse; each is still a tap of its own, on a button as on a toggle.
TEST_F(UiDriverTest, QuickTapsInARowAllCount) {
    ASSERT_NE(open("ui/test/Sample"), nullptr);
    int clicks = 0;
    engine.find("Sample/Panel/btns/okBtn")->getComponent<UiButton>()->onClick.connect([&] {
        ++clicks;
    });
    std::vector<bool> toggled;
    engine.find("Sample/Panel/stats/music")
        ->getComponent<UiToggle>()
        ->onToggled.connect([&](bool on) { toggled.push_back(on); });
    for (Pointer pointer : {Pointer::Touch, Pointer::Mouse}) {
        SCOPED_TRACE(pointer == Pointer::Touch ? "touch" : "mouse");
        // The screen and its connections stay in place for both pointers, so the counts start
        // again here.
        clicks = 0;
        toggled.clear();
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(driver->tap("Sample/Panel/btns/okBtn", pointer));
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(driver->tap("Sample/Panel/stats/music", pointer));
        EXPECT_EQ(clicks, 3);
        // From on, three taps give off, on, off. The fourth tap below turns the toggle on again,
        // because the mouse pass expects the same sequence.
        EXPECT_EQ(toggled, (std::vector<bool>{false, true, false}));
        driver->tap("Sample/Panel/stats/music", pointer);  // back to where it started
    }
}

TEST_F(UiDriverTest, RefusesHiddenDisabledAndCoveredElements) {
    ASSERT_NE(open("ui/test/Sample"), nullptr);
    int clicks = 0;
    auto* ok = engine.find("Sample/Panel/btns/okBtn")->getComponent<UiButton>();
    ok->onClick.connect([&] { ++clicks; });

    // Starts after the sample has loaded, so the four errors counted at the end come from the
    // refused taps.
    LogCapture log;
    ok->setInteractable(false);
    EXPECT_FALSE(driver->tap("Sample/Panel/btns/okBtn"));
    EXPECT_TRUE(log.hasError("disabled"));
    // Each obstacle is removed before the next is tried, so a refusal has one possible cause.
    ok->setInteractable(true);

    // The alpha is set on the button's parent and the button itself is left alone, so the driver
    // has to take the ancestors into account.
    engine.find("Sample/Panel/btns")->getComponent<UiElement>()->setAlpha(0);
    EXPECT_FALSE(driver->tap("Sample/Panel/btns/okBtn"));
    EXPECT_TRUE(log.hasError("hidden"));
    engine.find("Sample/Panel/btns")->getComponent<UiElement>()->setAlpha(1);

    EXPECT_FALSE(driver->tap("Sample/Panel/noSuchButton"));
    // Cover opens while Sample stays open. The button is still found, visible and enabled, and
    // what lies above it is the reason to refuse.
    ASSERT_NE(open("ui/test/Cover"), nullptr);
    EXPECT_FALSE(driver->tap("Sample/Panel/btns/okBtn"));
    EXPECT_TRUE(log.hasError("covered by"));
    // One error for each refused tap: disabled, hidden, not found and covered.
    EXPECT_EQ(log.errors.size(), 4u);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiDriverTest, DragMovesTheSliderAndReachesTheEngineInput) {
    ASSERT_NE(open("ui/test/Sample"), nullptr);
    auto* volume = engine.find("Sample/Panel/stats/volume")->getComponent<UiSlider>();
    glm::vec2 at = volume->element().screenCentre();
    std::vector<glm::vec2> seen;
    bool began = false;
    // The drag steps frames before it returns, so the press and the held positions have to be
    // collected by a handler while it is under way.
    engine.frameEnded.connect([&] {
        Input& in = engine.input();
        if (in.pointerPressed()) began = true;
        if (in.pointerHeld()) seen.push_back(in.pointerPosition());
    });
    EXPECT_TRUE(driver->drag(at, at + glm::vec2(-200, 0)));
    // Dragging 200 points to the left has to lower the value as well as move the pointer.
    EXPECT_LT(volume->value(), 0.3f);
    EXPECT_TRUE(began);
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.front().x, at.x, 1.0f);
    EXPECT_NEAR(seen.front().y, at.y, 1.0f);  // stage points, y up, like the element's centre
    EXPECT_NEAR(seen.back().x, at.x - 200, 1.0f);
}

TEST_F(UiDriverTest, WaitsForAnElementAndSavesAScreenshot) {
    LogCapture log;
    // Nothing is open yet, so the wait runs out and logs the path it waited for.
    EXPECT_FALSE(driver->waitFor("Sample/Panel", 0.1f));
    EXPECT_TRUE(log.hasError("Sample/Panel"));
    ASSERT_NE(open("ui/test/Sample"), nullptr);
    GameObject* content = engine.find("Sample/Panel/list/Content");
    const char* names[] = {"Porto Alegre FC",   "Real Cantabria", "Atlético Oriente",
                           "Sporting Lusitano", "Vila Nova SC",   "Unión Costera"};
    // Row 0 shows rank 1 and value 31, row 5 shows rank 6 and value 31 - 15 = 16. The third row is
    // the highlighted one.
    for (int i = 0; i < 6; ++i) {
        GameObject* row = UiElement::instantiate("ui/test/TableRow", content);
        ASSERT_NE(row, nullptr);
        auto* e = row->getComponent<UiElement>();
        e->set("order", i);
        e->set("rank", std::to_string(i + 1));
        e->set("title", std::string(names[i]));
        e->set("value", std::to_string(31 - i * 3));
        e->set("highlighted", i == 2);
    }
    EXPECT_TRUE(driver->waitFor("Sample/Panel/btns/okBtn"));
    // Gives the rows just added time to be laid out and drawn before the picture is taken.
    driver->frames(3);
    std::filesystem::path file = std::filesystem::path(BRV_SCREENSHOT_DIR) / "platform_sample.png";
    // A picture left by an earlier run would satisfy the exists check below, so it is removed
    // first.
    std::filesystem::remove(file);
    EXPECT_TRUE(driver->screenshot("platform_sample"));
    EXPECT_TRUE(std::filesystem::exists(file));

    ASSERT_NE(open("ui/test/Alert"), nullptr);
    driver->frames(2);
    EXPECT_TRUE(driver->screenshot("platform_alert"));
    // The dialog lies on top, so its button takes the tap although Sample is still open beneath
    // it.
    EXPECT_TRUE(driver->tap("Alert/Panel/btns/cancelBtn"));
}

TEST_F(UiDriverTest, EscapeIsTheBackKey) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes straight to the view, without the driver. The engine reports it as a back press
    // in the frame stepped below.
    QCoreApplication::sendEvent(&host->window().view(), &down);
    bool back = false;
    // Once seen, the press is remembered, so a later frame cannot clear it.
    engine.frameEnded.connect([&] { back = back || engine.input().backPressed(); });
    driver->frames(1);
    EXPECT_TRUE(back);
}

// The 3D scene leaves to the UI the presses that land on something that takes them: a button
// counts, a label on a card does not, with the mouse as with a finger.
TEST_F(UiDriverTest, PressesOnButtonsAreOverTheUiAndOnLabelsAreNot) {
    ASSERT_NE(open("ui/test/Sample"), nullptr);
    for (Pointer pointer : {Pointer::Mouse, Pointer::Touch}) {
        SCOPED_TRACE(pointer == Pointer::Touch ? "touch" : "mouse");
        EXPECT_TRUE(driver->tap("Sample/Panel/btns/okBtn", pointer));
        EXPECT_TRUE(engine.input().pointerOverUi());
        // The middle of the home team's name on the match card, 255 points from the top.
        const float top = static_cast<float>(engine.input().screenHeight());
        // Stage points count upwards from the bottom, so 255 from the top is the height less 255.
        // The tap on the label succeeds; it just does not count as a press on the UI.
        EXPECT_TRUE(driver->tapAt({180.0f, top - 255.0f}, pointer));
        EXPECT_FALSE(engine.input().pointerOverUi());
    }
}

}  // namespace
}  // namespace brv::test
