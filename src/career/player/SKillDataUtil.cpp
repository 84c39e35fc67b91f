/*
 * Combines the career's base skills with the effects of the shoes in use, then maps each final
 * skill to a factor. Every ratio function calls finalSkill(), which walks the shoes again through
 * shoesBonus(), so a change of shoes or skills shows on the next call. Without a career or a skill
 * record the zero skills are used, which gives each factor its lower end.
 */
#include "career/player/SKillDataUtil.hpp"

#include <algorithm>

#include "base/math/Rounding.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/items/ItemConfProxy.hpp"

namespace brv {
namespace {

int finalValue(int base, int bonus) {
    // The weighted base is rounded before the bonus is added: base 80 gives 53.6, rounded to 54,
    // and 87 with matching shoes. Base 100 gives 67, so only matching shoes bring it to the full
    // 100.
    int scaled = roundHalfEven(static_cast<float>(base) * SKillDataUtil::kBaseWeight);
    return std::min(bonus + scaled, SKillDataUtil::kMaxSkill);
}

// a + b x (skill / 100), in single precision in that order.
float ratio(float a, float b, int skill) { return a + b * (static_cast<float>(skill) / 100.0f); }

}  // namespace

const PlayerSkillVO& SKillDataUtil::emptySKill() {
    static const PlayerSkillVO empty;
    return empty;
}

// The skill effects of the shoes in use: each counts once, however many pairs carry it.
PlayerSkillVO SKillDataUtil::shoesBonus() {
    PlayerSkillVO bonus;
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return bonus;
    for (const auto& owned : career->getUsingItems(ItemVO::SHOES)) {
        const auto* shoes =
            dynamic_cast<const ShoesVO*>(ItemConfProxy::instance().getItemVOByID(owned->itemID));
        // The cast gives null for an item the table does not know as shoes, and such an item adds
        // nothing.
        if (!shoes) continue;
        // Assigned, not added, so a second pair with the same effect leaves the bonus at
        // kShoesBonus.
        if (shoes->power) bonus.power = kShoesBonus;
        if (shoes->spin) bonus.spin = kShoesBonus;
        if (shoes->dribble) bonus.dribble = kShoesBonus;
        if (shoes->drop) bonus.drop = kShoesBonus;
        if (shoes->volly) bonus.volly = kShoesBonus;
    }
    return bonus;
}

PlayerSkillVO SKillDataUtil::getFinalSkill(const PlayerSkillVO& p2) {
    const PlayerSkillVO bonus = shoesBonus();
    PlayerSkillVO out;
    out.power = finalValue(p2.power, bonus.power);
    out.spin = finalValue(p2.spin, bonus.spin);
    out.drop = finalValue(p2.drop, bonus.drop);
    out.volly = finalValue(p2.volly, bonus.volly);
    out.dribble = finalValue(p2.dribble, bonus.dribble);
    return out;
}

PlayerSkillVO SKillDataUtil::finalSkill() {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career || !career->skill) return emptySKill();
    return getFinalSkill(*career->skill);
}

// With a final power of 87 this is 0.87 + 0.13 x 0.87, about 0.983; even at power 0 it stays at
// 0.87.
float SKillDataUtil::powerRatio() { return ratio(0.87f, 0.13f, finalSkill().power); }
float SKillDataUtil::spinRatio() { return ratio(0.65f, 0.35f, finalSkill().spin); }
float SKillDataUtil::dropRatio() { return ratio(0.3f, 0.7f, finalSkill().drop); }
float SKillDataUtil::vollyRatio() { return static_cast<float>(finalSkill().volly) / 100.0f; }
float SKillDataUtil::dribbleRatio() { return static_cast<float>(finalSkill().dribble) / 100.0f; }

}  // namespace brv
