#include "framework/behaviour/ZGBehaviour.hpp"

#include "engine/core/GameObject.hpp"

namespace brv {

Transform& ZGBehaviour::CachedTransform() {
    // The node belongs to the object and lives exactly as long as this component's owner.
    if (!cachedTransform_) cachedTransform_ = &transform();
    return *cachedTransform_;
}

void ZGBehaviour::onDestroy() {
    if (!_released) OnReleaseResources();
    _released = true;
}

}  // namespace brv
