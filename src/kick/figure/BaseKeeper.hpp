#pragma once
// The body of the goalkeeper. After every frame on the ground it runs above 1.2 m/s and
// stands otherwise, and once standing it keeps standing for five more frames, so that a keeper
// shuffling on the spot does not flicker between the two. A keeper lying on the ground (his up
// axis 88 degrees or more from the world's) is damped so that he neither bounces nor rolls.
// He turns freely about the vertical only.

#include "kick/figure/APlayer.hpp"

namespace brv {

class BaseKeeper : public APlayer {
public:
    static constexpr float kRunSpeed = 1.2f;    // m/s
    static constexpr int kStandHoldFrames = 5;  // further frames a stand lasts at least
    static constexpr float kLyingDegrees = 88.0f;

    void stand();
    void run();
    void layDown();
    int standFrames() const { return _standFrame; }

    void start() override;
    void lateUpdate() override;
    void onCollisionEnter(Collision& c) override;
    void onCollisionStay(Collision& c) override;

private:
    void dampWhenLying(const Collision& c);

    Rigidbody* _playerRig = nullptr;
    int _standFrame = 0;
};

}  // namespace brv
