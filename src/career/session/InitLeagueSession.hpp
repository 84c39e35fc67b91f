#pragma once
// What the career creation has chosen so far: club, nation and the player's name.
// TODO: placeholder until the career creation screens land with their own session.

#include <string>

namespace brv {

class InitLeagueSession {
public:
    static inline int teamID = 0;
    static inline int myNation = 0;
    static inline std::string playerName;
};

}  // namespace brv
