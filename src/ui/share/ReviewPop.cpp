/*
 * When its screen starts, asks for a store review if due() holds, and opens the store page only on
 * OK.
 */
#include "ui/share/ReviewPop.hpp"

#include "base/log/Log.hpp"
#include "data/config/GameConfig.hpp"
#include "data/save/Cookie.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/PlatformServices.hpp"
#include "kick/session/GameSession.hpp"
#include "ui/widgets/overlay/Alert.hpp"

namespace brv {

bool ReviewPop::due() {
    // Level 35 gives false; level 36 can give true.
    return GameSession::mode == GameMode::CHALLANGE && GameSession::level() >= kFromLevel &&
           !Cookie::isReviewd();
}

void ReviewPop::openStorePage() {
    const std::string url(GameConfig::GOOGLE_PLAY_URL);
    if (!Engine::current().platform().openUrl(url))
        log::warn("the store page {} could not be opened", url);
}

void ReviewPop::start() {
    log::info("level : {}", GameSession::level());
    if (!due()) return;
    // Set before the alert shows, so cancelling counts as asked too.
    Cookie::setIsReviewd(true);
    Alert::create(
        LM::getText("review5Stars"), [] { openStorePage(); }, nullptr, true);
}

}  // namespace brv
