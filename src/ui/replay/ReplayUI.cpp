#include "ui/replay/ReplayUI.hpp"

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "framework/sound/SoundManager.hpp"
#include "kick/referee/CheckIsGameOver.hpp"
#include "kick/session/GameSession.hpp"
#include "replay/ReplayManager.hpp"

namespace brv {

namespace {
constexpr const char* kLeagueScene = "LeagueScene";
}  // namespace

void ReplayUI::start() {
    if (!GameSession::isReplay) setEnabled(false);
}

void ReplayUI::update() {
    const ReplayManager* manager = ReplayManager::instance;
    const bool shown =
        manager && manager->replaying() && manager->paused && !manager->isDraging &&
        manager->currentFrame() + 1 >= static_cast<int>(ReplayManager::data->frames.size());
    const bool nothing = !manager || !manager->replaying();
    if (shown || nothing || engine().input().backPressed()) onClose();
}

void ReplayUI::onClose() {
    if (_closing) return;
    _closing = true;
    if (SoundManager* sounds = SoundManager::instance())
        SoundManager::playSound(sounds->btnClickSound);
    if (ReplayManager* manager = ReplayManager::instance) manager->paused = true;
    GameSession::isReplay = false;
    startRoutine(closeLater());
}

Routine ReplayUI::closeLater() {
    co_await seconds(kCloseDelay);
    if (GameSession::mode == GameMode::REPLAY) {
        engine().loadScene(kLeagueScene);
    } else if (CheckIsGameOver* referee = CheckIsGameOver::instance) {
        referee->showResultView();
    } else {
        engine().loadScene(kLeagueScene);
    }
    engine().destroy(this);
}

}  // namespace brv
