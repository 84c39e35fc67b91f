#include "ui/widgets/effect/ScreenLeave.hpp"

#include "career/session/LeagueSession.hpp"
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
    for (auto* slide : root.getComponentsInChildren<UISlideEffect>()) slide->hide(false);
    for (auto* zoom : root.getComponentsInChildren<UIZoomEffect>()) zoom->hide(false);
    for (auto* row : root.getComponentsInChildren<FBSocreRenderEffect>()) row->hide();
    LeagueSession::instance().slidingUI();
    Engine& engine = screen.engine();
    engine.destroy(&root, hideDuration);
    delayedCall(nullptr, hideDuration, [next = std::move(next)] {
        if (next) next();
    });
}

}  // namespace brv
