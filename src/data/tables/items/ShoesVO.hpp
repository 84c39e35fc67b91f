#pragma once
// A pair of shoes: one or more effect flags (buffs) that act while the pair is in use. The
// pair is named, described and pictured after its first flag in buffOrder().

#include <array>
#include <string_view>
#include <utility>

#include "data/tables/items/ItemVO.hpp"

namespace brv {

class ShoesVO : public ItemVO {
public:
    using Flag = bool ShoesVO::*;

    bool enabled = true;  // offered in the shop lists
    bool power = false;
    bool dribble = false;
    bool spin = false;
    bool drop = false;
    bool volly = false;
    bool canAim = false;
    bool keeperLoseBall = false;
    bool addCoinWhenWin = false;
    bool extraTeammate = false;
    bool moveFaster = false;
    bool avoidBall = false;
    bool defenceBoost = false;
    bool noEnergyLimit = false;  // names the pair only
    bool defenderRescueMiss = false;
    bool attackBoost = false;
    bool kickBullEye = false;
    bool dragTeammate = false;
    bool superPower = false;
    bool freeRewind = false;
    bool manuSpin = false;  // the table has no element for it

    // Every flag by name, in the order that picks the pair's name.
    static const std::array<std::pair<std::string_view, Flag>, 20>& buffOrder();
    static constexpr std::string_view kUnsettableFlag = "manuSpin";

    bool isBoostSkill() const { return power || dribble || spin || drop || volly; }
    // The first set flag of buffOrder(), or "".
    std::string_view buffName() const;
    std::string name() const override;
    std::string desc() const;
    std::string icon() const override { return "buffs/" + std::string(buffName()); }
    int type() const override { return SHOES; }
};

}  // namespace brv
