#pragma once
// What the game puts into an engine before its first scene: the 3D renderer on the window's 3D
// layer, sound, web requests, the shipped resources, the seeded random sequence, and the scenes.
// main() and the window tests build the game through the same calls.

#include <cstdint>
#include <optional>

namespace brv {

class Engine;
class GameHost;

class GameSetup {
public:
    // The first scene the game loads.
    static constexpr const char* kFirstScene = "StartScene";

    // Installs the real backends; without a seed the random sequence starts from the clock.
    static void installBackends(Engine& engine, GameHost& host, std::optional<uint64_t> seed);
    // Defines StartScene, LeagueScene and KickScene.
    static void defineScenes(Engine& engine);
    // The services that ask the network, kept for the whole run: the server clock, the
    // remote tuning file, and the adverts (the house cards on a desktop). They ask in the
    // background and never hold the game up. main() starts them; the window tests only where they
    // mean to, so that they reach no other host.
    static void startOnlineServices(Engine& engine);
    // The replay gallery: the cloud account named by cloud.json in the data folder, or, without
    // one, a gallery in the data folder that serves this machine alone. Part of the online
    // services; a window test that visits the gallery calls it alone.
    static void installGallery(Engine& engine);
};

}  // namespace brv
