// The framework's own overlays in the real window: the diagnostics lines stack at the top right
// and the busy indicator spins over the middle.
#include "framework/ui/commands/BusyIndicator.hpp"
#include "framework/ui/diagnostics/DiagnosticCommand.hpp"
#include "framework/ui/diagnostics/FPSCounterAttribute.hpp"
#include "framework/ui/diagnostics/MemoryCounterAttribute.hpp"
#include "platform/QtTestHost.hpp"
#include "window/WindowApp.hpp"

namespace brv {
namespace {

class Gauges {
public:
    static AttributeList Attributes() {
        return {std::make_shared<FPSCounterAttribute>(),
                std::make_shared<MemoryCounterAttribute>(DiagnosticColor::White)};
    }
};

// The application exists before the window the test host builds.
struct WithApp {
    WithApp() { windowApp(); }
};

class FrameworkOverlayTest : WithApp, public test::QtWindowTest {};

TEST_F(FrameworkOverlayTest, DiagnosticLinesAndBusyIndicatorDraw) {
    ClassRef gauges = &ClassInfo::of<Gauges>();
    auto* diag = ZGCommand<>::ExecuteOn<DiagnosticCommand>(*engine.createObject("diag"), {gauges});
    BusyIndicator::Current().Start();
    driver->frames(90);
    auto labels = engine.findObjectsOfType<UiElement>();
    std::vector<UiElement*> lines;
    for (UiElement* e : labels)
        if (e->gameObject().name() == "OverlayLabel") lines.push_back(e);
    ASSERT_EQ(lines.size(), 2u);
    float width = engine.ui().layoutSize().x;
    for (size_t i = 0; i < lines.size(); ++i) {
        glm::vec4 rect = lines[i]->item().windowRect();
        EXPECT_NEAR(rect.x + rect.z, width, 1.0f);
        EXPECT_NEAR(rect.y, 20.0f + 20.0f * static_cast<float>(i), 0.5f);
    }
    EXPECT_EQ(std::get<std::string>(lines[0]->get("text")).rfind("FPS:", 0), 0u);
    EXPECT_TRUE(driver->screenshot("framework_overlay"));
    diag->Terminate(true);
    BusyIndicator::Current().Stop();
    driver->frames(2);
}

}  // namespace
}  // namespace brv
