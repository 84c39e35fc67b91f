#pragma once
// Marks the root of the kick scene's controls, which a replay does without: the root hides
// itself at creation when the scene is loaded to replay an attempt.

#include "engine/core/Component.hpp"

namespace brv {

class KickSceneUI : public Component {
protected:
    void awake() override;
};

}  // namespace brv
