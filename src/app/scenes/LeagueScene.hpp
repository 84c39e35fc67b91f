#pragma once
// The career scene: the hub and every career screen. Its starter decides which screen opens
// first.

namespace brv {

class Engine;

class LeagueScene {
public:
    static constexpr const char* kName = "LeagueScene";

    static void build(Engine& engine);
};

}  // namespace brv
