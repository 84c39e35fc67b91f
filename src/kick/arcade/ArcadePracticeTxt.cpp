#include "kick/arcade/ArcadePracticeTxt.hpp"

#include "career/session/LeagueSession.hpp"
#include "engine/core/Engine.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

void ArcadePracticeTxt::start() {
    if (GameSession::mode == GameMode::ACADEMY && LeagueSession::instance().isPracticeForCoinKick)
        return;
    engine().destroy(&gameObject());
}

}  // namespace brv
