#pragma once
// Leaving the career for the title, from the hub or the menu: the career is forgotten at once
// (the energy clock stops, the top bar goes, a match still being played ends, the replay lists
// close), and until the title's scene has replaced them the screens still standing take no
// taps, since their shops and tables would ask for the career.

#include <string_view>

namespace brv {

class CareerExit {
public:
    // Real seconds of the block: past the screens' leaving and the scene load.
    static constexpr float kBlockSeconds = 1.3f;

    static void quit();
    // From quit() until the title's scene has replaced the screens that were standing.
    static bool underway();
    // True, logged as info, when a screen of the career is asked for while its exit is under
    // way and the career has gone: a screen that was on its way out hands back to it.
    static bool keepsShut(std::string_view screen);

private:
    static void endRunningMatches();
    static void closeReplayLists();
};

}  // namespace brv
