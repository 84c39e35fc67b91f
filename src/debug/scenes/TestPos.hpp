#pragma once
// Shows the layout of a pass situation (2 teammates, 3 opponents, difficulty 3) as markers on
// the plain panel it sits on: one marker per grid cell, the ball's cell white, the teammates'
// green and the opponents' red, every other cell invisible. Space or a press of the primary
// pointer lays out a new situation in place of the last.

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "debug/scenes/TestComponent.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class GameObject;
class PlayerPosForPass;

class TestPos : public TestComponent {
public:
    static constexpr int kTeammates = 2;
    static constexpr int kOpponents = 3;
    static constexpr int kDifficulty = 3;
    static constexpr float kMarkerScale = 0.8f;

    // The template of one marker, built under this component's object.
    std::string gridTemplate;
    // The layout size the cell ratios are scaled to, points.
    float screenWidth = 720.0f;
    float screenHeight = 1280.0f;
    // The markers of the last layout, in cell order.
    std::vector<Handle<GameObject>> objList;

    // Replaces the markers by those of a new layout.
    void rebuild();

protected:
    void start() override;
    void update() override;

private:
    GameObject* makeMarker(const glm::vec3& cellPos);
    void colour(const PlayerPosForPass& layout);
};

}  // namespace brv
