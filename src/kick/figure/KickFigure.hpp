#pragma once
// Builds the figures of the kick scene on the drawn figure of FigureBuilder: the root is tagged
// "player" or "keeper" (the ball tells them apart by it), carries a physics body with a
// standing capsule (origin at the feet), the body component (BasePlayer or BaseKeeper) and
// the steering (PlayerMove). Under the child "triggers" one zone reports the ball's touches by
// height against three reference points: LOW below the knee, MIDDLE to the chest, HIGH to
// the top of the head, TOP above it (a ball met in a jump). The poses played with the capsule
// off (the keeper's backward leaps and low save, a defender's slide and tackles on the ball's
// holder) carry colliders of their own in every frame, at the head, trunk, hands and feet:
// they stop the ball and hold the body up while the pose shows.

#include <cstddef>
#include <string_view>

#include "kick/visual/FigureBuilder.hpp"

namespace brv {

class GameObject;

class KickFigure {
public:
    // Metres. A field player's capsule, and the keeper's as the goal checks assume it.
    static constexpr float kPlayerRadius = 0.3f;
    static constexpr float kPlayerHeight = 1.8f;
    static constexpr float kMass = 70.0f;  // kilograms
    // The zone around the body that hears the ball: a capsule from the ground up to a ball
    // met with a jump (a header at 2.45 m), a little wider than the body.
    static constexpr float kZoneRadius = 0.5f;
    static constexpr float kZoneHeight = 2.7f;
    static constexpr float kMiddlePoint = 0.5f;  // heights above the feet
    static constexpr float kHighPoint = 1.25f;
    static constexpr float kTopPoint = 1.85f;
    static constexpr float kPoseHandRadius = 0.12f;
    static constexpr float kPoseFootRadius = 0.11f;
    static constexpr float kPoseHeadRadius = 0.13f;
    static constexpr float kPoseTrunkRadius = 0.17f;
    // A field player's shoulder guard, a sphere collider that is off until he stands in a
    // wall: braced shoulder to shoulder, the wall leaves no gap the ball fits through at
    // chest height (centres 0.96 m apart, so neighbours' guards do not touch).
    static constexpr float kWallGuardRadius = 0.42f;
    static constexpr float kWallGuardHeight = 1.35f;

    // The animations whose frames carry pose colliders.
    static constexpr const char* kKeeperPoseColliders[] = {"jumpBack", "saveBack", "jumpBack_end",
                                                           "save_low"};
    // The catching poses: each holds a "holdPoint" of its own, where its last frame shows the
    // ball, so that a caught ball stays put while the pose's frames come and go.
    static constexpr const char* kKeeperHoldPoses[] = {"pick_top", "pick_high", "pick_middle",
                                                       "pick_low"};
    static constexpr const char* kFieldPoseColliders[] = {"slideTacle", "slideTacle_end",
                                                          "taclePlayer", "taclePlayer2"};

    static GameObject* player(const FigureTraits& traits, GameObject* parent = nullptr);
    // A named point of a pose ("holdPoint" of "pick_low"), as the figure shows it: the pose's
    // own point, else the one in the frame of that animation on show, else in its last frame. Null
    // when the figure has no such animation or its frames carry no such point.
    static GameObject* namedPoint(const GameObject& figure, std::string_view animation,
                                  std::string_view point);
    static GameObject* keeper(const FigureTraits& traits, GameObject* parent = nullptr);

private:
    static void addBody(GameObject* figure, float radius, float height);
    static void addWallGuard(GameObject* figure);
    static void addTriggers(GameObject* figure);
    static void addHoldPoints(GameObject* figure);
    template <size_t N>
    static void addPoseColliders(GameObject* figure, const char* const (&animations)[N]);
};

}  // namespace brv
