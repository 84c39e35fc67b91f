/*
 * Holds the running match paused from awake() to onDestroy() while the player decides on a goal
 * attempt. Confirming runs the caller's callback and closes; the close button and the back key
 * only close. All of them end in leave(), which lets the zoom effect take the panel out.
 */
#include "ui/league/ConfirmUseGoalAttemptView.hpp"

#include <algorithm>

#include "data/save/CookieForLeague.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "match/simulator/MatchSimulator.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {

ConfirmUseGoalAttemptView* ConfirmUseGoalAttemptView::create(std::function<void()> callBack,
                                                             int usedNum) {
    GameObject* root = ScreenTemplate::instantiate(kTemplate, PanelEntrance::Zoom);
    if (!root) return nullptr;
    auto* view = root->addComponent<ConfirmUseGoalAttemptView>();
    view->callBack = std::move(callBack);
    // start() computes the gem count from usedNum, so it has to be set before that runs.
    view->usedNum = usedNum;
    return view;
}

void ConfirmUseGoalAttemptView::awake() {
    if (MatchSimulator* sim = MatchSimulator::instance()) sim->paused = true;
    const GameObject& root = gameObject();
    descPart = UiPath::find(root, "Panel/descPart");
    numText = UiPath::get<UiText>(root, "Panel/gems/numText");
    bindButton(*this, "Panel/btns/okBtn", &ConfirmUseGoalAttemptView::onConfirm);
    bindButton(*this, "Panel/btns/cancelBtn", &ConfirmUseGoalAttemptView::onClose);
    bindButton(*this, "Panel/infoBtn", &ConfirmUseGoalAttemptView::onSwitchDesc);
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { leave(); };
}

void ConfirmUseGoalAttemptView::start() {
    // The saved career of the slot, not the one in memory: what the player owns for certain.
    auto saved = CookieForLeague::getLeagueData(CookieForLeague::current_league_name());
    // With 10 gems saved and usedNum 3 the label reads "x 7"; with 2 saved it reads "x 0", as the
    // result never drops below zero. A missing save counts as 0 gems.
    int left = std::max(0, (saved ? saved->gems : 0) - usedNum);
    if (numText) numText->setText("x " + std::to_string(left));
    if (descPart) descPart->setActive(false);
}

void ConfirmUseGoalAttemptView::onDestroy() {
    // Resuming here rather than in leave() covers each way the panel can be destroyed.
    if (MatchSimulator* sim = MatchSimulator::instance()) sim->paused = false;
    callBack = nullptr;
}

void ConfirmUseGoalAttemptView::onConfirm() {
    if (_leaving) return;
    // Moved out and cleared before the call, since _leaving is not yet set while the callback
    // runs: a second confirm from inside it finds nothing to run.
    auto once = std::move(callBack);
    callBack = nullptr;
    if (once) once();
    leave();
}

void ConfirmUseGoalAttemptView::onClose() {
    if (_leaving) return;
    UiSound::click();
    leave();
}

void ConfirmUseGoalAttemptView::onSwitchDesc() {
    if (!descPart || _leaving) return;
    UiSound::play("selectSomething");
    descPart->setActive(!descPart->activeSelf());
}

void ConfirmUseGoalAttemptView::leave() {
    if (_leaving) return;
    _leaving = true;
    UIZoomEffect::leave(gameObject());
}

}  // namespace brv
