#pragma once
// A row that pops in after a random delay when it starts, and shrinks away on disappear; a row
// on its way out takes no more taps.

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class UiElement;

class RenderAppearEffect : public Component {
public:
    static constexpr float kAppearMaxDelay = 0.5f;     // s
    static constexpr float kAppearFade = 0.5f;         // s
    static constexpr float kAppearScale = 0.8f;        // s
    static constexpr float kDisappearMaxDelay = 0.4f;  // s
    static constexpr float kDisappearTime = 0.7f;      // s

    float duration = kDisappearTime;  // s of the fade out; a row may hurry it

    void appear();
    void disappear();

protected:
    void awake() override;
    void start() override;

private:
    Handle<UiElement> _fadeGroup;
};

}  // namespace brv
