#pragma once
// Turns the level the session plays into a situation before the kick scene's first frame:
// enables the level's camera (with its light) and lets it settle, has it place the ball, puts
// the keeper in his goal with his first state, then has PutPlayer place everyone else. A replay
// sets up nothing; it rebuilds the scene itself.

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "kick/camera/ACam.hpp"

namespace brv {

class PutPlayer;

class InitScene : public Component {
public:
    static inline InitScene* instance = nullptr;  // the running kick scene's set-up

    Handle<ACam> leftCornorCam, rightCornorCam, forwardCam, leftSideCam, rightSideCam;
    Handle<GameObject> door, ball, keeper;
    Handle<PutPlayer> putPlayer;
    CamType camType = CamType::FORWARD;

    ACam* enableCam() const { return _enableCam.get(); }
    void setEnableCam(ACam* cam) { _enableCam = cam; }
    ACam* camOf(CamType type) const;

    // The whole set-up, once; the scene runs it before the first frame.
    void setUp();
    void initCam();
    void initBall();
    void initKeeper();

protected:
    void awake() override { instance = this; }
    void start() override { setUp(); }
    void onDestroy() override;

private:
    void placeKeeper(GameObject& keeper, const LevelData& level);

    Handle<ACam> _enableCam;
    bool done_ = false;
};

}  // namespace brv
