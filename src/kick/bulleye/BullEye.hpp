#pragma once
// One target's hit logic. The ball entering its trigger after the user's kick, moving into the
// goal, marks the attempt (GameSession::hitBullEye) and counts one more goal of the run; only
// when the attempt is then won is the hit rewarded: in the academy a rating banner and one more
// hit of the run, in a league match the result's bull's-eye bonus. A rewarded target bursts and
// is removed; one hit by a shot that does not score stays in place.
//
// Trail targets (canbeHitWhenNotGoal) count on entry whatever the shot does afterwards.

#include <array>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

struct LevelData;

class BullEye : public Component {
public:
    int height = 1;  // 1 low, 2 middle, 3 high
    bool canbeHitWhenNotGoal = false;
    bool detectHits = true;  // off in replay playback
    bool shownEffect = false;
    static inline const std::array<std::string, 7> effectNames = {
        "GreatEffect",     "GeniusEffect", "AmazingEffect",  "CrazyEffect",
        "FantasticEffect", "EpicEffect",   "WorldballEffect"};

    // The rating of a rewarded hit, from the level and the contact point of the shot.
    std::string getRateEffectName() const;
    // Index into effectNames, before the random draw: the low and high index of its range.
    static std::pair<int, int> rateRange(const LevelData& level, float touchX, int height);
    // The rating effect of that name at the world origin (RateEffect).
    static GameObject* showRateEffect(const std::string& name);
    // The burst at the target (BullEyeHitEffect), at its size; the target itself goes.
    void showEffect();

    void onTriggerEnter(Collider& other) override;

protected:
    void start() override;
    void lateUpdate() override;

private:
    void reward();
    void countTrailHit();

    Handle<GameObject> _ball;
    int _startGoalNum = 0;
};

}  // namespace brv
