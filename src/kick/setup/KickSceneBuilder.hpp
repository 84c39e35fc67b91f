#pragma once
// Composes the kick scene: the attempt's session, the stadium on the level's surface, what the
// ball meets, the ball, the five cameras, the keeper, and the set-up that turns the level into
// a situation before the first frame (InitScene, PutPlayer), the input with its aids and
// controls (KickSceneAids), then the referee with its end panel and result sound.

#include <optional>

namespace brv {

class Engine;
class GameObject;

class KickSceneBuilder {
public:
    // The pitch look of the recording being played, set by its playback before the scene is
    // built; none outside replays.
    static inline std::optional<int> replayGround;

    // The scene's root; the set-up runs with the engine's next start.
    static GameObject* build(Engine& engine);
};

}  // namespace brv
