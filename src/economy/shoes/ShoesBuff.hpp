#pragma once
// Whether a shoe effect acts now, read like a flag (`if (ShoesBuff::canAim)`): each answer is
// worked out afresh from the shoes in use in the loaded career, so buying, wearing, taking off or
// losing a pair needs no refresh. Several pairs in use add up; a pair acts until it is taken out of
// use, even past its time (the ageing after the next match removes it). No career, no effect.

#include <memory>
#include <string>
#include <vector>

#include "data/career/BoughtItemVO.hpp"
#include "data/tables/items/ShoesVO.hpp"
#include "economy/shoes/ShoeEffect.hpp"

namespace brv {

class ShoesBuff {
public:
    // The loaded career's shoes in use, in the order they were put on; empty without a career.
    static std::vector<std::shared_ptr<BoughtItemVO>> usingShoes();
    // The name of each pair in use, in that order ("" for a pair without a flag).
    static std::vector<std::string> getBuffs();

    // Kick scene: an aiming line; the wall and the defenders duck the ball; teammates run
    // faster, and their runs can be dragged; a bull's-eye in league levels; the super-power
    // shot and manual spin in league matches (the shoes table never sets manuSpin); the first
    // retry after a failed kick is free.
    static inline const ShoeEffect canAim{&ShoesVO::canAim};
    static inline const ShoeEffect avoidBall{&ShoesVO::avoidBall};
    static inline const ShoeEffect moveFaster{&ShoesVO::moveFaster};
    static inline const ShoeEffect dragTeammate{&ShoesVO::dragTeammate};
    static inline const ShoeEffect kickBullEye{&ShoesVO::kickBullEye};
    static inline const ShoeEffect superPower{&ShoesVO::superPower};
    static inline const ShoeEffect manuSpin{&ShoesVO::manuSpin};
    static inline const ShoeEffect freeRewind{&ShoesVO::freeRewind};
    // Once a match: the keeper spills a fast shot; a clearing defender misses; a computer
    // chance is turned into a miss. Two teammates in pass and corner situations.
    static inline const ShoeEffect keeperLoseBall{&ShoesVO::keeperLoseBall};
    static inline const ShoeEffect defenderRescueMiss{&ShoesVO::defenderRescueMiss};
    static inline const ShoeEffect defenceBoost{&ShoesVO::defenceBoost};
    static inline const ShoeEffect extraTeammate{&ShoesVO::extraTeammate};
    // One more own chance in the match draw; 100 coins more after a won match.
    static inline const ShoeEffect attackBoost{&ShoesVO::attackBoost};
    static inline const ShoeEffect addCoinWhenWin{&ShoesVO::addCoinWhenWin};
    // 33 points on top of the trained part of that skill, within the cap.
    static inline const ShoeEffect power{&ShoesVO::power};
    static inline const ShoeEffect spin{&ShoesVO::spin};
    static inline const ShoeEffect drop{&ShoesVO::drop};
    static inline const ShoeEffect dribble{&ShoesVO::dribble};
    static inline const ShoeEffect volly{&ShoesVO::volly};

private:
    friend class ShoeEffect;
    // True when a pair in use has the flag.
    static bool anyUsing(ShoesVO::Flag flag);
};

}  // namespace brv
