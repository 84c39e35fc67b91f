/*
 * Fills one list row from the offer in its data and passes a tap on. refreshView reads the offer,
 * looks up its club by id and takes the league and nation from that club; a tap ends in
 * sendChoice, which a subclass can replace to send the offer in another form.
 */
#include "ui/league/ContractRender.hpp"

#include "base/log/Log.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/NationConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/pickers/TeamStarBar.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv {

// Tries the shared form first; a shared pointer that holds null gives null, and the plain form is
// not tried then. The caller gets a view into the row's data, not ownership.
const PendingContractVO* ContractRender::offer() const {
    if (const auto* shared = dataAs<std::shared_ptr<PendingContractVO>>()) return shared->get();
    return dataAs<PendingContractVO>();
}

void ContractRender::awake() {
    ARender::awake();
    // Attached before a refresh looks for a TeamStarBar under the same path.
    if (GameObject* stars = UiPath::find(gameObject(), "stars")) stars->addComponent<TeamStarBar>();
}

void ContractRender::refreshView() {
    ARender::refreshView();
    const PendingContractVO* o = offer();
    if (!o) return;
    auto club = TeamsConfigProxy::instance().getTeamVOByID(o->team);
    if (!club) return;
    const GameObject& row = gameObject();
    if (auto* crest = UiPath::get<UiImage>(row, "crest"))
        crest->setSource("crests/" + std::to_string(club->id));
    if (auto* name = UiPath::get<UiText>(row, "name")) name->setText(club->name);
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(club->initLeagueIndex);
    if (auto* text = UiPath::get<UiText>(row, "league")) text->setText(league ? league->name : "");
    const NationVO* nation = NationConfProxy::instance().getNationByID(club->nationID);
    if (auto* flag = UiPath::get<UiImage>(row, "flag"))
        flag->setSource(nation ? nation->icon() : "");
    if (auto* stars = UiPath::get<TeamStarBar>(row, "stars")) stars->setStar(club->star);
    // An offer without a contract still draws both lines, each with 0.
    int salary = o->contract ? o->contract->salary : 0;
    int fee = o->contract ? o->contract->transterFee : 0;
    if (auto* text = UiPath::get<UiText>(row, "salary"))
        text->setText(LM::getText("salary") + ": " + std::to_string(salary));
    if (auto* text = UiPath::get<UiText>(row, "fee"))
        text->setText(LM::getText("transferFee") + ": " + std::to_string(fee));
}

void ContractRender::onClickRender() {
    ARender::onClickRender();
    sendChoice();
}

void ContractRender::sendChoice() {
    if (const PendingContractVO* o = offer())
        gameObject().sendMessageUpwards("onChooseContract", *o);
}

}  // namespace brv
