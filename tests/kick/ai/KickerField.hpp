#pragma once
// The user's kicker on the pitch with the ball at his feet, and the drag's shot as the input
// hands it over: the session's drag fields, then the launcher.

#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>

#include "../ball/KickField.hpp"
#include "career/player/SKillDataUtil.hpp"
#include "kick/figure/KickFigure.hpp"
#include "kick/visual/PoseFrame.hpp"
#include "kick/visual/PoseLibrary.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv::test {

// What the ball leaving the foot looked like.
struct Release {
    float after = 0.0f;  // game seconds from the shot
    std::string animation;
    int frame = -1;  // the animation's frame on show
    glm::vec3 velocity{0.0f};
    // Where the feet and the head were as the ball left, in the world.
    glm::vec3 footL{0.0f}, footR{0.0f}, head{0.0f};
};

struct KickerField : KickField {
    static constexpr glm::vec3 kSpot{0.0f, 0.0f, 24.5f};

    GameObject* kicker = nullptr;
    SimpleAni* ani = nullptr;
    std::optional<Release> release;
    double shotAt = 0.0;

    explicit KickerField(float ballHeight = KickPhysics::kBallRadius, glm::vec3 at = kSpot) {
        kicker = KickFigure::player({"kicker", true, false, 1});
        kicker->transform().setPosition(at);
        ani = kicker->find("body")->getComponent<SimpleAni>();
        place(at + glm::vec3(0.0f, ballHeight, 0.8f));
        shot->launched.connect([this] { release = seen(); });
    }
    Release seen() const {
        Release r{static_cast<float>(engine.clock().time - shotAt), ani->currentAniName(),
                  ani->currentFrame(), body->velocity()};
        GameObject* frame = ani->getCurrentAniObj();
        const auto* pose = frame ? frame->getComponent<PoseFrame>() : nullptr;
        if (!pose) return r;
        const bool mirror = frame->transform().lossyScale().x < 0.0f;
        const PosedRig& rig = PoseLibrary::frame(pose->animation, pose->frame, mirror).rig;
        const Transform& t = kicker->transform();
        r.footL = t.transformPoint(rig.footCentre(true));
        r.footR = t.transformPoint(rig.footCentre(false));
        r.head = t.transformPoint(rig.headCentre());
        return r;
    }
    template <class State>
    State* hold() {
        auto* s = kicker->addComponent<State>();
        engine.runFrames(2);
        return s;
    }
    // The drag commits direction and power, the tap on the ball the contact point.
    void drag(glm::vec3 dir, float power, glm::vec2 tap) {
        session->shootDir = dir;
        session->powerPercent = power;
        session->touchPoint = tap;
        session->powerAndDirSelected = true;
        shotAt = engine.clock().time;
        kick(dir, power, tap);
    }
    // The velocity the stored kick gives the ball for that kind of kick.
    glm::vec3 launchVelocity(SHOOT_TYPE type) const {
        return shot->force() * Shoot::typeShare(type) * SKillDataUtil::powerRatio() /
               KickPhysics::kBallMass;
    }
    template <class T>
    T* state() const {
        for (T* s : kicker->getComponents<T>())
            if (!s->destroying()) return s;
        return nullptr;
    }
};

}  // namespace brv::test
