/*
 * Draws the clubs that offer a newcomer a contract, lists their offers and passes the chosen one
 * on. start() calls refreshList(), which fills res through drawClubs() and turns it into rows
 * through makeOffers(). A choice arrives as the message "onChooseContract" carrying a
 * PendingContractVO. Choice and cancel both set _leaving, slide the parts out and let a delayed
 * call open the next screen and destroy this one. InitLeagueSession::myNation has to be set before
 * start() runs, since it decides the order of the clubs.
 */
#include "ui/league/ChooseFirstContractView.hpp"

#include <algorithm>

#include "base/log/Log.hpp"
#include "career/contract/ContractGenerator.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/ChooseNationView.hpp"
#include "ui/league/ContractDetailView.hpp"
#include "ui/league/ContractRender.hpp"
#include "ui/league/InitLeagueSession.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/list/SimpleVList.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {
namespace {

// A newcomer starts in a bottom division, or in a league that neither promotes nor relegates.
bool offersFirstContracts(const LeagueVO& league) {
    return league.difficulty == 1 || league.upLeagueIndex == league.downLeagueIndex;
}

TeamsConfigProxy::TeamList candidates(const LeagueVO& league) {
    const LeagueConfProxy& leagues = LeagueConfProxy::instance();
    TeamsConfigProxy::TeamList out;
    for (const auto& team : TeamsConfigProxy::instance().getTeamList()) {
        if (team->initLeagueIndex != league.index) continue;
        if (!leagues.getLeagueVOByIndex(team->initLeagueIndex)) continue;
        // The bound itself counts: in a league with teamNum 20, an abilityOrder of 10 or above can
        // make an offer and 9 cannot.
        if (team->abilityOrder >= league.teamNum / 2) out.push_back(team);
    }
    return out;
}

}  // namespace

ChooseFirstContractView* ChooseFirstContractView::create(SlideDirection showEffect) {
    GameObject* root = ScreenTemplate::instantiate(kTemplate);
    if (!root) return nullptr;
    if (GameObject* panel = UiPath::find(*root, "Panel"))
        panel->addComponent<UISlideEffect>()->showEffect = showEffect;
    if (GameObject* back = UiPath::find(*root, "backBtn")) {
        auto* slide = back->addComponent<UISlideEffect>();
        slide->showEffect = SlideDirection::leftToRight;
    }
    return root->addComponent<ChooseFirstContractView>();
}

// The generator comes from the caller, so a fixed seed over the same tables repeats the draw.
TeamsConfigProxy::TeamList ChooseFirstContractView::drawClubs(int myNation, std::mt19937& random) {
    const LeagueConfProxy& leagues = LeagueConfProxy::instance();
    TeamsConfigProxy::TeamList out;
    for (const std::string& index : leagues.getLeagueIndexList()) {
        const LeagueVO* league = leagues.getLeagueVOByIndex(index);
        if (!league || !offersFirstContracts(*league)) continue;
        TeamsConfigProxy::TeamList pool = candidates(*league);
        if (pool.empty()) {
            log::warn("League {} qualifies for first contracts but has no club to offer one",
                      index);
            continue;
        }
        // Both bounds are inclusive, so a pool of 4 draws an index from 0 to 3. The empty pool has
        // to be skipped first, because size() - 1 on it would wrap round to a huge number.
        std::uniform_int_distribution<size_t> pick(0, pool.size() - 1);
        out.push_back(pool[pick(random)]);
    }
    // The national team carries its nation's id, and its record names the nation.
    auto national = TeamsConfigProxy::instance().getTeamVOByID(myNation);
    // Without a team of that id, myNation itself is compared with the clubs' nationID.
    int preferred = national ? national->nationID : myNation;
    // Stable, so league order survives inside both groups: with 3 preferred, clubs of nations 5,
    // 3, 7, 3 become 3, 3, 5, 7.
    std::stable_partition(out.begin(), out.end(),
                          [preferred](const auto& team) { return team->nationID == preferred; });
    return out;
}

std::vector<PendingContractVO> ChooseFirstContractView::makeOffers(
    const TeamsConfigProxy::TeamList& clubs) {
    std::vector<PendingContractVO> offers;
    for (const auto& club : clubs) {
        PendingContractVO offer;
        offer.team = club->id;
        offer.contract = ContractGenerator().generate(club->id, club->initLeagueIndex);
        // A club for which no contract comes back is dropped, so the list can be shorter than
        // clubs.
        if (offer.contract) offers.push_back(std::move(offer));
    }
    return offers;
}

void ChooseFirstContractView::awake() {
    onMessage("onChooseContract", [this](const std::any& arg) {
        // The pointer form of any_cast gives null for another payload type, so such a message is
        // ignored instead of throwing.
        if (const auto* c = std::any_cast<PendingContractVO>(&arg)) onChooseContract(*c);
    });
    if (GameObject* content = UiPath::find(gameObject(), "Panel/list/content")) {
        _list = content->addComponent<SimpleVList>();
        _list->renderTemplate = RenderTemplate::of<ContractRender>(ContractRender::kTemplate);
        _list->rowsPerFrame = kRowsPerFrame;
    }
    bindButton(*this, "backBtn", [this] { onCancel(); });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { onCancel(); };
}

void ChooseFirstContractView::start() { refreshList(); }

void ChooseFirstContractView::refreshList() {
    // A second refresh keeps the drawn clubs but generates their contracts again.
    if (res.empty()) {
        std::mt19937 random{std::random_device{}()};
        res = drawClubs(InitLeagueSession::myNation, random);
    }
    if (_list) _list->setDataProvider(DataProviderUtil::getDataProvier(makeOffers(res)));
}

void ChooseFirstContractView::onChooseContract(const PendingContractVO& c) {
    if (_leaving) return;  // a second offer tapped while the screen slides out
    _leaving = true;
    UiSound::play("selectSomething");
    // Stored at once; ChooseDataSlotView::onSave() reads it later to create the career.
    InitLeagueSession::teamID = c.team;
    // c is captured by value: the reference points into the message's payload, which need not live
    // until the delay ends.
    delayedCall(this, hideDuration, [this, c] {
        if (ContractDetailView* card = ContractDetailView::create(c, {}))
            card->setType(ContractDetailView::FIRST_CONTRACT);
        engine().destroy(&gameObject());
    });
    hide(SlideDirection::leftToRight);
    if (auto club = TeamsConfigProxy::instance().getTeamVOByID(c.team))
        log::info("firstContract {} {}", club->initLeagueIndex, club->name);
}

void ChooseFirstContractView::confrimCancel() {
    if (_leaving) return;
    _leaving = true;
    UiSound::click();
    hide(SlideDirection::rightToLeft);
    delayedCall(this, hideDuration, [this] {
        ChooseNationView::create(SlideDirection::leftToRight);
        engine().destroy(&gameObject());
    });
}

// dir moves the panel alone; the back button is given no direction here.
void ChooseFirstContractView::hide(SlideDirection dir) {
    if (auto* panel = UiPath::get<UISlideEffect>(gameObject(), "Panel")) panel->hide(dir, false);
    if (auto* back = UiPath::get<UISlideEffect>(gameObject(), "backBtn")) back->hide(false);
}

}  // namespace brv
