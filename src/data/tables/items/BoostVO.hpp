#pragma once
// A boost: an agent (addSalary above 0) pays coins after matches, a coach adds experience.
// Boosts of one use slot replace each other.

#include "data/tables/items/ItemVO.hpp"

namespace brv {

class BoostVO : public ItemVO {
public:
    int addSalary = 0;        // coins after each match
    int addGoalAward = 0;     // coins per goal of the player in the match
    int addAssistAward = 0;   // coins per assist
    float expBoost = 0.0f;    // extra experience as a fraction of the match's
    int freeEnergyRound = 0;  // shown on the item only

    bool isBoostCoin() const { return addSalary > 0; }
    // "agent"+id for an agent, "trainer"+id for a coach.
    std::string textKey() const;
    std::string name() const override;
    std::string icon() const override;
    int type() const override { return BOOST; }
    bool canUseOnlyOne() const override { return true; }
};

}  // namespace brv
