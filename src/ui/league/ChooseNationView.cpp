/*
 * Shows the nations as a list and starts a new career with the one tapped. create() attaches the
 * slide effects, awake() prepares the list and the close button, and start() fills the list from
 * sortedNations(). Both ways out set _leaving, which is never reset, so the first tap decides; a
 * delayed call then opens the next screen and destroys this one.
 */
#include "ui/league/ChooseNationView.hpp"

#include <algorithm>

#include "base/log/Log.hpp"
#include "data/tables/league/NationConfProxy.hpp"
#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/ChooseFirstContractView.hpp"
#include "ui/league/InitLeagueSession.hpp"
#include "ui/league/NationRender.hpp"
#include "ui/start/StartPageView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/list/SimpleVList.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {

ChooseNationView* ChooseNationView::create(SlideDirection showEffect) {
    GameObject* root = ScreenTemplate::instantiate(kTemplate);
    if (!root) return nullptr;
    if (GameObject* panel = UiPath::find(*root, "Panel")) {
        auto* slide = panel->addComponent<UISlideEffect>();
        slide->showEffect = showEffect;
    }
    if (GameObject* bottom = UiPath::find(*root, "BottomPanel")) {
        auto* slide = bottom->addComponent<UISlideEffect>();
        slide->showEffect = SlideDirection::bottomToTop;
        slide->delay = 0.15f;
    }
    return root->addComponent<ChooseNationView>();
}

std::vector<NationVO> ChooseNationView::sortedNations() {
    // A copy, so sorting leaves the proxy's list as it was. Nations of equal order keep their
    // sequence from that list: orders 2, 1, 2 give the second, the first, then the third.
    std::vector<NationVO> list = NationConfProxy::instance().getNationList();
    std::stable_sort(list.begin(), list.end(),
                     [](const NationVO& a, const NationVO& b) { return a.order < b.order; });
    return list;
}

void ChooseNationView::awake() {
    if (GameObject* content = UiPath::find(gameObject(), "Panel/list/content")) {
        _list = content->addComponent<SimpleVList>();
        _list->renderTemplate = RenderTemplate::of<NationRender>(NationRender::kTemplate);
        _list->rowsPerFrame = kRowsPerFrame;
    }
    bindButton(*this, "BottomPanel/closeBtn", [this] { onClose(); });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { onClose(); };
}

void ChooseNationView::start() {
    if (_list) _list->setDataProvider(DataProviderUtil::getDataProvier(sortedNations()));
}

void ChooseNationView::onSelectTeam(const NationVO& nation) {
    if (_leaving) return;  // a second row tapped while the screen slides out
    _leaving = true;
    // Saved before the delay, because nation is a reference the delayed call must not rely on;
    // drawClubs() gets the id when the next screen starts.
    InitLeagueSession::myNation = nation.id;
    delayedCall(this, hideDuration, [this] {
        ChooseFirstContractView::create();
        engine().destroy(&gameObject());
    });
    hide(SlideDirection::leftToRight);
    UiSound::play("selectSomething");
}

void ChooseNationView::onClose() {
    if (_leaving) return;
    _leaving = true;
    UiSound::click();
    // Waits kCloseDelay, not hideDuration: closing takes 0.8 s, a choice 1 s by default.
    delayedCall(this, kCloseDelay, [this] {
        StartPageView::create();
        engine().destroy(&gameObject());
    });
    hide(SlideDirection::leftToRight);
}

// dir applies to the panel; the bottom bar gets no direction. A part without the effect stays in
// place until the screen is destroyed.
void ChooseNationView::hide(SlideDirection dir) {
    if (auto* panel = UiPath::get<UISlideEffect>(gameObject(), "Panel")) panel->hide(dir, false);
    if (auto* bottom = UiPath::get<UISlideEffect>(gameObject(), "BottomPanel")) bottom->hide(false);
}

}  // namespace brv
