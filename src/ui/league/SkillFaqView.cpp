/*
 * Opens a help page from its template and sets its title; the close button and the back key both
 * lead to close(), which destroys the page.
 */
#include "ui/league/SkillFaqView.hpp"

#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {

SkillFaqView* SkillFaqView::create() {
    return ScreenTemplate::open<SkillFaqView>(kTemplate, PanelEntrance::Zoom);
}

void SkillFaqView::awake() {
    bindButton(*this, "Panel/TopPanel/closeBtn", [this] { close(); });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { close(); };
}

void SkillFaqView::start() {
    if (auto* title = UiPath::get<UiText>(gameObject(), "Panel/TopPanel/nameTxt"))
        title->setText(LM::getText("skill"));
}

void SkillFaqView::close() {
    // Button and back key may both fire before the object is gone; the flag keeps the sound and
    // the destroy to a single run.
    if (_closing) return;
    _closing = true;
    UiSound::click();
    engine().destroy(&gameObject());
}

}  // namespace brv
