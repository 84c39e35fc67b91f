#pragma once
// The test scenes: each carries one test component, is named after it and shows what that
// component reports. Most show the test panel (the scene's name, its keys and the newest log
// lines); TestCup adds the knockout bracket, TestPos draws its markers on a plain field,
// TestFlipPages shows the paged list, TestAngleVel a spinning cube in 3D and TestPlugin the
// game-services panel. A test scene never ends by itself in a window; see HeadlessRun for when
// it counts as finished without one.

#include <string>
#include <string_view>
#include <vector>

namespace brv {

class Engine;

class TestScenes {
public:
    // The scene names in the order --help lists them.
    static const std::vector<std::string>& names();
    static bool has(std::string_view name);
    // Defines every test scene in the engine.
    static void define(Engine& engine);
    // The loaded scene has test components and each of them has finished its own work.
    static bool finished(const Engine& engine);
};

}  // namespace brv
