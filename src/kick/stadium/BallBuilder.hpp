#pragma once
// The match ball as drawn: a panelled low-poly sphere (dark pentagons on white) so its spin
// shows, with a round ground shadow. Radius 0.22 m as drawn; the physics sets its own collider.

namespace brv {

class GameObject;

class BallBuilder {
public:
    static constexpr float kRadius = 0.22f;
    static constexpr const char* kMesh = "kick/ball";
    // A ball object (mesh and shadow; no physics) under parent.
    static GameObject* build(GameObject* parent = nullptr);
};

}  // namespace brv
