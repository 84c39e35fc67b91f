#pragma once
// The kick scene as the game builds it (pause button included), without drawing, under the
// real screens in the offscreen toolkit: the rewind offers open as the game opens them, and
// the title and career scenes are empty.

#include <memory>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "kick/referee/RefereeScene.hpp"
#include "kick/session/KickSceneScreens.hpp"
#include "platform/QtTestHost.hpp"
#include "ui/OffscreenToolkit.hpp"
#include "ui/kick/PauseBtn.hpp"
#include "ui/kick/RewindByAdsView.hpp"
#include "ui/kick/RewindView.hpp"

namespace brv::test {

struct RewindScreens final : KickSceneScreens {
    bool openRewind() override { return RewindView::create() != nullptr; }
    bool openRewindByAds() override { return RewindByAdsView::create() != nullptr; }
};

class KickOverScreens : private OffscreenToolkit, public QtWindowTest {
protected:
    KickOverScreens() {
        useNullRender(engine);
        engine.defineScene("KickScene", [](Engine& e) {
            KickSceneBuilder::build(e);
            PauseBtn::create();
        });
        engine.defineScene("LeagueScene", [](Engine&) {});
        engine.defineScene("StartScene", [](Engine&) {});
        KickSceneScreens::install(std::make_unique<RewindScreens>());
    }
    ~KickOverScreens() override { KickSceneScreens::install(nullptr); }

    // Loads the kick scene of the mode and level and runs it until the referee watches.
    void play(GameMode mode, int level = 1) {
        GameSession::mode = mode;
        GameSession::setLevel(level);
        engine.loadScene("KickScene");
        driver->frames(3);
        ASSERT_TRUE(kickSceneReady(engine));
    }

    bool shown(std::string_view path) const {
        GameObject* object = engine.find(path);
        return object && object->activeInHierarchy();
    }
    std::string text(std::string_view path) const {
        GameObject* object = engine.find(path);
        auto* label = object ? object->getComponent<UiText>() : nullptr;
        return label ? label->text() : std::string();
    }
    void pressBack() {
        engine.input().keyDown(Key::Escape);
        driver->frames(1);
        engine.input().keyUp(Key::Escape);
        driver->frames(1);
    }
    float timeScale() const { return engine.clock().timeScale; }
};

}  // namespace brv::test
