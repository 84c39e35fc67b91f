#pragma once
// Puts the developers' aids into the kick scene: the shortcut keys, the marker over the last
// player to touch the ball, every kick camera's ground footprint, the list of shoe effects in
// use and the frame-rate read-out. Each aid decides for itself whether the run may have it, so
// a player's run ends up with none of them. In a development run F1 shows or hides the
// read-out.

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class KickDebugAids : public Component {
public:
    static constexpr const char* kBuffList = "ui/kick/BuffInKickScene";
    static constexpr float kMarkerSize = 0.6f;  // world units across

    // root: the kick scene's root, whose cameras get their footprints.
    static GameObject* build(GameObject* root);

    Handle<GameObject> fpsReadout;

protected:
    void awake() override;
    void update() override;

private:
    static void buildMarker(GameObject* parent);
    static void buildBuffList();
};

}  // namespace brv
