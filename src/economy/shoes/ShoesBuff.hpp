#pragma once
// Whether a shoe effect acts now: each answer is worked out afresh from the shoes in use in the
// loaded career, so buying, wearing, taking off or losing a pair needs no refresh. Several
// pairs in use add up; a pair acts until it is taken out of use, even past its time (the
// ageing after the next match removes it). No career, no effect.

#include <memory>
#include <string>
#include <vector>

#include "data/career/BoughtItemVO.hpp"
#include "data/tables/items/ShoesVO.hpp"

namespace brv {

class ShoesBuff {
public:
    // The loaded career's shoes in use, in the order they were put on; empty without a career.
    static std::vector<std::shared_ptr<BoughtItemVO>> usingShoes();
    // The name of each pair in use, in that order ("" for a pair without a flag).
    static std::vector<std::string> getBuffs();

    static bool canAim();              // aiming line in the kick scene
    static bool keeperLoseBall();      // once a match the keeper spills a fast shot
    static bool defenderRescueMiss();  // once a match a clearing defender misses
    static bool addCoinWhenWin();      // 100 coins more after a won match
    static bool extraTeammate();       // two teammates in pass, corner and one shot situation
    static bool moveFaster();          // teammates run faster
    static bool avoidBall();           // the wall and the defenders duck the ball
    static bool defenceBoost();        // once a match a computer chance is turned into a miss
    static bool attackBoost();         // one more own chance in the match draw
    static bool power();               // +33 on each of the five skills, within the cap
    static bool spin();
    static bool drop();
    static bool dribble();
    static bool volly();
    static bool kickBullEye();   // a bull's-eye target in league kick levels
    static bool dragTeammate();  // teammates' runs can be dragged
    static bool superPower();    // the super-power shot in league matches
    static bool freeRewind();    // the first retry after a failed kick is free
    static bool manuSpin();      // manual spin; the shoes table never sets it

private:
    // True when a pair in use has the flag.
    static bool anyUsing(ShoesVO::Flag flag);
};

}  // namespace brv
