#pragma once
// The UI input dispatcher of a scene. While its input is off no UI element of the scene takes a
// tap and no pointer or key reaches game code: every UI layer is switched off, layers that
// appear meanwhile too, and each gets back its own setting when input returns.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class UiElement;
class GameObject;

class UIEventSystem : public Component {
public:
    // The scene's dispatcher, made on an object of its own when the scene has none.
    static UIEventSystem& Current();

    void SetInputEnabled(bool on);
    bool InputEnabled() const { return _inputEnabled; }

protected:
    void update() override;
    void onDestroy() override;

private:
    struct Switched {
        Handle<UiElement> layer;
        bool wasInteractable = false;
    };
    void switchOffLayers();
    void switchOffUnder(GameObject& object);
    void restoreLayers();

    bool _inputEnabled = true;
    std::vector<Switched> _switched;
};

}  // namespace brv
