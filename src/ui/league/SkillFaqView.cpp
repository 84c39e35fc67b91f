#include "ui/league/SkillFaqView.hpp"

#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/TText.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {

SkillFaqView* SkillFaqView::create() {
    GameObject* root = UiElement::instantiate(kTemplate);
    if (!root) return nullptr;
    TText::bindAll(*root);
    if (GameObject* panel = UiPath::find(*root, "Panel")) panel->addComponent<UIZoomEffect>();
    return root->addComponent<SkillFaqView>();
}

void SkillFaqView::awake() {
    if (auto* btn = UiPath::get<UiButton>(gameObject(), "Panel/TopPanel/closeBtn"))
        btn->onClick.connect(this, [this] { close(); });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { close(); };
}

void SkillFaqView::start() {
    if (auto* title = UiPath::get<UiText>(gameObject(), "Panel/TopPanel/nameTxt"))
        title->setText(LM::getText("skill"));
}

void SkillFaqView::close() {
    if (_closing) return;
    _closing = true;
    UiSound::click();
    engine().destroy(&gameObject());
}

}  // namespace brv
