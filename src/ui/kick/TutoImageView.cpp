/*
 * Shows a lesson while game time stands still, picks its picture and text by type when it starts,
 * and ends through close() for both the button and the back key. The time scale belongs to the
 * whole engine, so an opened lesson has to reach close() for the clock to run again.
 */
#include "ui/kick/TutoImageView.hpp"

#include <string>

#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {

TutoImageView* TutoImageView::create(int type) {
    GameObject* root = ScreenTemplate::instantiate(kTemplate);
    if (!root) return nullptr;
    auto* view = root->addComponent<TutoImageView>();
    // start() chooses the picture and the text by this value, so it has to be set first.
    view->_type = type;
    // The template draws the picture of the type that has no named one.
    if (auto* e = root->getComponent<UiElement>()) e->set("type", type);
    Engine::current().setTimeScale(0.0f);
    bindButton(*view, "Panel/closeBtn", [view] { view->close(); });
    root->addComponent<BackWhenClickESC>()->callBack = [view] { view->close(); };
    return view;
}

void TutoImageView::start() {
    for (int i = 0; i < kPictures; ++i)
        if (GameObject* picture = UiPath::find(gameObject(), "Panel/t" + std::to_string(i)))
            picture->setActive(i == 0 && _type == 0);
    if (auto* text = UiPath::get<UiText>(gameObject(), "Panel/middle/Text"))
        text->setText(LM::getText("imageTuto" + std::to_string(_type)));
}

void TutoImageView::close() {
    // The button and the back key may both fire before the object is gone; the second call does
    // nothing.
    if (_closed) return;
    _closed = true;
    engine().setTimeScale(1.0f);
    engine().destroy(&gameObject());
    UiSound::click();
}

}  // namespace brv
