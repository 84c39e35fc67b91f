#pragma once
// A camera turned 20 degrees off the goal's axis, from the left or the right, for shots from an
// angle. Its playable ground is a slanted strip: the side bounds run along its heading. In pass
// and dribble levels it moves into open play, sideways and back, by draws from its own
// game-state-seeded sequence.

#include <optional>

#include "base/random/Randomor.hpp"
#include "kick/camera/ACam.hpp"

namespace brv {

class SideCam : public ACam {
public:
    static constexpr float kFollowDelay = 0.5f;  // seconds after the win

    bool isLeftCam = true;
    float _camRotateY = KickPitch::kSideCamTurn;  // degrees

    void init() override;
    float getMaxX(float z) const override;
    float getMinX(float z) const override;
    void putBall(GameObject& door, GameObject& ball) override;
    glm::vec3 referPos() const { return _referPos; }

protected:
    void update() override { followHolder(kFollowDelay); }

private:
    void initPosForPassOrDribble();
    void initReferPos();
    float slant(float z) const;

    std::optional<Randomor> randomor;
    float _totalX = 0.0f;  // bottom edge's ground width over cos(turn)
    glm::vec3 _referPos{0.0f};
};

}  // namespace brv
