#pragma once
// Marks the camera that draws the UI. The first one becomes the instance; it stays registered
// until that camera itself is destroyed, whatever other UI cameras come and go.

#include "engine/core/Component.hpp"

namespace brv {

class UICamera : public Component {
public:
    static UICamera* Instance();
    static bool hasInstnace() { return Instance() != nullptr; }
    // The pointer is over a UI element that takes input (kick and replay input ignore it then).
    static bool isHitUI();

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace brv
