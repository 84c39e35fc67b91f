#pragma once
// The scrubbing look of a replay camera: while this component is on, the camera's picture is
// drawn through `screenMat`, a full-screen layer of moving scan lines and a faint tint laid
// over the view, so that a dragged replay reads as a picture being wound.

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class ScreenScanLine : public Component {
public:
    static constexpr const char* kDefaultMat = "ui/replay/ScreenScanLine";

    std::string screenMat = kDefaultMat;  // the UI template of the layer
    const std::string& ScreenMat() const { return screenMat; }
    // The layer while shown; null otherwise.
    GameObject* layer() const { return _layer.get(); }

    // The layer comes on the next frame, so that a component switched off as it is added
    // never shows it.
    void update() override;
    void onDisable() override;
    void onDestroy() override { onDisable(); }

private:
    Handle<GameObject> _layer;
};

}  // namespace brv
