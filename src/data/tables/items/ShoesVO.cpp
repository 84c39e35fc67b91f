/*
 * Ties each shoe flag to its name in one ordered list. The table loader reads the flags through
 * it, and buffName() walks it to choose the pair's text and icon.
 */
#include "data/tables/items/ShoesVO.hpp"

#include <string>

#include "data/tables/items/NameAndDesc.hpp"

namespace brv {

const std::array<std::pair<std::string_view, ShoesVO::Flag>, 20>& ShoesVO::buffOrder() {
    // The order decides the name: a pair with both power and canAim is called after canAim. The
    // size must match the entries, since a place left unfilled would hold a null member pointer,
    // which buffName() would then read through.
    static const std::array<std::pair<std::string_view, Flag>, 20> kOrder = {{
        {"canAim", &ShoesVO::canAim},
        {"keeperLoseBall", &ShoesVO::keeperLoseBall},
        {"addCoinWhenWin", &ShoesVO::addCoinWhenWin},
        {"extraTeammate", &ShoesVO::extraTeammate},
        {"moveFaster", &ShoesVO::moveFaster},
        {"avoidBall", &ShoesVO::avoidBall},
        {"defenceBoost", &ShoesVO::defenceBoost},
        {"attackBoost", &ShoesVO::attackBoost},
        {"noEnergyLimit", &ShoesVO::noEnergyLimit},
        {"defenderRescueMiss", &ShoesVO::defenderRescueMiss},
        {"kickBullEye", &ShoesVO::kickBullEye},
        {"dragTeammate", &ShoesVO::dragTeammate},
        {"superPower", &ShoesVO::superPower},
        {"freeRewind", &ShoesVO::freeRewind},
        {"manuSpin", &ShoesVO::manuSpin},
        {"power", &ShoesVO::power},
        {"dribble", &ShoesVO::dribble},
        {"drop", &ShoesVO::drop},
        {"volly", &ShoesVO::volly},
        {"spin", &ShoesVO::spin},
    }};
    return kOrder;
}

std::string_view ShoesVO::buffName() const {
    for (const auto& [flagName, flag] : buffOrder())
        if (this->*flag) return flagName;
    return {};
}

std::string ShoesVO::name() const {
    // The flag's name completes the key, so canAim needs a text "buff_canAim" with name and
    // description.
    return NameAndDesc::ofText("buff_" + std::string(buffName())).name;
}

std::string ShoesVO::desc() const {
    return NameAndDesc::ofText("buff_" + std::string(buffName())).desc;
}

}  // namespace brv
