#pragma once
// The diagnostics overlay: started with a class (a ClassRef) or an object (a Component*)
// whose class declares DiagnosticAttribute lines, it updates each line every frame and draws
// them, right-aligned at the top right of the screen, after every frame.

#include <memory>
#include <vector>

#include "framework/state/StateCommand.hpp"
#include "framework/ui/diagnostics/DiagnosticAttribute.hpp"
#include "framework/ui/diagnostics/OverlayLabels.hpp"

namespace brv {

class DiagnosticCommand : public StateCommand {
public:
    static constexpr float kLineHeight = 20.0f;  // layout points

    // Where the lines go on a screen of the given width, in layout points.
    std::vector<OverlayLabel> Layout(float screenWidth) const;
    const std::vector<std::unique_ptr<DiagnosticAttribute>>& Lines() const { return _diagnostics; }

protected:
    void OnStart(const CommandArgs& args) override;
    void OnUpdate() override;
    void OnReleaseResources() override;
    // The overlay pass, after each frame.
    void OnGUI();

private:
    std::vector<std::unique_ptr<DiagnosticAttribute>> _diagnostics;
    bool _containsDiagnostics = false;
    OverlayLabels _labels;
    int _overlayPass = 0;
};

}  // namespace brv
