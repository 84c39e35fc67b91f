/*
 * Places the view behind the ball in steps that build on each other: sideways by the placement
 * type, then back for pass and dribble levels, and only then are the bounds read off the ground
 * now in view. The random draws are taken in that same order, so adding, dropping or swapping one
 * changes the later ones.
 */
#include "kick/camera/ForwardCam.hpp"

#include <algorithm>

#include "kick/session/GameSession.hpp"

namespace brv {

namespace {
constexpr float kEdgeBeyondPost = KickPitch::kPostX + 2.0f;  // the view's edge past the goal
constexpr float kTouchLineInset = 3.0f;  // pass views keep this far inside the touch line
}  // namespace

void ForwardCam::init() {
    randomor.emplace(static_cast<float>(Randomor::randomSeed()) * 1.5f);
    rememberRest();
    const LevelData* level = levelData();
    setInitPosForX(level ? level->forwardCamType : ForwardCamType::MIDDLE);
    setInitPosForZ(level && level->isPassOrDribble());
    getBoundary();
    ACam::init();
}

void ForwardCam::setInitPosForX(ForwardCamType type) {
    // Callers may come here before init, so the sequence is seeded on demand with the same
    // formula.
    if (!randomor) randomor.emplace(static_cast<float>(Randomor::randomSeed()) * 1.5f);
    const float doorX = doorPosition().x;
    const float h = halfWidth(), w = 2.0f * h;
    float x = doorX;
    switch (type) {
        case ForwardCamType::LEFT:
            // The view's right edge lands 2 m past the right post. With the goal at 0, an edge of
            // 6 and h of 10, x is -4 and the view spans -14 to 6; RIGHT mirrors this, and RANDOM
            // draws between the two.
            x = doorX + kEdgeBeyondPost - h;
            break;
        case ForwardCamType::RIGHT:
            x = doorX - kEdgeBeyondPost + h;
            break;
        case ForwardCamType::RANDOM:
            x = randomor->Range(doorX + kEdgeBeyondPost - h, doorX - kEdgeBeyondPost + h);
            break;
        case ForwardCamType::MIDDLE:
            break;
    }
    const LevelData* level = levelData();
    if (level && level->isPassOrDribble()) {
        // Farthest centre that keeps the view's edge inside the inset: a touch line at 34 and h of
        // 10 give 21. LEFT and RIGHT scale it by a draw and count from world x 0.
        const float side = KickPitch::kTouchLineX - kTouchLineInset - h;
        switch (type) {
            case ForwardCamType::LEFT:
                x = -side * randomor->random();
                break;
            case ForwardCamType::RIGHT:
                x = side * randomor->random();
                break;
            case ForwardCamType::RANDOM:
                // A third of the width is less than half of it, so the goal's middle stays in
                // view.
                x = doorX + randomor->Range(-w / 3.0f, w / 3.0f);
                break;
            case ForwardCamType::MIDDLE:
                x = doorX;
                break;
        }
    }
    glm::vec3 p = transform().position();
    p.x = x;
    transform().setPosition(p);
}

void ForwardCam::setInitPosForZ(bool passOrDribble) {
    if (!passOrDribble) return;
    // Needs randomor filled by init or setInitPosForX. The shift adds to the current z, so a
    // second call would move the camera again.
    const float back =
        randomor->Range(-KickPitch::kPassForwardBackNear, -KickPitch::kPassForwardBackFar);
    transform().translate({0.0f, 0.0f, back});
}

void ForwardCam::getBoundary() {
    const glm::vec3 a = ground(0.0f, 0.0f), b = ground(1.0f, 1.0f);
    const glm::vec3 d = doorPosition();
    _minX = std::max(a.x, d.x - KickPitch::kTouchLineX);
    _maxX = std::min(d.x + KickPitch::kTouchLineX, b.x);
    _minZ = a.z;
    _maxZ = d.z;
}

void ForwardCam::putBall(GameObject& door, GameObject& ball) {
    const LevelData* level = levelData();
    if (!level) return;
    glm::vec3 p = ratioToPos(level->ballPos);
    if (level->isPenalty()) {
        const glm::vec3 d = door.transform().position();
        // Replaces just the ground point; the height argument below still comes from the level.
        p = {d.x, 0.0f, d.z - KickPitch::kPenaltySpot};
    }
    placeBall(ball, p, level->ballPos.y * 1.2f);
}

}  // namespace brv
