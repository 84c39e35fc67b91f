#pragma once
// Leaving the career for the title, from the hub or the menu: the career is forgotten at once
// (the energy clock stops, the top bar goes, a match still being played ends, the replay lists
// close), and until the title's scene has replaced them the screens still standing take no
// taps, since their shops and tables would ask for the career.

namespace brv {

class CareerExit {
public:
    // Real seconds of the block: past the screens' leaving and the scene load.
    static constexpr float kBlockSeconds = 1.3f;

    static void quit();
    // From quit() until the title's scene has replaced the screens that were standing.
    static bool underway();

private:
    static void endRunningMatches();
    static void closeReplayLists();
};

}  // namespace brv
