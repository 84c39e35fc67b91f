#pragma once
// The kits chosen for the next match; 0 means not chosen yet, and the kit screen then takes
// the team's configured kit. A round end clears both.

namespace brv {

class LeagueClothesSession {
public:
    static constexpr int kDefaultMyKit = 1;
    static constexpr int kDefaultEnemeyKit = 2;
    static inline int myKit = kDefaultMyKit;
    static inline int enemeyKit = kDefaultEnemeyKit;
};

}  // namespace brv
