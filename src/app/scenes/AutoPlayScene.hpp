#pragma once
// The scene of automatic play: one object with the match skipper and the automatic player,
// which starts its career as the scene is built.

#include <functional>

namespace brv {

class Engine;

class AutoPlayScene {
public:
    static constexpr const char* kName = "AutoPlay";

    // seasons 0 plays on for ever; finished is called once that many seasons have ended.
    static void build(Engine& engine, int seasons, std::function<void()> finished);
};

}  // namespace brv
