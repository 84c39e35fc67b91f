/*
 * Switches one list between the league table and the cup table and hands a single choice to the
 * callback. create only stores the callback and the tab; start opens that tab through onSwitchTab,
 * so the first fill and later changes share one path. Choosing and cancelling both end in close,
 * and _leaving, which is passed on to PickerFrame there, makes later taps on tabs or rows do
 * nothing.
 */
#include "ui/pickers/ChooseCupOrLeagueView.hpp"

#include <any>

#include "data/tables/league/CupConfProxy.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/text/LM.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiScrollView.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/pickers/CupOrLeagueRender.hpp"
#include "ui/pickers/PickerFrame.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/TText.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/list/SimpleVList.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {

ChooseCupOrLeagueView* ChooseCupOrLeagueView::create(
    std::function<void(const std::string&, int)> callBack, int tabIndex) {
    auto* view = PickerFrame::open<ChooseCupOrLeagueView>();
    if (!view) return nullptr;
    view->callBack = std::move(callBack);
    view->tabIndex = tabIndex;
    return view;
}

void ChooseCupOrLeagueView::awake() {
    if (GameObject* content = UiPath::find(gameObject(), "Panel/list/content")) {
        _list = content->addComponent<SimpleVList>();
        _list->renderTemplate = RenderTemplate::of<CupOrLeagueRender>(CupOrLeagueRender::kTemplate);
        _list->rowsPerFrame = kRowsPerFrame;
    }
    for (auto [path, key] : {std::pair{"Panel/tabs/leagueBtn/Text", "pickerLeagues"},
                             std::pair{"Panel/tabs/cupBtn/Text", "pickerCups"}})
        if (auto* label = UiPath::get<UiText>(gameObject(), path)) label->setText(LM::getText(key));
    bindButton(*this, "Panel/tabs/leagueBtn", [this] { onSwitchTab(kLeagues); });
    bindButton(*this, "Panel/tabs/cupBtn", [this] { onSwitchTab(kCups); });
    bindButton(*this, "Panel/closeBtn", [this] { onCancel(); });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { onCancel(); };
}

// The shown tab has its button disabled, so tapping it cannot refill the list. Note the colour
// names: inactiveColor belongs to the shown tab, activeColor to the one that can be tapped.
void ChooseCupOrLeagueView::markTab(const char* path, bool shown) {
    std::string button = std::string("Panel/tabs/") + path;
    if (auto* btn = UiPath::get<UiButton>(gameObject(), button)) btn->setInteractable(!shown);
    if (auto* label = UiPath::get<UiText>(gameObject(), button + "/Text"))
        label->setColor(shown ? inactiveColor : activeColor);
    if (auto* e = UiPath::get<UiElement>(gameObject(), button)) e->set("checked", shown);
}

void ChooseCupOrLeagueView::onSwitchTab(int tab) {
    if (_leaving) return;
    tabIndex = tab;
    markTab("leagueBtn", tab == kLeagues);
    markTab("cupBtn", tab == kCups);
    // Both tabs use the same scroll view, so without the reset the cups would open wherever the
    // leagues had been scrolled to.
    if (auto* scroll = UiPath::get<UiScrollView>(gameObject(), "Panel/list"))
        scroll->setNormalizedPosition({0.0f, 0.0f});
    refreshView();
    UiSound::play("tab");
}

void ChooseCupOrLeagueView::refreshView() {
    if (!_list) return;
    auto rows = std::make_shared<DataProvider>();
    // Any index other than kCups lists the leagues.
    if (tabIndex == kCups) {
        for (const CupVO& cup : CupConfProxy::instance().cupList()) rows->emplace_back(cup);
    } else {
        for (const LeagueVO& league : LeagueConfProxy::instance().getLeagueVOList())
            rows->emplace_back(league);
    }
    _list->setDataProvider(rows);
}

void ChooseCupOrLeagueView::onSelectLeague(const std::string& leagueIndex) {
    if (_leaving) return;
    // The callback is moved into a local first, so it stays alive while it runs even if it closes
    // this view, which clears the member. It runs before the picker starts to leave.
    if (auto action = std::move(callBack)) action(leagueIndex, 0);
    UiSound::play("selectSomething");
    close();
}

// The id is taken as given; whether the cup is held this season is not checked here.
void ChooseCupOrLeagueView::onSelectCup(int cupID) {
    if (_leaving) return;
    if (auto action = std::move(callBack)) action(std::string(), cupID);
    UiSound::play("selectSomething");
    close();
}

void ChooseCupOrLeagueView::close() {
    // Cleared before leaving, so cancelling calls nothing and whatever the callback captured is
    // let go early.
    callBack = nullptr;
    PickerFrame::leave(*this, _leaving);
}

}  // namespace brv
