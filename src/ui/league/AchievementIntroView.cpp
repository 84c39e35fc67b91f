/*
 * Fills the card of one honour from its id and closes it from the button or the back key. create
 * sets id and unlock on the new component and start reads them, so awake wires the controls
 * without touching either.
 */
#include "ui/league/AchievementIntroView.hpp"

#include "data/text/LM.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {

AchievementIntroView* AchievementIntroView::create(int id, bool unlock) {
    GameObject* root = ScreenTemplate::instantiate(kTemplate, PanelEntrance::Zoom);
    if (!root) return nullptr;
    auto* view = root->addComponent<AchievementIntroView>();
    view->id = id;
    view->unlock = unlock;
    return view;
}

void AchievementIntroView::awake() {
    bindButton(*this, "Panel/closeBtn", [this] { onClose(); });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { onClose(); };
}

void AchievementIntroView::start() {
    const GameObject& root = gameObject();
    // The id is the suffix of both text keys and of the picture: id 3 reads acheveName3 and
    // acheveDesc3 and shows achievementicons/3.
    std::string n = std::to_string(id);
    if (auto* name = UiPath::get<UiText>(root, "Panel/nameTxt"))
        name->setText(LM::getText("acheveName" + n));
    if (auto* desc = UiPath::get<UiText>(root, "Panel/info/descTxt"))
        desc->setText(LM::getText("acheveDesc" + n));
    if (auto* icon = UiPath::get<UiImage>(root, "Panel/info/icon"))
        icon->setSource("achievementicons/" + n);
    if (auto* label = UiPath::get<UiText>(root, "Panel/closeBtn/Text"))
        label->setText(LM::getText(unlock ? "complete" : "uncomplete"));
    if (auto* panel = UiPath::get<UiElement>(root, "Panel")) panel->set("earned", unlock);
}

// Button and back key both end here and share the one _closing flag, so they cannot disagree on
// whether the card is already leaving.
void AchievementIntroView::onClose() { UIZoomEffect::closeOnce(gameObject(), _closing); }

}  // namespace brv
