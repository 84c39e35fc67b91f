#pragma once
// The kick scene: the stadium, the ball, the five cameras and the figures of the session's
// level, set up before the first frame. The referee and the drag input come with their own
// parts; the recorder records every attempt and plays a replay back.

namespace brv {

class Engine;

class KickScene {
public:
    static constexpr const char* kName = "KickScene";

    static void build(Engine& engine);
};

}  // namespace brv
