/*
 * Fits a slanted strip of playable ground to a turned view. init first moves the camera if the
 * level asks for it, then measures the bottom edge, finds the reference point at the far end, and
 * derives the bounds from both. _minX and _maxX hold at the reference point's z; getMinX and
 * getMaxX shift them for other rows.
 */
#include "kick/camera/SideCam.hpp"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace brv {

namespace {
constexpr float kTouchLineInset = 0.5f;  // the view's outer bottom corner inside the line
}  // namespace

void SideCam::init() {
    randomor.emplace(Randomor::randomSeed());
    rememberRest();
    const LevelData* level = levelData();
    if (level && level->isPassOrDribble()) initPosForPassOrDribble();
    const float turn = glm::radians(_camRotateY);
    // The edge's x extent is its length times the cosine of the turn, so an extent of 18.8 at 20
    // degrees gives 20.
    _totalX = (ground(1.0f, 0.0f).x - ground(0.0f, 0.0f).x) / std::cos(turn);
    initReferPos();
    _minZ = ground(0.0f, 0.0f).z;
    _maxZ = _referPos.z;
    _minX = _referPos.x - _totalX / 2.0f;
    _maxX = _referPos.x + _totalX / 2.0f;
    ACam::init();
}

void SideCam::initPosForPassOrDribble() {
    const float r1 = randomor->random();
    // Room between the view's outer bottom corner and the inset touch line: a corner at -20 with
    // the line at 34 leaves 13.5. The move below is then drawn between -a and a.
    const float a = isLeftCam ? ground(0.0f, 0.0f).x + KickPitch::kTouchLineX - kTouchLineInset
                              : KickPitch::kTouchLineX - ground(1.0f, 0.0f).x - kTouchLineInset;
    const float r2 = randomor->random();
    const glm::vec3 p = transform().localPosition();
    const float spread = KickPitch::kPassSideLocalZNear - KickPitch::kPassSideLocalZFar;
    transform().setLocalPosition(
        {p.x + 2.0f * a * r2 - a, p.y, KickPitch::kPassSideLocalZNear - spread * r1});
}

void SideCam::initReferPos() {
    glm::vec3 t = ground(0.5f, 1.0f);
    const glm::vec3 d = doorPosition();
    if (t.z > d.z) {
        // Slides the point back along the heading to the goal line: 10 m too far at 20 degrees
        // moves x by 3.64, toward -x for the left camera.
        const float off = (t.z - d.z) * std::tan(glm::radians(_camRotateY));
        t.x += isLeftCam ? -off : off;
        t.z = d.z;
    }
    _referPos = t;
}

float SideCam::slant(float z) const {
    const float s = isLeftCam ? 1.0f : -1.0f;
    // Ten metres nearer than the reference point, the left strip lies 3.64 m toward -x and the
    // right one as far toward +x.
    return s * (_referPos.z - z) * std::tan(glm::radians(_camRotateY));
}

float SideCam::getMaxX(float z) const { return _maxX - slant(z); }

float SideCam::getMinX(float z) const { return _minX - slant(z); }

void SideCam::putBall(GameObject& /*door*/, GameObject& ball) {
    const LevelData* level = levelData();
    if (level) placeBall(ball, ratioToPos(level->ballPos));
}

}  // namespace brv
