/*
 * Shows the dribble lesson and leaves it in one of two ways, which differ in what becomes of
 * callBack. close() destroys the object and onDestroy then runs the callback, while skip() clears
 * the callback first and just hides the object. Both share the _done flag, so the first one wins
 * and a second tap does nothing.
 */
#include "ui/league/DribbleTutoView.hpp"

#include "base/log/Log.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/TutoFinishedView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"

namespace brv {

namespace {
constexpr const char* kSkipButton = "Panel/btns/skipButton";
constexpr const char* kCloseButton = "Panel/btns/closeBtn";
}  // namespace

DribbleTutoView* DribbleTutoView::create(std::function<void()> callBack) {
    GameObject* root = ScreenTemplate::instantiate(kTemplate);
    if (!root) return nullptr;
    auto* view = root->addComponent<DribbleTutoView>();
    view->callBack = std::move(callBack);
    bindButton(*view, kCloseButton, [view] { view->close(); });
    bindButton(*view, kSkipButton, [view] { view->skip(); });
    return view;
}

void DribbleTutoView::start() {
    // Counts 0 and 1 give "ok" and no skip button; at 2 the label turns to "retry". close() raises
    // the count after this read, so it acts on the next showing.
    const bool again = retryTime >= kSkipFrom;
    if (GameObject* skipBtn = UiPath::find(gameObject(), kSkipButton)) skipBtn->setActive(again);
    if (auto* label = UiPath::get<UiText>(gameObject(), std::string(kCloseButton) + "/Text"))
        label->setText(LM::getText(again ? "retry" : "ok"));
}

void DribbleTutoView::close() {
    if (_done) return;
    _done = true;
    engine().destroy(&gameObject());
    log::info("event retry_dribble_tuto {}", retryTime);  // the analytics event
    retryTime += 1;
    UiSound::click();
}

void DribbleTutoView::skip() {
    if (_done) return;
    _done = true;
    callBack = nullptr;  // the slider stays stopped: the introduction ends here
    gameObject().setActive(false);
    TutoFinishedView::create();
    UiSound::click();
    log::info("event skip_dribble_tuto no_set_action");
}

void DribbleTutoView::onDestroy() {
    if (!callBack) return;
    // Moving callBack to a local and clearing the member first means a second pass through here
    // finds nothing to run.
    auto run = std::move(callBack);
    callBack = nullptr;
    run();
}

}  // namespace brv
