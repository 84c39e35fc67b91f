#pragma once
// The burst of a struck target, in its own plane: a white flash, a gold shock ring widening
// from the target's edge, the target's pieces flung out and falling, and a spray of gold
// sparks toward the kicker. It takes the target's place and turn, runs on game time (a paused
// kick holds it), has faded by kShowSeconds and goes kLifeSeconds after it was made.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class MeshRenderer;

class BullEyeHitEffect : public Component {
public:
    static constexpr const char* kName = "BullEyeHitEffect";
    static constexpr float kLifeSeconds = 2.5f;
    static constexpr float kShowSeconds = 1.4f;
    static constexpr float kFlashSeconds = 0.2f;
    static constexpr float kRingSeconds = 0.55f;
    static constexpr float kPieceSeconds = 1.4f;
    static constexpr float kSparkSeconds = 0.5f;
    static constexpr int kPieces = 14;
    static constexpr int kSparks = 10;
    // Metres for a target of scale 1 (0.5 m across); the burst grows with the target.
    static constexpr float kFlashSize = 0.9f;
    static constexpr float kRingFrom = 0.5f;
    static constexpr float kRingTo = 2.2f;
    static constexpr float kPieceSize = 0.09f;
    static constexpr float kPieceSpeed = 2.6f;  // m/s outward in the target's plane
    static constexpr float kSparkReach = 1.1f;
    static constexpr float kGravity = 9.8f;  // m/s², on the pieces only

    // The trail's biggest targets (up to 4) burst no wider than this, or the bursts near the
    // ball would fill the screen.
    static constexpr float kMaxScale = 2.0f;

    // The burst at a target's place and turn; scale is the target's (1.6 when shown in the goal).
    static GameObject* show(glm::vec3 at, glm::quat rotation, float scale);

    float scale() const { return _scale; }
    float age() const;

protected:
    void update() override;

private:
    struct Piece {
        Handle<MeshRenderer> mesh;
        glm::vec3 velocity;  // local, m/s at scale 1
        glm::vec3 spin;      // degrees a second about each axis
    };
    void build();
    void draw(float age);
    void drawPieces(float age);
    void drawSparks(float age);

    float _scale = 1.0f;
    double _bornAt = 0.0;
    glm::vec3 _down{0.0f, -1.0f, 0.0f};  // world down in the burst's own frame
    Handle<MeshRenderer> _flash;
    Handle<MeshRenderer> _ring;
    std::vector<Piece> _pieces;
    std::vector<Handle<MeshRenderer>> _sparks;
};

}  // namespace brv
