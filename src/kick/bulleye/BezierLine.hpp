#pragma once
// The award kick's trail: targets hung along a curve from the ball to a point in the goal
// mouth, large near the ball and smaller toward the goal, placed one every kPlaceEvery seconds
// with a rising tick. Each counts one goal as the ball goes through it (BullEye's trail
// targets); a won kick that took every target shows the "perfect" rating once.
//
// It works only on a level that asks for the trail (LevelData::showBezier) and never in replay
// playback. The first time an award kick comes up on this device its introduction opens and
// stops the clock until it is closed; a stored flag remembers it.

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "base/math/Bezier.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {

class BezierLine : public Component {
public:
    static constexpr float kPlaceEvery = 0.03f;  // game seconds between two targets
    static constexpr float kBeforeTrail = 0.1f;  // game seconds after the first frame
    static constexpr float kTargetsPerMetre = 0.5f;
    static constexpr float kTickVolume = 0.75f;
    static constexpr float kTickPitchStep = 0.003f;  // per target

    Handle<GameObject> ball;
    std::vector<glm::vec3> posArr;  // where the trail may end, world points in the goal mouth
    std::string bullEyeAwardTuto = "bullEyeAwardTuto";

    // The scene's trail object, ending at the default points of the goal mouth.
    static BezierLine* build(GameObject* parent, GameObject* ball);
    // Points across the goal mouth, low and high, just in front of the line.
    static std::vector<glm::vec3> goalAnchors();

    // The curve from s to e: it leaves s toward s + (4/3 dx, 2.25 dy, 0.75 dz), d = e - s, so
    // it bends out and up like a curled, lofted shot, and arrives at e straight.
    static Bezier curveOf(glm::vec3 s, glm::vec3 e);
    // n: the curve is cut into int(0.5 |e - s|) steps, and targets hang at steps 1 to n - 2.
    static int stepsOf(glm::vec3 s, glm::vec3 e);
    // The uniform scale of the target at step i of n: 1 + 3 (n - i) / n.
    static float scaleAt(int i, int n);

    // Trail targets placed so far in this scene, and the point of posArr the trail ends at.
    int placed() const { return _num; }
    glm::vec3 trailEnd() const { return _end; }
    bool shownPerfect() const { return _shownEffect; }

protected:
    void start() override;
    void lateUpdate() override;

private:
    Routine run();
    void placeTarget(Bezier& curve, int i, int n);

    int _orgGoalNum = 0;
    bool _shownEffect = false;
    int _num = 0;
    glm::vec3 _end{0.0f};
};

}  // namespace brv
