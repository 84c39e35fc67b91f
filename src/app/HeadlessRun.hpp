#pragma once
// Runs a debug scene with no window and no frame pacing: logic frames follow each other as fast
// as they compute.
//
// Automatic play runs with the game's rules, tables and texts but without the toolkit: no
// screens, sound or network. It is finished once it has played the seasons asked for, and
// never when none were asked for.
//
// A test scene runs on the toolkit's offscreen platform with a silent sound device, so that its
// panels are really built. It counts as finished in the first frame in which every test
// component of the scene has done the work it does by itself: its start-up, and the timed step
// where it has one (TestQuickSim's first round two seconds of game time after start, TestAWS's
// answer from the gallery a second after start). Keys are for a window. A test scene that has
// not finished within kTestSceneSeconds of real time is a logged error: its frames run faster
// than real time, but an answer from the network does not.
//
// Either way the run takes a new temporary folder as its data folder unless one is given, and
// its exit code is 0 when the scene finished and no error was logged, 1 otherwise.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brv {

struct HeadlessOptions {
    std::string scene;
    std::filesystem::path dataDir;  // empty: a new temporary folder, removed afterwards
    std::optional<uint64_t> seed;
    int seasons = 0;  // of automatic play; 0 for ever
};

class HeadlessRun {
public:
    static constexpr int kTestSceneSeconds = 60;  // real time

    // The scenes a run can start: automatic play, then the test scenes.
    static std::vector<std::string> sceneNames();
    // argc and argv go to the toolkit of a test scene.
    static int run(int& argc, char** argv, const HeadlessOptions& options);

private:
    static int runAutoPlay(const std::filesystem::path& dataDir, const HeadlessOptions& options);
    static int runTestScene(int& argc, char** argv, const std::filesystem::path& dataDir,
                            const HeadlessOptions& options);
    static int exitCode(const std::string& scene, bool finished);
};

}  // namespace brv
