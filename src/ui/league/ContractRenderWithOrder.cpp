/*
 * Builds on the plain offer row: the base class fills the whole row first, then refreshView
 * overwrites the league line and flag and adds the table marks and the status of the talks.
 * statusKey alone decides that status, and drawStatus turns its key into text and colour.
 */
#include "ui/league/ContractRenderWithOrder.hpp"

#include "career/league/WorldSimulator.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/NationConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv {

// The first match wins, so a closed offer reads as closed even if the club had accepted. An
// original value of 0 never counts as raised: orgSalary 500 with a salary of 600 gives
// "contract_nego", orgSalary 0 with 600 gives "". One raised value is enough.
std::string ContractRenderWithOrder::statusKey(const PendingContractVO& o) {
    if (o.closed) return "contract_closed";
    if (o.teamAccepted) return "contract_accepted";
    bool raised =
        (o.orgTransferFee != 0 && o.orgTransferFee < (o.contract ? o.contract->transterFee : 0)) ||
        (o.orgSalary != 0 && o.orgSalary < (o.contract ? o.contract->salary : 0));
    return raised ? "contract_nego" : "";
}

void ContractRenderWithOrder::refreshView() {
    ContractRender::refreshView();
    const PendingContractVO* o = offer();
    if (!o) return;
    auto club = TeamsConfigProxy::instance().getTeamVOByID(o->team);
    if (!club) return;
    const GameObject& row = gameObject();
    // The league the club plays in now, with its place there.
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(
        WorldSimulator::getTeamLeagueIndex(club->id));
    if (auto* text = UiPath::get<UiText>(row, "league"))
        text->setText((league ? league->name : std::string()) + " (" +
                      std::to_string(StatisticsUtil::getTeamOrder(club->id)) + ")");
    // The flag follows the nation of the club's initial league, not the club's own nationID as in
    // the base row.
    const LeagueVO* first = LeagueConfProxy::instance().getLeagueVOByIndex(club->initLeagueIndex);
    const NationVO* nation =
        first ? NationConfProxy::instance().getNationByID(first->nationID) : nullptr;
    if (auto* flag = UiPath::get<UiImage>(row, "flag"))
        flag->setSource(nation ? nation->icon() : "");
    if (GameObject* up = UiPath::find(row, "up"))
        up->setActive(StatisticsUtil::isInUpgrade(club->id));
    if (GameObject* down = UiPath::find(row, "down"))
        down->setActive(StatisticsUtil::isInDegrade(club->id));
    drawStatus(*o);
}

void ContractRenderWithOrder::drawStatus(const PendingContractVO& o) {
    std::string key = statusKey(o);
    GameObject* status = UiPath::find(gameObject(), "status");
    // Switched both ways, so a refresh also hides a status that no longer applies.
    if (status) status->setActive(!key.empty());
    if (key.empty()) return;
    auto* text = UiPath::get<UiText>(gameObject(), "status/Text");
    if (!text) return;
    text->setText(LM::getText(key));
    // The empty key has returned above, so the last colour is left for "contract_nego" alone.
    text->setColor(key == "contract_closed"     ? closedColor
                   : key == "contract_accepted" ? acceptedColor
                                                : newContractColor);
}

// Sends nothing when the row holds a plain offer, though offer() can still draw one.
void ContractRenderWithOrder::sendChoice() {
    if (const auto* shared = dataAs<std::shared_ptr<PendingContractVO>>())
        gameObject().sendMessageUpwards("onChooseContract", *shared);
}

}  // namespace brv
