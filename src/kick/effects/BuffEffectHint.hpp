#pragma once
// The floating icon of a shoe effect that has just acted: the keeper drops the ball (shoe
// effect 7) or a clearing defender misses (13). It pops up 2 m above where the figure stood,
// grows in, rises a little, fades and is gone after a second, always facing the active kick
// camera, with the opponent-miss sound.

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class MeshRenderer;

class BuffEffectHint : public Component {
public:
    static constexpr float kLift = 2.0f;  // metres above the target
    static constexpr float kLife = 1.0f;  // seconds

    std::string KeeperLoseSprite = "effects/7.svg";
    std::string defenderLoseSprite = "effects/13.svg";
    std::string templateSprite = "effects/7.svg";
    Handle<GameObject> targetTrans;
    int buffID = 0;

    // The icon for the shoe item over the target's place now.
    static BuffEffectHint* create(GameObject* targetTrans, int buffID);
    // The picture this hint shows.
    std::string sprite() const;

protected:
    void start() override;
    void lateUpdate() override;

private:
    void setAlpha(float a);
    MeshRenderer* render = nullptr;
};

}  // namespace brv
