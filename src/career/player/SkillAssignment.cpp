/*
 * Decides which skills the level-up screen offers, whether that screen is due, and what a spent
 * point does. Skills are addressed by index through fieldOf(), so reading and raising share one
 * mapping. Because the points left are derived from the skills, raising a skill is itself what
 * uses up the point. addSkill() and markLevelShown() change the career and save it at once; the
 * other functions only read.
 */
#include "career/player/SkillAssignment.hpp"

#include <algorithm>

#include "base/log/Log.hpp"
#include "career/player/ExpUtil.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/save/CookieForLeague.hpp"

namespace brv {

namespace {

// The skill dex of a record, const or not; null outside 0..4.
template <class Skills>
auto* fieldOf(Skills& skills, int dex) {
    switch (dex) {
        case 0:
            return &skills.power;
        case 1:
            return &skills.spin;
        case 2:
            return &skills.drop;
        case 3:
            return &skills.volly;
        case 4:
            return &skills.dribble;
        default:
            // The cast gives this return the same pointer type as the other cases, const or not,
            // which the deduced return type requires.
            return static_cast<decltype(&skills.power)>(nullptr);
    }
}

}  // namespace

int SkillAssignment::value(const PlayerSkillVO& skills, int dex) {
    const int* v = fieldOf(skills, dex);
    return v ? *v : -1;
}

int SkillAssignment::rotation(int lastAddSKillDex) {
    return std::clamp(lastAddSKillDex, 0, kSkillCount - 1);
}

SkillAssignment::Rows SkillAssignment::offeredRows(const PlayerSkillVO& skills, int k) {
    const size_t first = static_cast<size_t>(rotation(k));
    Rows rows{};
    auto open = [&skills](size_t dex) { return value(skills, static_cast<int>(dex)) < kMaxSkill; };
    rows[first] = open(first);
    // The modulo wraps the pair: at position 4 the neighbour is row 0.
    rows[(first + 1) % rows.size()] = open((first + 1) % rows.size());
    auto shown = [&rows] { return std::count(rows.begin(), rows.end(), true); };
    // Example: at position 4 with power full, only row 4 is open at first; the loop skips row 0,
    // opens row 1 and stops at two. With fewer than two skills below the top, fewer rows come
    // back.
    for (size_t dex = 0; dex < rows.size() && shown() < 2; ++dex)
        rows[dex] = rows[dex] || open(dex);
    return rows;
}

// A skill of 98 gains 2, and one at or above the top gains 0.
int SkillAssignment::nextGain(int value) { return std::clamp(kMaxSkill - value, 0, kStep); }

bool SkillAssignment::shouldShowLevelUp() {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career || career->retired || StatisticsUtil::enableSkills() < 1) return false;
    // Once all skills are full, only lastLevelShowed can end the showing, so markLevelShown() must
    // be called or the screen stays due.
    return !StatisticsUtil::isSKillFull() || career->lastLevelShowed < ExpUtil::currentLevel();
}

bool SkillAssignment::done() {
    return StatisticsUtil::enableSkills() <= 0 || StatisticsUtil::isSKillFull();
}

SkillAssignment::Added SkillAssignment::addSkill(int dex) {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career || StatisticsUtil::enableSkills() <= 0) return Added::NoPoint;
    int* skill = fieldOf(*career->skill, dex);
    // Checked before anything is written, so a refused index or a full skill costs no point and
    // does not move the rotation.
    if (!skill || *skill >= kMaxSkill) return Added::Unchanged;
    *skill = std::min(kMaxSkill, *skill + kStep);
    log::info("add skill {}", dex);
    // The offer turns on by one whichever of the two skills took the point.
    career->lastAddSKillDex = (rotation(career->lastAddSKillDex) + 1) % kSkillCount;
    CookieForLeague::saveCurrentLeague();
    return Added::Raised;
}

void SkillAssignment::markLevelShown() {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return;
    career->lastLevelShowed = ExpUtil::currentLevel();
    CookieForLeague::saveCurrentLeague();
}

}  // namespace brv
