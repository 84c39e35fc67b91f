#pragma once
// One recorded kick attempt: every frame's poses, the timed events, and the facts of the level
// that playback needs (keeper, kits, wind, pitch look, teams). The recorder fills it once per
// attempt; afterwards only `time` (the match) and `saved` (the save control) change.

#include <glm/vec3.hpp>
#include <vector>

#include "kick/level/CamType.hpp"
#include "kick/session/GameSession.hpp"
#include "replay/record/FrameData.hpp"
#include "replay/record/ReplayEventData.hpp"

namespace brv {

class ReplayData {
public:
    static constexpr int kMaxEvents = 100;
    static constexpr int kMaxFrames = 901;

    bool haveKeepr = true;  // a keeper was present; playback shows or hides him by it
    int team1 = 0;          // the match's teams and the career's save slot (career attempts)
    int team2 = 0;
    int kit1 = 1;  // worn by the player's side
    int kit2 = 2;  // worn by the opponents
    int slot = 0;
    CamType camType = CamType::FORWARD;
    ForwardCamType forwardCamType = ForwardCamType::MIDDLE;
    GameMode mode = GameMode::CHALLANGE;
    std::vector<FrameData> frames;
    glm::vec3 windVel{0.0f};
    int goalMan = -1;  // teammate index holding the ball at a won attempt; -1 for none
    int time = 0;  // the match minute as shown (plus 45 in the second half, plus 90 in extra time)
    int groundID = 1;                     // the pitch look, from 1
    std::vector<ReplayEventData> events;  // in the order added, at most kMaxEvents
    bool saved = false;                   // written to a file in this run; files hold false
    glm::vec3 bullEyePos{0.0f};           // the visible target when recording began, or zero
};

}  // namespace brv
