#pragma once
// The kick scene as the game builds it, with its screens, in a real window of one portrait
// shape, drawn in one language, over the career of the hub. Construct it only with an X
// display; it puts the language and the kick scene's screens back when it goes.

#include <QSize>
#include <memory>

#include "app/KickScreens.hpp"
#include "app/scenes/KickScene.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "kick/session/KickSceneScreens.hpp"
#include "platform/driver/UiDriver.hpp"
#include "support/HubCareer.hpp"
#include "window/KickWindow.hpp"

namespace brv {

// A window shape and the language its screens are drawn in: the longest texts go to the
// narrowest and the widest shapes.
struct Shape {
    const char* name;
    int width, height;
    int lang;
};

struct KickScreensWindow {
    explicit KickScreensWindow(const Shape& shape)
        : language(shape.lang),
          window(QSize(shape.width, shape.height)),
          career(window.engine),
          driver(window.host, BRV_SCREENSHOT_DIR) {
        engine.defineScene("KickScene", [](Engine& e) { KickScene::build(e); });
        engine.defineScene("LeagueScene", [](Engine&) {});
        KickSceneScreens::install(std::make_unique<KickScreens>());
    }
    ~KickScreensWindow() { KickSceneScreens::install(nullptr); }
    KickScreensWindow(const KickScreensWindow&) = delete;
    KickScreensWindow& operator=(const KickScreensWindow&) = delete;

    // Set before the window is built, so its first screens are drawn in it.
    struct Language {
        explicit Language(int lang) { LM::CURRENT_LANG(lang); }
        ~Language() { LM::CURRENT_LANG(1); }
    } language;
    KickWindow window;
    Engine& engine = window.engine;
    test::HubCareer career;
    UiDriver driver;
};

}  // namespace brv
