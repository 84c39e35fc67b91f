#pragma once
// The short celebration "ui/GoalOrAssistView" after the player wins one of his own moments in
// a league or cup match: an icon and "+" the new count of goals, assists, passes or dribbles in
// this match, and the achievements the moment earns. Opened in the kick scene, it crosses the
// load back to the match and goes by itself after kLifetime seconds; it takes no taps. Opened
// when no match is running, it goes at once.

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class GameObject;

class GoalOrAssistView : public Component {
public:
    static constexpr const char* kTemplate = "ui/GoalOrAssistView";
    static constexpr float kLifetime = 3.5f;    // s from start-up to gone
    static constexpr int kSeasonDribbles = 18;  // above this many, "unstopable"
    static constexpr int kSeasonPasses = 18;    // above this many, "passmaster"
    static constexpr int kSeasonFreeKicks = 3;  // free-kick goals above this, "freekickmaster"
    static constexpr int kKeyMinute = 44;       // goals after it in the second half, "keyman"

    enum class Kind { Goal, Assist, Pass, Dribble };

    // A celebration still up from the moment before gives way to the new one.
    static GoalOrAssistView* create(bool isGoal, bool isPass, bool isDribble);
    static GoalOrAssistView* instance() { return instance_.get(); }

    Kind kind() const;

    bool _isGoal = true;
    bool _isPass = false;
    bool _isDribble = false;
    GameObject* goalIcon = nullptr;
    GameObject* assistIcon = nullptr;
    GameObject* passIcon = nullptr;
    GameObject* dribbleIcon = nullptr;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    // The text key and the count of this kind so far in the match.
    void showText(Kind k, int count);
    void unlockAchievements(Kind k, int count) const;
    void showIcon(Kind k);
    void leaveLater();

    static inline InstanceSlot<GoalOrAssistView> instance_;
};

}  // namespace brv
