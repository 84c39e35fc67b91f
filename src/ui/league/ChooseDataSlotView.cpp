/*
 * Lists three save slots and carries out one action on them, then makes way for the next screen.
 * awake() gives each slot row its index, and start() uses that index to fetch the career and fill
 * the row. Load, save and cancel share one pattern: test _hiding, start the slide with hide(), and
 * let a delayed call open what comes next and destroy this screen. Saving reads the team, nation
 * and player name from InitLeagueSession, so these have to be set before a slot is tapped.
 */
#include "ui/league/ChooseDataSlotView.hpp"

#include "career/league/WorldSimulator.hpp"
#include "career/mail/HandleMailCommand.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiText.hpp"
#include "ui/league/ChooseFirstContractView.hpp"
#include "ui/league/ConnectGPlayView.hpp"
#include "ui/league/DataSlotRender.hpp"
#include "ui/league/InitLeagueSession.hpp"
#include "ui/start/StartPageView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/InstanceSlot.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {
namespace {

// A checked handle, reset with the global state: a screen of an earlier engine (a test, a
// restart) never answers for the one on screen.
InstanceSlot<ChooseDataSlotView> g_instance("ChooseDataSlotView");

}  // namespace

ChooseDataSlotView* ChooseDataSlotView::create(bool forLoad) {
    GameObject* root = ScreenTemplate::instantiate(kTemplate, PanelEntrance::Slide);
    if (!root) return nullptr;
    auto* view = root->addComponent<ChooseDataSlotView>();
    // Written after the component is attached, so awake() must not count on the mode; start() and
    // onCancel() read it.
    view->isForLoad = forLoad;
    return view;
}

ChooseDataSlotView* ChooseDataSlotView::instance() { return g_instance.get(); }

void ChooseDataSlotView::onDestroy() { g_instance.clearIf(this); }

void ChooseDataSlotView::awake() {
    g_instance.set(this);
    for (int i = 0; i < 3; ++i) {
        GameObject* row = UiPath::find(gameObject(), kRowPaths[i]);
        if (!row) continue;
        auto* render = row->addComponent<DataSlotRender>();
        render->slotDex = i;
    }
    bindButton(*this, "Panel/top/backBtn", [this] { onCancel(); });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { onCancel(); };
}

void ChooseDataSlotView::start() {
    // Rows missing from the template got no DataSlotRender in awake(), so this loop passes over
    // them.
    for (DataSlotRender* row : gameObject().getComponentsInChildren<DataSlotRender>()) {
        std::string name = CookieForLeague::getNameBySlotIndex(row->slotDex);
        row->setData(DataSlotRender::Career(CookieForLeague::getLeagueData(name)));
    }
    if (auto* title = UiPath::get<UiText>(gameObject(), "Panel/top/Text"))
        title->setText(LM::getText(isForLoad ? "forLoad" : "forSave"));
}

void ChooseDataSlotView::hide(SlideDirection dir) {
    _hiding = true;
    UiCanvas::setInput(&gameObject(), false);
    UISlideEffect::hideAll(gameObject(), dir);
}

void ChooseDataSlotView::onLoad(int slotDex) {
    if (_hiding) return;
    hide(SlideDirection::leftToRight);
    delayedCall(this, hideDuration, [this, slotDex] {
        // The career becomes current after the slide, just before the scene load; slotDex is
        // captured by value because onLoad() has returned by then.
        CookieForLeague::setCurrentLeauge(slotDex);
        engine().loadScene("LeagueScene");
        engine().destroy(&gameObject());
    });
}

void ChooseDataSlotView::onSave(int slotDex) {
    if (_hiding) return;
    // The career is created in the slot first and then made current, both ahead of the delay, so
    // the next screen and the mail command below find it in place.
    WorldSimulator::initLeague(slotDex, InitLeagueSession::teamID, InitLeagueSession::myNation,
                               InitLeagueSession::playerName);
    CookieForLeague::setCurrentLeauge(slotDex);
    delayedCall(this, hideDuration, [this] {
        ConnectGPlayView::create();  // which goes on to the hub
        HandleMailCommand().excute(true);
        engine().destroy(&gameObject());
    });
    hide(SlideDirection::leftToRight);
}

void ChooseDataSlotView::onCancel() {
    if (_hiding) return;
    UiSound::click();
    hide(SlideDirection::rightToLeft);
    delayedCall(this, hideDuration, [this] {
        // Loading goes back to the start page; saving goes back one step in the creation, to the
        // contract chooser, which draws its clubs afresh.
        if (isForLoad) {
            StartPageView::create();
        } else {
            ChooseFirstContractView::create(SlideDirection::leftToRight);
        }
        engine().destroy(&gameObject());
    });
}

}  // namespace brv
