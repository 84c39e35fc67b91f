/*
 * Tests the diagnostic overlay, the prompt dialog, the activity indicator and sprite lookup
 * against an in-memory UI backend with three templates. The overlay gets its lines from the
 * attributes of a class handed to DiagnosticCommand, and the tests read them as line objects, as a
 * computed layout or as drawn labels. Commands are placed on game objects through ExecuteOn and do
 * their work over the following frames, so frames() sets both the wait and the simulated frame
 * rate.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/MemoryUi.hpp"
#include "engine/ui/UiImage.hpp"
#include "framework/ui/UISceneController.hpp"
#include "framework/ui/atlas/ExtendedImage.hpp"
#include "framework/ui/commands/BusyIndicator.hpp"
#include "framework/ui/commands/PromptDialogCommand.hpp"
#include "framework/ui/commands/StartActivityIndicatorCommand.hpp"
#include "framework/ui/diagnostics/DiagnosticCommand.hpp"
#include "framework/ui/diagnostics/FPSCounterAttribute.hpp"
#include "framework/ui/diagnostics/MemoryCounterAttribute.hpp"
#include "support/ExpectLog.hpp"

namespace brv::fwtest {

// Serves only as a carrier of attributes. Their order fixes the line numbers used below: 0 is the
// frame counter in its default colour, 1 the memory line, 2 a blue frame counter.
class Gauges {
public:
    static AttributeList Attributes() {
        return {std::make_shared<FPSCounterAttribute>(),
                std::make_shared<MemoryCounterAttribute>(DiagnosticColor::Blue),
                std::make_shared<FPSCounterAttribute>(DiagnosticColor::Blue)};
    }
};

struct UiDiagnosticsTest : ::testing::Test {
    Engine engine;
    MemoryUiBackend* ui = nullptr;
    void SetUp() override {
        auto backend = std::make_unique<MemoryUiBackend>();
        ui = backend.get();
        // Uses the overlay's own constant, so the template is registered under the very path the
        // overlay asks for.
        ui->addTemplate(OverlayLabels::kTemplate,
                        {.name = "OverlayLabel", .kinds = {UiKind::Text}});
        ui->addTemplate("ui/framework/BusyIndicator", {.name = "BusyIndicator"});
        ui->addTemplate("Badge", {.name = "badge", .kinds = {UiKind::Image}});
        engine.setUi(std::move(backend));
    }
    DiagnosticCommand* overlay() {
        ClassRef gauges = &ClassInfo::of<Gauges>();
        // The class reference is the command's argument; without it the command fails its start.
        return ZGCommand<>::ExecuteOn<DiagnosticCommand>(*engine.createObject("diag"), {gauges});
    }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine.step(dt);
    }
};

TEST_F(UiDiagnosticsTest, FrameCounterFollowsRateAndSpeed) {
    DiagnosticCommand* diag = overlay();
    // 130 frames of 1/60 s are a little over two seconds, enough for the counter to have a
    // reading.
    frames(130);
    const auto& fps = *diag->Lines()[0];
    std::string text = fps.Text();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // substr(4) then skips "FPS:".
    ASSERT_EQ(text.rfind("FPS:", 0), 0u);
    // The expected figure lies one above the frame rate, here 61 for 60 and below 26 for 25, and
    // the tolerance of 1.5 lets the plain rate pass as well.
    EXPECT_NEAR(std::stof(text.substr(4)), 61.0f, 1.5f);
    EXPECT_EQ(fps.Style.normalTextColor, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(diag->Lines()[2]->Style.normalTextColor, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(diag->Lines()[1]->Text(), "brv.MemoryCounterAttribute");

    engine.setTimeScale(0.5f);  // a game second now takes twice the frames
    // At half speed 250 frames cover about 2.1 game seconds. The reading must stay near 60 instead
    // of doubling with the frames per game second.
    frames(250);
    text = fps.Text();
    EXPECT_NEAR(std::stof(text.substr(4)), 61.0f, 1.5f);
    engine.setTimeScale(1.0f);
    frames(60, 1.0f / 25.0f);  // a slow device
    EXPECT_NEAR(std::stof(fps.Text().substr(4)), 26.0f, 1.5f);
    // The same line turns from white to red once the rate has dropped to 25.
    EXPECT_EQ(fps.Style.normalTextColor, glm::vec4(1, 0, 0, 1));
}

TEST_F(UiDiagnosticsTest, LinesAreStackedAtTheRightEdge) {
    DiagnosticCommand* diag = overlay();
    frames(2);
    auto lines = diag->Layout(720.0f);
    ASSERT_EQ(lines.size(), 3u);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Lines start at 30 and stand 20 apart, so the three lie at 30, 50 and 70.
        EXPECT_EQ(lines[i].rect.y, 30.0f + 20.0f * static_cast<float>(i));
        // x plus width equals the width given to Layout, so a longer text starts further left and
        // still ends at the edge.
        EXPECT_EQ(lines[i].rect.x + lines[i].rect.z, 720.0f);
        // fixedWidth is the width of one character, so a line is as wide as its text is long.
        EXPECT_EQ(lines[i].rect.z, lines[i].style.fixedWidth * lines[i].text.size());
    }
    // The overlay pass drew one label a line; releasing the command removes them.
    auto labels = engine.findObjectsOfType<UiElement>();
    ASSERT_EQ(labels.size(), 3u);
    // The drawn label agrees with the layout: the second line lies at 30 + 20 = 50.
    EXPECT_EQ(std::get<double>(labels[1]->get("y")), 50.0);
    diag->Terminate(true);
    frames(1);
    EXPECT_EQ(ui->liveCount(), 0u);
}

TEST_F(UiDiagnosticsTest, OverlayWithoutAClassFailsItsStart) {
    test::LogCapture log;
    ZGCommand<>::ExecuteOn<DiagnosticCommand>(*engine.createObject("diag"));
    frames(2);
    // The failed start ends up in the log as an error and does not escape from the engine step.
    EXPECT_TRUE(log.hasError("diagnostics need the class"));
}

TEST_F(UiDiagnosticsTest, PromptBlocksInputAndReportsTheButton) {
    engine.createObject("screen")->addComponent<UISceneController>();
    frames(1);
    using Parameters = PromptDialogCommand::Parameters;
    auto* prompt = ZGCommand<>::ExecuteOn<PromptDialogCommand>(
        *engine.createObject("prompt"), {Parameters("Quit", "Leave the match?", "Yes", "No")});
    frames(1);
    EXPECT_TRUE(engine.input().blocked());
    bool answered = false;
    // Added before the click, because the answer is delivered inside OnAlertButtonClicked and is
    // checked right after it.
    prompt->AsyncToken().AddResponder(
        Responder<PromptDialogCommand>([&](PromptDialogCommand*) { answered = true; }));
    // The button is identified by its caption, which must match one given in the parameters.
    prompt->OnAlertButtonClicked("No");
    EXPECT_TRUE(answered);
    // Choosing the second button is still a successful end of the command; the choice itself is
    // read from IsPositiveClick.
    EXPECT_TRUE(prompt->FinishedWithSuccess());
    EXPECT_FALSE(prompt->IsPositiveClick());
    EXPECT_TRUE(engine.input().blocked());  // the blocker stays until hidden

    // With a single argument the title and the first button fall back to defaults, and the second
    // caption stays empty.
    Parameters plain("Saved");
    EXPECT_EQ(plain.Title, "Message");
    EXPECT_EQ(plain.FirstBtn, "OK");
    EXPECT_EQ(plain.SecondBtn, "");
}

TEST_F(UiDiagnosticsTest, ActivityIndicatorStartsSmallAndKeepsSpinning) {
    auto* command =
        ZGCommand<>::ExecuteOn<StartActivityIndicatorCommand>(*engine.createObject("busy"));
    frames(1);
    EXPECT_TRUE(BusyIndicator::Current().Spinning());
    // The indicator already spins after the first frame, but the command needs one more to finish.
    EXPECT_FALSE(command->FinishedWithSuccess());
    frames(1);
    EXPECT_TRUE(command->FinishedWithSuccess());
    // Two seconds at 60 frames each: the indicator outlives the command that started it and runs
    // until Stop().
    frames(120);
    EXPECT_TRUE(BusyIndicator::Current().Spinning());
    auto* shown = engine.find("BusyIndicator");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(std::get<bool>(shown->getComponent<UiElement>()->get("small")), true);
    BusyIndicator::Current().Stop();
    frames(1);
    EXPECT_EQ(ui->liveCount(), 0u);
}

TEST_F(UiDiagnosticsTest, ImagePicksTheFirstSpriteOfTheName) {
    // The object's name doubles as the atlas name in the error message checked below.
    auto* atlas = engine.createObject("Flags")->addComponent<Atlas>();
    // "ita" is listed twice on purpose; the lookup goes by list order, so "flags/ita-a" wins.
    atlas->SpriteList = {{"ita", "flags/ita-a"}, {"esp", "flags/esp"}, {"ita", "flags/ita-b"}};
    GameObject* badge = UiElement::instantiate("Badge");
    auto* image = badge->addComponent<ExtendedImage>();
    image->SetAtlas(atlas);
    image->SetSprite("ita");
    ASSERT_NE(image->Image(), nullptr);
    EXPECT_EQ(image->Image()->source(), "flags/ita-a");

    test::LogCapture log;
    image->SetSprite("bra");
    EXPECT_TRUE(log.hasError("Sprite name bra not found in atlas Flags"));
    // An unknown name clears the picture and does not leave the earlier flag on show.
    EXPECT_EQ(image->Image()->source(), "");
}

}  // namespace brv::fwtest
