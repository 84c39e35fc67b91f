#pragma once
// Rows that slide in one after another: on a child object of a list row (with its own element as
// fade group), it slides in from the right when it starts, delayed by the row's place in its
// list, and slides out to the left when hidden. A hidden row that its list takes again for new
// data slides in again.

#include <glm/vec2.hpp>
#include <optional>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/tween/Ease.hpp"

namespace brv {

class UiElement;

class FBSocreRenderEffect : public Component {
public:
    static constexpr float kShowShift = 600.0f;  // points to the right of the row's place
    static constexpr float kHideShift = 800.0f;  // points to the left of where it is
    static constexpr float kHideFade = 0.5f;     // s

    Ease showEase = Ease::OutSine;
    bool noShowEffect = false;
    float duration = 0.5f;      // s
    float renderDelay = 0.05f;  // s per row before this one

    virtual void show();
    virtual void hide();

protected:
    void awake() override;
    void start() override { show(); }
    void onEnable() override;
    // The slide-in has ended.
    virtual void onShown() {}
    // The row's position among its siblings.
    int order() const;
    UiElement* fadeGroup() const { return _fadeGroup.get(); }

private:
    Handle<UiElement> _fadeGroup;
    bool _hidden = false;            // sent away since it last came in
    std::optional<glm::vec2> _home;  // the row's place, taken when it first came in
};

}  // namespace brv
