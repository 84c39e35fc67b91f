#pragma once
// One entry of the match highlights: a recorded attempt and what came of it.

#include <memory>
#include <string>

namespace brv {

// Recorded and played back by the replays.
class ReplayData;

struct LeagueReplayData {
    enum Status : int { kMiss = 0, kGoal = 1, kAssist = 2 };

    std::shared_ptr<ReplayData> replay;
    std::string playerName;
    int status = kMiss;
};

}  // namespace brv
