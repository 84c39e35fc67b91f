#include "kick/arcade/ArcadePracticeTxt.hpp"

#include "career/session/LeagueSession.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiText.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

void ArcadePracticeTxt::start() {
    if (GameSession::mode != GameMode::ACADEMY ||
        !LeagueSession::instance().isPracticeForCoinKick) {
        engine().destroy(&gameObject());
        return;
    }
    // The scene's controls are not bound to the language table: the label is filled here.
    if (auto* text = gameObject().getComponentInChildren<UiText>())
        text->setText(LM::getText("arcadePractice"));
}

}  // namespace brv
