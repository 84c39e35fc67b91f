#pragma once
// The first scene: the sound manager on its kept object, the language of the texts, then the
// language screen on a first start (which leads on to the title screen) or the title screen,
// whose settings-clearing button shows only in a debug run.

namespace brv {

class Engine;

class StartScene {
public:
    static constexpr const char* kName = "StartScene";
    static constexpr const char* kClearCacheButton = "Panel/clearCacheBtn";

    static void build(Engine& engine);
    // A language was stored by an earlier run (one the language screen offers).
    static bool languageChosenBefore(Engine& engine);
};

}  // namespace brv
