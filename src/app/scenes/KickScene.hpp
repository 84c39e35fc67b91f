#pragma once
// The kick scene: pitch, figures, ball, referee and the kick's screens.
// TODO: empty until the issue that builds it; it is defined so that scene loads by name work.

namespace brv {

class Engine;

class KickScene {
public:
    static constexpr const char* kName = "KickScene";

    static void build(Engine& engine);
};

}  // namespace brv
