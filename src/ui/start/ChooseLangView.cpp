/*
 * Lists the language ids as rows and waits for the "onChooseLang" message that a tapped LangRender
 * sends upwards. The choice switches the language first, then starts closing the screen and
 * redraws the rows. The flag _closing makes the exit run once, whether it begins with a choice or
 * with onClose.
 */
#include "ui/start/ChooseLangView.hpp"

#include <any>

#include "base/log/Log.hpp"
#include "data/text/SwitchLangCommand.hpp"
#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "ui/start/LangRender.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/list/SimpleVList.hpp"

namespace brv {

ChooseLangView* ChooseLangView::create(std::function<void()> openStartPage) {
    GameObject* root = ScreenTemplate::instantiate(kTemplate, PanelEntrance::Zoom);
    if (!root) return nullptr;
    auto* view = root->addComponent<ChooseLangView>();
    view->_openStartPage = std::move(openStartPage);
    return view;
}

void ChooseLangView::awake() {
    onMessage("onChooseLang", [this](const std::any& arg) {
        // A message whose argument is not an int is ignored.
        if (const int* id = std::any_cast<int>(&arg)) onChooseLang(*id);
    });
    if (GameObject* content = UiPath::find(gameObject(), "Panel/list/content")) {
        _list = content->addComponent<SimpleVList>();
        _list->renderTemplate = RenderTemplate::of<LangRender>(LangRender::kTemplate);
    }
}

// Both bounds are included, so the rows carry the ids 1, 2, 3, 4 and 5.
void ChooseLangView::start() {
    if (!_list) return;
    std::vector<int> ids;
    for (int id = kFirstLang; id <= kLastLang; ++id) ids.push_back(id);
    _list->setDataProvider(DataProviderUtil::getDataProvier(ids));
}

void ChooseLangView::onChooseLang(int langID) {
    if (_closing) return;  // a second tap while the screen leaves
    SwitchLangCommand::excute(langID);
    onClose();
    log::info("chooseLang {}", langID);
    UiSound::play("selectSomething");
    // The rows stay visible while the screen leaves, so they are redrawn after the switch to move
    // the mark and use the new texts.
    for (LangRender* row : gameObject().getComponentsInChildren<LangRender>()) row->refreshView();
}

void ChooseLangView::onClose() {
    if (_closing) return;
    // Set before anything else happens, since it guards both this method and onChooseLang against
    // a second run, which would schedule the start page twice.
    _closing = true;
    UiSound::click();
    if (auto* zoom = gameObject().getComponentInChildren<UIZoomEffect>()) {
        zoom->hide(true);
    } else {
        engine().destroy(&gameObject());
    }
    // Owned by no object: the screen is gone by the time the start page opens.
    if (_openStartPage) delayedCall(nullptr, kLeaveDelay, std::move(_openStartPage));
}

}  // namespace brv
