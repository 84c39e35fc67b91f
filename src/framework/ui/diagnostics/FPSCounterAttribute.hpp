#pragma once
// The frame-rate line: frames counted over windows of a little more than one game second,
// scaled by the game speed, shown "FPS:<n>"; red at 30 or below.

#include "framework/ui/diagnostics/DiagnosticAttribute.hpp"

namespace brv {

class FPSCounterAttribute : public DiagnosticAttribute {
public:
    using DiagnosticAttribute::DiagnosticAttribute;

    void OnStart(const Engine& engine) override;
    void OnUpdate(const Engine& engine) override;
    std::string Text() const override;
    std::unique_ptr<DiagnosticAttribute> Clone() const override {
        return std::make_unique<FPSCounterAttribute>(*this);
    }

private:
    double timeA = 0.0;  // game seconds: start of the counting window
    int fps = 0;         // frames of the current window
    int lastFPS = 0;     // frames of the last closed window
    float speed = 1.0f;  // game-speed factor of the last frame
};

}  // namespace brv
