/*
 * Starts the whole exit in one call: input goes off and the effects begin to hide, then the root's
 * destruction and the follow-up step are both scheduled for hideDuration later.
 */
#include "ui/widgets/effect/ScreenLeave.hpp"

#include "base/log/Log.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiElement.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/FBSocreRenderEffect.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"

namespace brv {

void ScreenLeave::run(Component& screen, float hideDuration, std::function<void()> next) {
    GameObject& root = screen.gameObject();
    UiSound::click();
    UiCanvas::setInput(&root, false);
    // Passing false here and to the zooms keeps an effect from destroying its canvas by itself;
    // the timed destroy below does that for the whole screen.
    for (auto* slide : root.getComponentsInChildren<UISlideEffect>()) slide->hide(false);
    for (auto* zoom : root.getComponentsInChildren<UIZoomEffect>()) zoom->hide(false);
    for (auto* row : root.getComponentsInChildren<FBSocreRenderEffect>()) row->hide();
    LeagueSession::instance().slidingUI();
    Engine& engine = screen.engine();
    engine.destroy(&root, hideDuration);
    const bool inCareer = CookieForLeague::currentLeagueData() != nullptr;
    // The null owner keeps this call from depending on the screen. For a screen left outside a
    // career inCareer is false, so next runs whatever the league data is by then.
    delayedCall(nullptr, hideDuration, [inCareer, next = std::move(next)] {
        if (inCareer && !CookieForLeague::currentLeagueData()) {
            log::info("the next screen stays shut: the career has been left");
            return;
        }
        if (next) next();
    });
}

}  // namespace brv
