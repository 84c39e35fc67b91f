#pragma once
// A ball pushed ahead while dribbling: the real ball is hidden, without its collider, and this
// look-alike rolls to targetPos in `time` seconds, hopping lightly, with the real ball riding
// along (unless updateRealBallPos is cleared). At the end the real ball shows again 0.1 m past
// the fake along the run, its collider still off (the dribbling state takes it on), and the
// fake goes. GameSession.lastBallVel is the run's average velocity.

#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class FakeDribblingBall : public Component {
public:
    bool updateRealBallPos = true;
    glm::vec3 targetPos{0.0f};
    float time = 3.0f;  // seconds
    float spdY = 0.0f;  // the hop's vertical speed

    static FakeDribblingBall* create(glm::vec3 at, glm::vec3 target, float time,
                                     GameObject* parent = nullptr);

    void start() override;
    void runBall();
    void onUpdate();
    void onDone();

private:
    float _startTime = 0.0f;
    glm::vec3 _dir{0.0f};
    float _radius = 0.0f;
    glm::vec3 _startPos{0.0f};
    Handle<GameObject> _realBall;
    glm::vec3 _rotateDir{0.0f};
    float _rotateSpd = 700.0f;  // degrees a second, slowing by 1 % a frame
};

}  // namespace brv
