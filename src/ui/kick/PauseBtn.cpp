/*
 * Puts a pause control over a running kick and stops the engine clock when it is tapped. The
 * stopped clock is also the sign that a pause is already open, so whatever opens here has to set
 * the time scale back to 1 when it closes. The academy dialog does so in both of its answers, and
 * PauseView does so in its own exits.
 */
#include "ui/kick/PauseBtn.hpp"

#include "career/session/LeagueSession.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/NullUi.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "kick/session/GameSession.hpp"
#include "ui/kick/PauseView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/overlay/Alert.hpp"

namespace brv {

PauseBtn* PauseBtn::create() {
    // A game without a toolkit (headless runs) plays without a pause.
    if (dynamic_cast<NullUiBackend*>(&Engine::current().ui())) return nullptr;
    GameObject* root = UiElement::instantiate(kTemplate);
    return root ? root->addComponent<PauseBtn>() : nullptr;
}

void PauseBtn::awake() {
    bindButton(*this, "btn", [this] { onClick(); });
}

void PauseBtn::start() {
    // The mode and the replay flag are read once, so both must be set before the button starts.
    if (GameSession::mode == GameMode::LEAGUE || GameSession::isReplay)
        gameObject().setActive(false);
}

void PauseBtn::update() {
    const GameSession* session = GameSession::instance;
    if (session && (session->isWin() || session->isEnd)) gameObject().setActive(false);
}

void PauseBtn::onClick() {
    const GameSession* session = GameSession::instance;
    // A time scale of 0 means the game is already paused; without this test a second tap would
    // open a second dialog over the first.
    if ((session && session->isEnd) || engine().clock().timeScale == 0.0f) return;
    engine().setTimeScale(0.0f);
    if (GameSession::mode == GameMode::ACADEMY)
        askToLeaveAcademy();
    else
        PauseView::create();
}

void PauseBtn::askToLeaveAcademy() {
    const bool practice = LeagueSession::instance().isPracticeForCoinKick;
    // The dialog outlives the scene's objects only until the load, so the actions hold no
    // pointer to this button.
    auto leave = [] {
        // The scale belongs to the engine and not to this scene's objects, so it is restored
        // before the load.
        Engine::current().setTimeScale(1.0f);
        Engine::current().loadScene(kLeagueScene);
    };
    auto stay = [] { Engine::current().setTimeScale(1.0f); };
    Alert::create(LM::getText(practice ? "quitConfirmAlert" : "leaveTrainAlert"), leave, stay,
                  true);
}

}  // namespace brv
