#pragma once
// The burst that says "got it" when a figure takes the ball: a white flash at the ball, a ring
// of sparks thrown out of it and a green ring widening round it. Everything has faded after
// kShowSeconds; the object destroys itself kLifeSeconds after it was made. It stays where it
// was made, and it runs on game time, so a paused kick holds it.

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class MeshRenderer;

class GetBallEffect : public Component {
public:
    static constexpr const char* kName = "GetBallEffect";
    static constexpr float kLifeSeconds = 1.2f;  // game seconds from creation to destruction
    // The usual wait from the touch to the burst: the next frame, once the ball has its new way.
    static constexpr float kAfterTouch = 0.001f;
    static constexpr float kShowSeconds = 0.9f;  // the last part (the ring) fades out by then
    static constexpr float kFlashSeconds = 0.25f;
    static constexpr float kSparkSeconds = 0.6f;
    static constexpr int kSparks = 10;
    // Metres at scale 1, sized for a ball at a figure's feet.
    static constexpr float kFlashSize = 1.0f;   // largest diameter of the flash
    static constexpr float kSparkSize = 0.16f;  // diameter of a spark as it leaves
    static constexpr float kSparkReach = 1.2f;  // how far a spark flies from the ball
    static constexpr float kRingFrom = 0.5f;    // the ring's outer diameter as it starts
    static constexpr float kRingTo = 3.0f;      // and as it has faded

    // The burst at a world point; scale 1 for a taken pass, larger for a bigger moment.
    static GameObject* show(glm::vec3 at, float scale = 1.0f);
    // The same at the scene's ball; none, with a logged warning, when there is no ball.
    static GameObject* showAtBall(float scale = 1.0f);
    // showAtBall after a delay in game seconds, so the touch that causes it has landed first.
    // The call outlives whoever asks for it, though not a scene load.
    static void showAtBallAfter(float delay = kAfterTouch, float scale = 1.0f);

    float scale() const { return _scale; }
    // Game seconds since the burst was made.
    float age() const;

protected:
    void update() override;

private:
    void build();
    void draw(float age);
    void drawSparks(float age);

    float _scale = 1.0f;
    double _bornAt = 0.0;
    Handle<MeshRenderer> _flash;
    Handle<MeshRenderer> _ring;
    std::vector<Handle<MeshRenderer>> _sparks;
};

}  // namespace brv
