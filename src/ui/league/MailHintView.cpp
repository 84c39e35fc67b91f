/*
 * Asks whether to read the unread mails or play on, and runs the caller's matching callback.
 * create() stores the callbacks, awake() fills in the texts and binds the buttons, and each way
 * out passes through closeWith(), which lets only the first one act.
 */
#include "ui/league/MailHintView.hpp"

#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/MailHint.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {

MailHintView* MailHintView::create(std::function<void()> ok, std::function<void()> cancel) {
    // An open dialog is returned as it is: it keeps its first callbacks and the new ones are
    // dropped.
    if (instance()) return instance();
    GameObject* root = ScreenTemplate::instantiate(kTemplate, PanelEntrance::Zoom);
    if (!root) return nullptr;
    auto* view = root->addComponent<MailHintView>();
    view->okHandle = std::move(ok);
    view->cancelHandle = std::move(cancel);
    return view;
}

void MailHintView::awake() {
    instance_.set(this);
    const GameObject& root = gameObject();
    struct Line {
        const char* path;
        std::string text;
    };
    for (const Line& line :
         {Line{"Panel/Caption", LM::getText("unreadMailTitle")},
          Line{"Panel/Text",
               LM::getText("unreadMailHint", {std::to_string(MailHint::unreadCount())})},
          Line{"Panel/btns/okBtn/Text", LM::getText("readMails")},
          Line{"Panel/btns/cancelBtn/Text", LM::getText("playOn")}})
        if (auto* label = UiPath::get<UiText>(root, line.path)) label->setText(line.text);
    bindButton(*this, "Panel/btns/okBtn", [this] { onOk(); });
    bindButton(*this, "Panel/btns/cancelBtn", [this] { onCancel(); });
    // The back key closes with no action, so neither callback runs.
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { closeWith(nullptr); };
}

void MailHintView::onDestroy() { instance_.clearIf(this); }

void MailHintView::onOk() { closeWith(okHandle); }
void MailHintView::onCancel() { closeWith(cancelHandle); }

void MailHintView::closeWith(const std::function<void()>& action) {
    if (_closing) return;  // a second tap before the dialog is gone
    _closing = true;
    UiSound::click();
    // action can refer to a member of this view, so it is copied before the view is destroyed. The
    // copy runs last, and an empty one just closes the dialog.
    std::function<void()> run = action;
    engine().destroy(&gameObject());
    if (run) run();
}

}  // namespace brv
