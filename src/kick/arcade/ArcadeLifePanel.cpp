/*
 * Shows the session's life count as text and refreshes it through a callback registered at start.
 * The callback is added only in a live academy attempt; otherwise the panel switches itself off
 * first.
 */
#include "kick/arcade/ArcadeLifePanel.hpp"

#include <string>

#include "engine/ui/UiText.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

namespace {
void setLives(GameObject& panel, int lives) {
    if (auto* text = panel.getComponentInChildren<UiText>())
        text->setText("x" + std::to_string(lives));
}
}  // namespace

void ArcadeLifePanel::start() {
    GameSession* session = GameSession::instance;
    if (lifeAddEffect) lifeAddEffect->setActive(false);
    if (GameSession::mode != GameMode::ACADEMY || GameSession::isReplay || !session) {
        gameObject().setActive(false);
        return;
    }
    oldLife = session->life();
    setLives(gameObject(), oldLife);
    session->onLifeChangeHander.push_back([self = Handle<ArcadeLifePanel>(this)] {
        if (ArcadeLifePanel* panel = self.get()) panel->refresh();
    });
}

void ArcadeLifePanel::refresh() {
    const GameSession* session = GameSession::instance;
    if (!session) return;
    setLives(gameObject(), session->life());
    // oldLife stays at the count read in start, so the effect needs a total above that one:
    // starting from 3, a change to 4 shows it, a change from 2 to 3 does not.
    if (session->life() > oldLife && lifeAddEffect) lifeAddEffect->setActive(true);
}

}  // namespace brv
