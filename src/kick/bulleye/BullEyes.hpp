#pragma once
// The holder of the six round targets hanging in the goal mouth. At most one shows per scene
// load: in every academy attempt, and in a league kick when the level allows it, the player's
// shoe has the bull's-eye effect and no target has been shown yet in this match. Targets "1" to
// "3" hang on the +x half of the goal, "4" to "6" on the -x half, so the target drawn lies on
// the side the keeper has left open. Replay playback shows target "1" where it was recorded.

#include <glm/vec3.hpp>
#include <optional>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class BullEye;
struct LevelData;

class BullEyes : public Component {
public:
    static constexpr int kTargets = 6;
    static constexpr float kGoalWidth = 7.8f;   // metres between the posts' inner faces
    static constexpr float kGoalHeight = 3.0f;  // metres up to the bar
    // League defenders nearer the goal line than this (ground ratio z) push the target to a post.
    static constexpr float kCloseDefenderZ = 0.15f;

    static inline BullEyes* instance = nullptr;
    Handle<GameObject> visibleBullEye;
    float _scaleForLeague = 1.6f;

    // The holder with its six targets, placed in the scene's goal, under parent.
    static GameObject* build(GameObject* parent);
    // The target of a child number 1..6, or null.
    GameObject* target(int number) const;
    static BullEye* eyeOf(GameObject* target);

    // Target "1" at pos, without hit detection; for replay playback.
    GameObject* setABullEyeForReplay(glm::vec3 pos);
    // The visible target's hit burst, and the target hidden; a replay's hit event.
    void showHitEffectForReplay();
    void setBullEyeForAcademy();
    void setBullEyeForLeague();
    // The award kick's choice, which nothing makes yet: with the trail pending the holder hides;
    // otherwise target "1" alone, scaled by the level (academy2Scale) and, in the academy, hung
    // at a random place in the goal mouth (BullEyePlace).
    void setBullEyeForAcademy2();
    // 2 up to level 15, then shrinking to 0.75 by level 65.
    static float academy2Scale(int level);
    // Whether a league kick may show a target: the level allows one and is a shot from play or a
    // free kick, the shoe has the effect, none was shown in this match yet, and the running match,
    // if any, is a league fixture (runningMatchIsLeague empty when no match runs).
    static bool leagueAllows(const LevelData* level, bool shoe,
                             std::optional<bool> runningMatchIsLeague);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    // 1..6, or 1..3 / 4..6 by the keeper's side of the goal when there is a keeper.
    static int sideChoice();
    static bool defenderNearLine();
    void show(int number);
    void hideAll();
};

}  // namespace brv
