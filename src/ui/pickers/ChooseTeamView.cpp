/*
 * Shows the clubs it was given and reports the chosen one. create stores the callback and the
 * clubs, start fills the list from them, and a choice calls back first and then closes, whereas
 * cancelling goes straight to close.
 */
#include "ui/pickers/ChooseTeamView.hpp"

#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/pickers/PickerFrame.hpp"
#include "ui/pickers/TextRender.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/TText.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/list/SimpleVList.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {

ChooseTeamView* ChooseTeamView::create(std::function<void(const std::string&)> callBack,
                                       std::vector<TeamsConfigProxy::TeamPtr> teams) {
    auto* view = PickerFrame::open<ChooseTeamView>();
    if (!view) return nullptr;
    view->callBack = std::move(callBack);
    view->teams = std::move(teams);
    return view;
}

void ChooseTeamView::awake() {
    if (GameObject* content = UiPath::find(gameObject(), "Panel/list/content")) {
        _list = content->addComponent<SimpleVList>();
        _list->renderTemplate = RenderTemplate::of<TextRender>(TextRender::kTemplate);
    }
    bindButton(*this, "Panel/closeBtn", [this] { onCancel(); });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { onCancel(); };
}

// The list is filled here and not in awake, because create assigns teams only after the view
// exists.
void ChooseTeamView::start() {
    if (_list) _list->setDataProvider(DataProviderUtil::getDataProvier(teams));
}

void ChooseTeamView::onSelectTeamOrLeague(const std::string& value) {
    if (_leaving) return;
    // Moved into a local so that the callback survives its own call even if that closes the view
    // and clears the member.
    if (auto action = std::move(callBack)) action(value);
    UiSound::play("selectSomething");
    close();
}

void ChooseTeamView::close() {
    callBack = nullptr;
    PickerFrame::leave(*this, _leaving);
}

}  // namespace brv
