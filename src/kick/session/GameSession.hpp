#pragma once
// What the kick scene is loaded for.
// TODO: only the mode is here yet; the kick scene's session (level, replay, the attempt's
// objects) comes with the kick scene's own issue.

namespace brv {

enum class GameMode { CHALLANGE = 0, ACADEMY = 1, LEAGUE = 2, REPLAY = 3 };

class GameSession {
public:
    static inline GameMode mode = GameMode::CHALLANGE;
    // The next load of the kick scene plays back ReplayManager::data instead of an attempt.
    static inline bool isReplay = false;
};

}  // namespace brv
