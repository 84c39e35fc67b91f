/*
 * Opens the retirement summary, fills in its one text and takes it away again. create gives back
 * an open view or builds one; awake binds the button and the back key to close(), and start writes
 * summary().
 */
#include "ui/league/RetireView.hpp"

#include "career/standings/StatisticsUtil.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {

RetireView* RetireView::create() {
    if (auto open = Engine::current().findObjectsOfType<RetireView>(); !open.empty())
        return open.front();
    return ScreenTemplate::open<RetireView>(kTemplate, PanelEntrance::Zoom);
}

std::string RetireView::summary() {
    if (!CookieForLeague::currentLeagueData()) return {};
    TotalLeagueRecordInfo totals = StatisticsUtil::getTotalRecordInfo();
    return LM::getText("retire_1",
                       {std::to_string(totals.champions()), std::to_string(totals.goals),
                        std::to_string(totals.assists), std::to_string(totals.topScorers())});
}

void RetireView::awake() {
    bindButton(*this, "Panel/closeBtn", [this] { close(); });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { close(); };
}

void RetireView::start() {
    if (auto* text = UiPath::get<UiText>(gameObject(), "Panel/Text")) text->setText(summary());
}

void RetireView::close() {
    // The view stays up while it zooms out and has two ways to close it, so the flag keeps a
    // second press from playing the click and starting the hide again.
    if (_closing) return;
    _closing = true;
    UiSound::click();
    if (auto* zoom = gameObject().getComponentInChildren<UIZoomEffect>()) {
        zoom->hide(true);
        // Destroying the object here as well would cut the zoom short; only a view without the
        // effect goes at once.
        return;
    }
    engine().destroy(&gameObject());
}

}  // namespace brv
