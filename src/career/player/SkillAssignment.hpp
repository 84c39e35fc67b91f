#pragma once
// Spending the player's skill points. Each point raises one of the five skills by kStep, up to
// kMaxSkill; the points themselves are never stored (StatisticsUtil::enableSkills derives them
// from the level and the skills). Which two skills the level-up screen offers turns round by
// one every point spent, from the position kept in the career (lastAddSKillDex), so the offer
// goes on where it stood after a restart. Works on the loaded career.

#include <array>

#include "data/career/LeagueStatusVO.hpp"

namespace brv {

class SkillAssignment {
public:
    static constexpr int kSkillCount = 5;  // power, spin, drop, volley, dribble
    static constexpr int kStep = 5;        // skill per point
    static constexpr int kMaxSkill = 100;

    using Rows = std::array<bool, kSkillCount>;

    enum class Added {
        NoPoint,    // nothing changed, nothing saved
        Unchanged,  // a full skill or an index outside 0..4: nothing raised
        Raised,     // raised, rotation moved on, career saved
    };

    // Skill dex (0 power .. 4 dribble) of the record; -1 outside 0..4.
    static int value(const PlayerSkillVO& skills, int dex);
    // The rotation position clamped to 0..4.
    static int rotation(int lastAddSKillDex);
    // The rows offered at rotation position k: its pair of neighbours (dribble pairs with
    // power), without full skills, topped up in index order to two rows while skills below
    // the top remain.
    static Rows offeredRows(const PlayerSkillVO& skills, int k);
    // The next point's gain on a skill: kStep, or what is left below kMaxSkill.
    static int nextGain(int value);

    // Points wait and the level-up screen has something to show: a skill below the top, or
    // a level not shown yet (then the screen only shows it). False without a career and for a
    // retired player.
    static bool shouldShowLevelUp();
    // No point left, or every skill full: the level-up screen is done.
    static bool done();
    // Spends one point on skill dex of the loaded career.
    static Added addSkill(int dex);
    // Records the current level as shown (all skills full: nothing left to spend it on).
    static void markLevelShown();
};

}  // namespace brv
