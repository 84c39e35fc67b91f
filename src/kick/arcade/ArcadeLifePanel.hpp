#pragma once
// The lives of the academy run over the kick scene, as "x3"; a life given back shows the
// life-added effect. Hidden outside academy runs and in replays.

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class ArcadeLifePanel : public Component {
public:
    Handle<GameObject> lifeAddEffect;
    int oldLife = 0;  // the lives when the attempt began

    void refresh();

protected:
    // Listens to the session's life changes through a handle, so a removed panel is never
    // called.
    void start() override;
};

}  // namespace brv
