/*
 * Shows the career's season-end offers and leads from them to a contract card or the club picker,
 * and from there back here or on to the hub. The list is hidden, not destroyed, while a card or
 * the picker is open, and its active state doubles as the sign that it may take input. Both return
 * through onBack, which decides by career->nextContract whether the list has done its work.
 * _closing marks the final way out.
 */
#include "ui/league/ContractListView.hpp"

#include "base/log/Log.hpp"
#include "career/contract/AddTeamInvitationCommand.hpp"
#include "career/contract/OfferOrder.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/ContractDetailView.hpp"
#include "ui/league/ContractRenderWithOrder.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/pickers/ChooseLeagueAndTeamView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/ScreenLeave.hpp"
#include "ui/widgets/effect/SlidingScreen.hpp"
#include "ui/widgets/effect/UiTweens.hpp"
#include "ui/widgets/list/SimpleVList.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {

ContractListView* ContractListView::create() {
    if (instance()) return nullptr;
    GameObject* root = SlidingScreen::instantiate(kTemplate);
    return root ? root->addComponent<ContractListView>() : nullptr;
}

void ContractListView::awake() {
    // A second list gives way to the one holding the slot. The flag is kept because start can
    // still be called on the rejected one, and it must not touch the career.
    _duplicate = !instance_.claimOrDestroy(*this);
    if (_duplicate) return;
    onMessage("onChooseContract", [this](const std::any& arg) {
        // The pointer form of any_cast gives null for another type instead of throwing, so a
        // message must carry exactly a shared_ptr<PendingContractVO> to be acted on.
        if (const auto* c = std::any_cast<std::shared_ptr<PendingContractVO>>(&arg))
            onChooseContract(*c);
    });
    if (GameObject* content = UiPath::find(gameObject(), "Panel/mask/list/content")) {
        _list = content->addComponent<SimpleVList>();
        _list->renderTemplate =
            RenderTemplate::of<ContractRenderWithOrder>(ContractRenderWithOrder::kTemplate);
    }
    bindButton(*this, "Panel/mask/list/expectTeam", [this] { onSet(); });
    bindButton(*this, "backBtn", [this] { close(); });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { close(); };
}

void ContractListView::start() {
    if (_duplicate) return;
    // Runs before the first refreshView, so offers it adds to the career are already in the list
    // when it is drawn.
    AddTeamInvitationCommand().exucte();
    refreshView();
}

void ContractListView::onDestroy() { instance_.clearIf(this); }

void ContractListView::refreshView() {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) {
        log::error("The contract offers opened without a loaded career");
        return;
    }
    if (GameObject* expect = UiPath::find(gameObject(), "Panel/mask/list/expectTeam"))
        expect->setActive(career->expectTeams.empty() && !career->nextContract);
    // The pager takes its pages from the same ordering, so its page numbers follow the rows of
    // this list.
    OfferOrder::Offers offers = OfferOrder::ordered(*career);
    if (GameObject* empty = UiPath::find(gameObject(), "Panel/emptyTxt"))
        empty->setActive(offers.empty());
    if (_list) _list->setDataProvider(DataProviderUtil::getDataProvier(offers));
}

void ContractListView::setCanvas(bool on) { gameObject().setActive(on); }

void ContractListView::onChooseContract(const std::shared_ptr<PendingContractVO>& c) {
    if (_closing || !c || !gameObject().activeSelf()) return;  // a card is open already
    UiSound::play("selectSomething");
    // Hidden before the card is created; from here a second choice, the picker and close are
    // refused by their activeSelf test until onBack or a failed create shows the list again.
    setCanvas(false);
    Handle<ContractListView> self(this);
    ContractDetailView* card = ContractDetailView::create(*c, [self] {
        if (self) self->onBack();
    });
    if (!card) {
        setCanvas(true);
        return;
    }
    // create has set the type for a single contract; changing it now, before the card starts, is
    // what makes start bring up the pager.
    card->setType(ContractDetailView::MULTIPLE_CONTRACTS);
}

// Runs as the card's close handler and after the picker's choice. While the player turns pages the
// pager hands the handler from card to card, so it runs for the last card and not at each turn.
void ContractListView::onBack() {
    const auto& career = CookieForLeague::currentLeagueData();
    if (career && career->nextContract) {
        _closing = true;
        engine().destroy(&gameObject());
        LeagueMainView::create();
        return;
    }
    // Redrawn while still hidden, so the old rows do not show for a moment before the list fades
    // in.
    refreshView();
    setCanvas(true);
    if (auto* element = gameObject().getComponent<UiElement>()) {
        element->setAlpha(0.0f);
        UiTweens::fade(*this, *element, 1.0f, kReturnFade);
    }
}

void ContractListView::onSet() {
    if (_closing || !gameObject().activeSelf()) return;
    UiSound::click();
    setCanvas(false);
    Handle<ContractListView> self(this);
    if (!ChooseLeagueAndTeamView::create([self](const std::string& id) {
            if (self) self->onExpectTeamChosen(id);
        })) {
        log::warn("contract offers: the club picker is not there to open");
        // Without a picker its callback would not come, and the list would stay hidden for good.
        setCanvas(true);
    }
}

void ContractListView::onExpectTeamChosen(const std::string& teamId) {
    const auto& career = CookieForLeague::currentLeagueData();
    // 0 stands for no club. An empty id stays 0 quietly, while text that stoi rejects is logged;
    // in both cases the career is left unchanged and onBack shows the list again.
    int team = 0;
    try {
        team = teamId.empty() ? 0 : std::stoi(teamId);
    } catch (const std::exception&) {
        log::error("contract offers: '{}' names no club", teamId);
    }
    auto club = team > 0 ? TeamsConfigProxy::instance().getTeamVOByID(team) : nullptr;
    if (career && club) {
        // Once this is filled, refreshView hides the button for naming a club.
        career->expectTeams.push_back(team);
        if (ContractDetailView::careerOffer(team)) {
            log::warn("expect team have been in pendingList");
        } else {
            AddTeamInvitationCommand().addContract(*career, *club);
        }
        CookieForLeague::saveCurrentLeague();
    }
    onBack();
}

void ContractListView::close() {
    // A hidden list does not close, so the back key is left to the card or picker in front of it.
    if (_closing || !gameObject().activeSelf()) return;
    _closing = true;
    ScreenLeave::run(*this, kHideDuration, [] { LeagueMainView::create(); });
}

}  // namespace brv
