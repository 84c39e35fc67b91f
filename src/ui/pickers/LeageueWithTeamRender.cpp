/*
 * Runs a collapsible league row: a tap on its header fills or empties the list of clubs nested
 * under it. refreshView draws the header alone, while the clubs are read from the career each time
 * the row opens. showTeams and hideTeams keep the list, the _showTeams flag and the arrow in step,
 * and showTeams also tells the picker above.
 */
#include "ui/pickers/LeageueWithTeamRender.hpp"

#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/NationConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/pickers/ChooseLeagueAndTeamView.hpp"
#include "ui/pickers/TeamRenderWithStar.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/list/SimpleVList.hpp"

namespace brv {

void LeageueWithTeamRender::awake() {
    ARender::awake();
    // Without a "teams" child _teams stays null, which is why setTeams and hideTeams test it.
    if (GameObject* teams = UiPath::find(gameObject(), "teams")) {
        _teams = teams->addComponent<SimpleVList>();
        _teams->renderTemplate =
            RenderTemplate::of<TeamRenderWithStar>(TeamRenderWithStar::kTemplate);
    }
    // The header is what takes the taps: the clubs below it have their own.
    bindButton(*this, "league", [this] { pointerClick(); });
}

void LeageueWithTeamRender::refreshView() {
    ARender::refreshView();
    const LeagueVO* vo = league();
    if (!vo) return;
    if (auto* name = UiPath::get<UiText>(gameObject(), "league/Text")) name->setText(vo->name);
    const NationVO* nation = NationConfProxy::instance().getNationByID(vo->nationID);
    if (auto* flag = UiPath::get<UiImage>(gameObject(), "league/flag"); flag && nation)
        flag->setSource(nation->icon());
}

void LeageueWithTeamRender::onClickRender() {
    ARender::onClickRender();
    UiSound::play("selectSomething");
    if (_showTeams)
        hideTeams();
    else
        showTeams();
}

void LeageueWithTeamRender::showTeams() {
    setTeams();
    // On a tap the picker hears of the opening while teamsShown() is still false for this row; the
    // flag is set after onChooseLeague returns.
    if (auto* picker = gameObject().getComponentInParent<ChooseLeagueAndTeamView>())
        picker->onChooseLeague(*this);
    _showTeams = true;
    turnArrow(kOpenArrow);
}

void LeageueWithTeamRender::hideTeams() {
    // Closing hands the list an empty provider; the "teams" object itself stays as active as it
    // was.
    if (_teams) _teams->setDataProvider(std::make_shared<DataProvider>());
    _showTeams = false;
    turnArrow(0.0f);
}

void LeageueWithTeamRender::setTeams() {
    const LeagueVO* vo = league();
    const auto& career = CookieForLeague::currentLeagueData();
    if (!vo || !career || !_teams) return;
    // Ids that the club tables do not know are skipped, and a league without an entry in the
    // career gives an empty list.
    std::vector<TeamsConfigProxy::TeamPtr> clubs;
    if (const TeamStatusList* list = career->teamsStatus.find(vo->index))
        for (const auto& status : *list)
            if (auto club = TeamsConfigProxy::instance().getTeamVOByID(status->id))
                clubs.push_back(club);
    _teams->setDataProvider(DataProviderUtil::getDataProvier(clubs));
}

void LeageueWithTeamRender::showLeague() {
    if (GameObject* header = UiPath::find(gameObject(), "league")) header->setActive(true);
    if (GameObject* teams = UiPath::find(gameObject(), "teams")) teams->setActive(false);
}

void LeageueWithTeamRender::hideLeague() {
    if (GameObject* header = UiPath::find(gameObject(), "league")) header->setActive(false);
}

void LeageueWithTeamRender::turnArrow(float degrees) {
    auto* arrow = UiPath::get<UiElement>(gameObject(), "league/arrow");
    if (!arrow) return;
    // The running turn is ended first so that two tweens do not set the rotation against each
    // other. The new one reads the arrow's present angle, so a quick second tap turns it back from
    // where it stands.
    _arrow.kill();
    _arrow = tweenTo<float>(
        this, [arrow] { return arrow->rotation(); }, [arrow](float d) { arrow->setRotation(d); },
        degrees, kArrowTurn);
}

}  // namespace brv
