#pragma once
// The first of the framework's component bases: the placement node at hand, and a release hook
// that runs once when the component is destroyed, but not while the application shuts down.

#include "engine/core/Component.hpp"
#include "framework/behaviour/ICachedTransform.hpp"

namespace brv {

class ZGBehaviour : public Component, public ICachedTransform {
public:
    Transform& CachedTransform() override;

protected:
    // First frame: nothing here; subclasses extend.
    void start() override {}
    // Runs OnReleaseResources unless it ran already or the application is quitting.
    void onDestroy() override;
    // Subclasses free what they hold. Not called for destructions after the quit notice.
    virtual void OnReleaseResources() {}
    // Marks the component released, so the destructions of shutdown skip the release hook.
    // A subclass that handles the quit notice itself replaces this; its release hook then runs
    // at the destruction that follows.
    void onApplicationQuit() override { _released = true; }

    bool _released = false;

private:
    Transform* cachedTransform_ = nullptr;
};

}  // namespace brv
