/*
 * Picks one of the numbered panel texts by the level's step at start, then watches the session for
 * the end of the attempt.
 */
#include "kick/tutorial/TouchBallTutoUI.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/tutorial/TutoLevel.hpp"

namespace brv {

void TouchBallTutoUI::start() {
    const int step = TutoLevel::step();
    if (step < 1 || step > kTexts) {
        TutoLevel::removeHint(*this);
        return;
    }
    // On step 2 this turns Text2 on and Text1 and Text3 off; showText then fills in the words.
    for (int i = 1; i <= kTexts; ++i)
        if (GameObject* text = gameObject().find("Panel/Text" + std::to_string(i)))
            text->setActive(i == step);
    TutoLevel::showText(gameObject(), "Panel/Text" + std::to_string(step),
                        "touchBallTuto" + std::to_string(step));
}

void TouchBallTutoUI::update() {
    const GameSession* session = GameSession::instance;
    if (session && session->isEnd) gameObject().setActive(false);
}

}  // namespace brv
