#pragma once
// One commentary row of the match feed, filled once from the feed's row: the background of the
// event (a home or away move, a shot, a goal, the whistles), the side's kit or flag and the
// minute, the line, one sound, a shake for a missed moment and the boost badges. Goal rows
// flash through their GoalRenderEffect.

#include <string>

#include "data/match/MatchEventVO.hpp"
#include "ui/widgets/list/ARender.hpp"

namespace brv {

class GameObject;

class MatchEventRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/league/MatchEventRender";
    // The shake of a missed moment: seconds, points, shakes a second, degrees of turn.
    static constexpr float kMissShakeTime = 1.15f;
    static constexpr float kMissShakeStrength = 15.0f;
    static constexpr int kMissShakeVibrato = 40;
    static constexpr float kShakeRandomness = 90.0f;
    static constexpr float kShotGlowTime = 1.25f;  // s for the shot's glow to come up
    static constexpr float kBadgeDelay = 0.35f;    // s before a badge appears
    static constexpr float kBadgeTime = 0.5f;      // s of its fade and burst
    static constexpr float kBadgeBurstScale = 5.0f;

    // The backgrounds, by the look the template gives each ("home" = the home side attacks).
    std::string _greenPanel = "green";
    std::string _eventLeftPanel = "homeEvent";
    std::string _eventRightPanel = "awayEvent";
    std::string _eventRedLeftPanel = "homeShot";
    std::string _eventRedRightPanel = "awayShot";
    std::string _goalLeftPanel = "homeGoal";
    std::string _goalRightPanel = "awayGoal";

    using ARender::setData;
    // Fills the row; isPreShootEvent is part of what the feed says but changes nothing here.
    void setData(const MatchEventVO& vo, const std::string& desc, bool isGoalEvent,
                 bool isMissEvent, bool isShootEvent, bool isPreShootEvent, bool isSheild,
                 bool isAttackBoost);
    void onUseSheild(bool value);
    void onUseAttackBoost(bool value);

    // The look the background was given last, and the sound the row played.
    const std::string& background() const { return background_; }
    const std::string& sound() const { return sound_; }

protected:
    // The list hands the row a MatchFeedRow.
    void onSetData() override;

private:
    void setBackground(const std::string& style);
    void playSound(const MatchEventVO& vo, bool isGoalEvent, bool isMissEvent);
    void showSide(const MatchEventVO& vo, bool home);
    std::string sideIcon(const MatchEventVO& vo) const;
    void showBadge(const char* name, bool value);

    std::string background_;
    std::string sound_;
};

}  // namespace brv
