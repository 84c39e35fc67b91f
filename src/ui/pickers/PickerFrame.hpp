#pragma once
// What the pickers share around their frame template: they open with their panel zooming in
// and leave once, input off, the panel zooming out and the click sounding, destroyed after it.

#include <functional>

#include "engine/core/GameObject.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv {

class Component;

class PickerFrame {
public:
    static constexpr float kDelay = 0.75f;  // s, the zoom's way out

    // The picker T on a new copy of its template, or null when the template cannot be built.
    template <class T>
    static T* open() {
        return ScreenTemplate::open<T>(T::kTemplate, PanelEntrance::Zoom);
    }

    // Starts the way out unless it has begun; then runs after (may be empty) and destroys the
    // picker's object. Returns false when the picker was already leaving.
    static bool leave(Component& picker, bool& leaving, std::function<void()> after = {});
};

}  // namespace brv
