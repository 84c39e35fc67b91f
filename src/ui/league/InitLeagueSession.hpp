#pragma once
// The choices of a career being created, collected screen by screen: the nation of the
// player's footballer, the club of his first contract and his name. They live as long as the
// app and are never reset; each step overwrites its own field, and the slot that receives the
// new career reads all three.

#include <string>

namespace brv {

struct InitLeagueSession {
    static inline int teamID = 0;    // club of the chosen first contract
    static inline int myNation = 0;  // id of the chosen nation (NationVO::id)
    static inline std::string playerName;
};

}  // namespace brv
