#include "economy/shoes/ShoesBuff.hpp"

#include "data/save/CookieForLeague.hpp"

namespace brv {

std::vector<std::shared_ptr<BoughtItemVO>> ShoesBuff::usingShoes() {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return {};
    return career->getUsingItems(ItemVO::SHOES);
}

std::vector<std::string> ShoesBuff::getBuffs() {
    std::vector<std::string> names;
    for (const auto& pair : usingShoes()) {
        const auto* shoes = dynamic_cast<const ShoesVO*>(pair->item());
        names.emplace_back(shoes ? shoes->buffName() : "");
    }
    return names;
}

bool ShoesBuff::anyUsing(ShoesVO::Flag flag) {
    for (const auto& pair : usingShoes())
        if (const auto* shoes = dynamic_cast<const ShoesVO*>(pair->item()); shoes && shoes->*flag)
            return true;
    return false;
}

bool ShoesBuff::canAim() { return anyUsing(&ShoesVO::canAim); }
bool ShoesBuff::keeperLoseBall() { return anyUsing(&ShoesVO::keeperLoseBall); }
bool ShoesBuff::defenderRescueMiss() { return anyUsing(&ShoesVO::defenderRescueMiss); }
bool ShoesBuff::addCoinWhenWin() { return anyUsing(&ShoesVO::addCoinWhenWin); }
bool ShoesBuff::extraTeammate() { return anyUsing(&ShoesVO::extraTeammate); }
bool ShoesBuff::moveFaster() { return anyUsing(&ShoesVO::moveFaster); }
bool ShoesBuff::avoidBall() { return anyUsing(&ShoesVO::avoidBall); }
bool ShoesBuff::defenceBoost() { return anyUsing(&ShoesVO::defenceBoost); }
bool ShoesBuff::attackBoost() { return anyUsing(&ShoesVO::attackBoost); }
bool ShoesBuff::power() { return anyUsing(&ShoesVO::power); }
bool ShoesBuff::spin() { return anyUsing(&ShoesVO::spin); }
bool ShoesBuff::drop() { return anyUsing(&ShoesVO::drop); }
bool ShoesBuff::dribble() { return anyUsing(&ShoesVO::dribble); }
bool ShoesBuff::volly() { return anyUsing(&ShoesVO::volly); }
bool ShoesBuff::kickBullEye() { return anyUsing(&ShoesVO::kickBullEye); }
bool ShoesBuff::dragTeammate() { return anyUsing(&ShoesVO::dragTeammate); }
bool ShoesBuff::superPower() { return anyUsing(&ShoesVO::superPower); }
bool ShoesBuff::freeRewind() { return anyUsing(&ShoesVO::freeRewind); }
bool ShoesBuff::manuSpin() { return anyUsing(&ShoesVO::manuSpin); }

}  // namespace brv
