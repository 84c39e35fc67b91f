/*
 * Converts between exp and level and applies exp gains to the loaded career. getExp() is the
 * single source of the curve: getLevel() searches it, and progress and missing exp are differences
 * between its thresholds.
 */
#include "career/player/ExpUtil.hpp"

#include <algorithm>

#include "data/save/CookieForLeague.hpp"

namespace brv {

int ExpUtil::getExp(int lv) {
    if (lv < 2) return 0;
    if (lv > kMaxLevel) return kMaxExp;
    return 12 * (lv - 2) * (lv - 2) + 100 * (lv - 1);
}

int ExpUtil::getLevel(int exp) {
    // Relies on thresholds rising with the level: for exp 150, level 2 needs 100 and level 3 needs
    // 212, so the loop stops at 3 and returns 2.
    for (int lv = 1; lv <= kMaxLevel; ++lv)
        if (getExp(lv) > exp) return lv - 1;
    return kMaxLevel;
}

int ExpUtil::currentExp() {
    const auto& career = CookieForLeague::currentLeagueData();
    return career ? career->exp : 0;
}

int ExpUtil::currentLevel() {
    if (!CookieForLeague::currentLeagueData()) return 0;
    return getLevel(currentExp());
}

void ExpUtil::addExp(int value, bool saveNow) {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career || currentLevel() >= kMaxLevel) return;
    // Summed in 64 bits so a huge reward cannot wrap past the cap.
    career->exp =
        static_cast<int>(std::min<long long>(static_cast<long long>(career->exp) + value, kMaxExp));
    if (saveNow) CookieForLeague::saveCurrentLeague();
}

float ExpUtil::getProgressToNextLevel() {
    int level = currentLevel();
    int lo = getExp(level);
    int hi = getExp(level + 1);
    // Both thresholds are equal at the top level, where each is kMaxExp, and also without a
    // career, where both are 0; returning here avoids dividing by zero.
    if (hi == lo) return 1.0f;
    return static_cast<float>(currentExp() - lo) / static_cast<float>(hi - lo);
}

int ExpUtil::getLeftExpToNextLevel() { return getExp(currentLevel() + 1) - currentExp(); }

}  // namespace brv
