#pragma once
// The career scene: the hub and every career screen.
// TODO: empty until the issue that builds it; it is defined so that scene loads by name work.

namespace brv {

class Engine;

class LeagueScene {
public:
    static constexpr const char* kName = "LeagueScene";

    static void build(Engine& engine);
};

}  // namespace brv
