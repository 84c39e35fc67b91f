#pragma once
// Marks the light of a kick camera as the one that would cast the figures' shadows. It has no
// behaviour: the figures and the ball carry their own fake shadows (SimpleShadow), which read
// better on a small screen and cost nothing.

#include "engine/core/Component.hpp"

namespace brv {

class DynamicShadowLight : public Component {};

}  // namespace brv
