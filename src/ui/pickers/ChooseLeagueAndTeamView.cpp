/*
 * Lists the current career's leagues and delivers one club id as the picker leaves. A choice is
 * not handed over at once: onSelectTeamOrLeague stores it in _selectedValue and onClose gives
 * PickerFrame a function that passes it on. Closing without a choice takes the same route, so the
 * callback has to accept an empty value.
 */
#include "ui/pickers/ChooseLeagueAndTeamView.hpp"

#include "base/log/Log.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/pickers/LeageueWithTeamRender.hpp"
#include "ui/pickers/PickerFrame.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/TText.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/list/SimpleVList.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {

ChooseLeagueAndTeamView* ChooseLeagueAndTeamView::create(
    std::function<void(const std::string&)> callBack) {
    auto* view = PickerFrame::open<ChooseLeagueAndTeamView>();
    if (!view) return nullptr;
    view->callBack = std::move(callBack);
    return view;
}

void ChooseLeagueAndTeamView::awake() {
    if (GameObject* content = UiPath::find(gameObject(), "Panel/list/content")) {
        _list = content->addComponent<SimpleVList>();
        _list->renderTemplate =
            RenderTemplate::of<LeageueWithTeamRender>(LeageueWithTeamRender::kTemplate);
        _list->rowsPerFrame = kRowsPerFrame;
    }
    bindButton(*this, "Panel/closeBtn", [this] { onClose(); });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { onClose(); };
}

// With no career loaded the list is set to empty. A league in the records that the table does not
// know is skipped, and an unset filter lets all through.
void ChooseLeagueAndTeamView::refreshLeagues() {
    std::vector<LeagueVO> leagues;
    if (const auto& career = CookieForLeague::currentLeagueData())
        for (const auto& [index, teams] : career->teamsStatus)
            if (const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(index))
                if (!leagueFilter || leagueFilter(*league)) leagues.push_back(*league);
    if (_list) _list->setDataProvider(DataProviderUtil::getDataProvier(leagues));
}

void ChooseLeagueAndTeamView::onChooseLeague(LeageueWithTeamRender& render) {
    for (LeageueWithTeamRender* row : gameObject().getComponentsInChildren<LeageueWithTeamRender>())
        if (row != &render && row->teamsShown()) row->hideTeams();
    UiSound::play("slide");
}

void ChooseLeagueAndTeamView::onSelectTeamOrLeague(const std::string& value) {
    // Once the picker is leaving, a late tap must not overwrite the value about to be delivered.
    if (_leaving) return;
    log::info("on select team {}", value);
    _selectedValue = value;
    UiSound::play("selectSomething");
    onClose();
}

void ChooseLeagueAndTeamView::onClose() {
    PickerFrame::leave(*this, _leaving, [this] {
        // Both members are read when this runs, not when it is created, so a callback cleared by
        // onDestroy in the meantime is not called.
        if (auto action = std::move(callBack)) action(_selectedValue);
    });
}

}  // namespace brv
