#pragma once
// The framework's base of UI components: shows or hides its whole object through `enabled`, and
// remembers whether it was released (hidden by Release, or never shown since it was made).

#include "framework/behaviour/ZGBehaviour.hpp"

namespace brv {

class ZGComponent : public ZGBehaviour {
public:
    bool IsReleased() const { return _isReleased; }
    void SetIsReleased(bool released) { _isReleased = released; }

    // Whether the object is active in the scene, itself and all its parents. These hide the
    // engine's own flag: writing switches the component and its object together.
    bool enabled() const;
    void setEnabled(bool on);

    // Hides the object and marks the component released.
    void Release();

protected:
    void start() override { OnStart(); }
    void update() override { OnUpdate(); }

    virtual void OnStart() {}
    virtual void OnUpdate() {}

private:
    bool _isReleased = true;
};

}  // namespace brv
