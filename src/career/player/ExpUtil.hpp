#pragma once
// The experience curve: the player's level, 1 to 150, follows from the career's exp total, and
// every level gate of the career (skill points, offers, the national team) reads currentLevel.

namespace brv {

class ExpUtil {
public:
    static constexpr int kMaxLevel = 150;
    // The exp cap; it equals the threshold of the top level.
    static constexpr int kMaxExp = 277748;

    // The exp at which level lv is reached: 0 below level 2, 12 (lv - 2)^2 + 100 (lv - 1) up to
    // the top level, and kMaxExp for lv 151, the "next" level of a player at the top.
    static int getExp(int lv);
    // The highest level whose threshold exp reaches; 0 for a negative exp.
    static int getLevel(int exp);
    // The level of the loaded career; 0 without one.
    static int currentLevel();

    // Adds exp to the loaded career, up to the cap, and saves when saveNow; at the top level
    // nothing changes and nothing is saved.
    static void addExp(int value, bool saveNow);
    // How far the player is from this level's threshold to the next one, 0..1; 1 at the top.
    static float getProgressToNextLevel();
    // Exp still missing for the next level; 0 at the top.
    static int getLeftExpToNextLevel();

private:
    static int currentExp();
};

}  // namespace brv
