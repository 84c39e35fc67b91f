#pragma once
// The replay being recorded or played back.
// TODO: only the current replay is here yet; recording and playback come with the replays.

#include <memory>

#include "replay/ReplayData.hpp"

namespace brv {

class ReplayManager {
public:
    // The replay the kick scene plays back when it loads with GameSession::isReplay set.
    static inline std::shared_ptr<ReplayData> data;
};

}  // namespace brv
