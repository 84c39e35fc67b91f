#pragma once
// TODO: taken over by the career session hub. The kits chosen for the next match; 0 means
// not chosen yet, and the kit screen then takes the team's own.

namespace brv {

class LeagueClothesSession {
public:
    static inline int myKit = 1;
    static inline int enemeyKit = 2;
};

}  // namespace brv
