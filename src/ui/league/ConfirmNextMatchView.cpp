/*
 * Shows the match waiting in LeagueSession and turns the player's taps into a kick-off, a way back
 * or a visit to the shop. start() draws everything through refreshView(); closing the shop
 * afterwards redraws only the boosts and shoes. Kick-off and back both pass through leave(), which
 * raises _hiding, the flag that makes later taps do nothing. The next screen is opened by a
 * delayed call with no owner, so it does not depend on this one still being there.
 */
#include "ui/league/ConfirmNextMatchView.hpp"

#include <fmt/format.h>

#include "base/log/Log.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/items/BoostConfProxy.hpp"
#include "data/tables/items/BoostVO.hpp"
#include "data/tables/items/ShoesConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "data/text/NationNames.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "economy/items/StartMatchCommand.hpp"
#include "economy/money/GemsUtil.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/activity/EventView.hpp"
#include "ui/energy/AddEnergyView.hpp"
#include "ui/kit/ChooseKitView.hpp"
#include "ui/kit/LeagueKitsView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/MatchSimulateView.hpp"
#include "ui/league/StartMatchItemRender.hpp"
#include "ui/pickers/TeamStarBar.hpp"
#include "ui/shop/ItemView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/effect/UiTweens.hpp"
#include "ui/widgets/list/SimpleVList.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv {
namespace {

constexpr const char* kMatch = "Panel/match/";
constexpr const char* kCoach = "Panel/boosts/coachRender";
constexpr const char* kAgent = "Panel/boosts/agentRender";
constexpr glm::vec4 kWhite{1.0f};
constexpr int kShoesTab = 0;
constexpr int kBoostsTab = 1;

// Null when there is no current career. refreshView() turns that case away before it draws, so
// drawTitle() reads the result without a test; the other users check it themselves.
LeagueStatusVO* career() { return CookieForLeague::currentLeagueData().get(); }

// The first boost in use of the kind (coin or experience), or null.
const BoostVO* boostInUse(bool coinBoost) {
    const LeagueStatusVO* vo = career();
    if (!vo) return nullptr;
    for (const auto& owned : vo->getUsingItems(ItemVO::BOOST)) {
        // The cast gives null for an entry without an item or with one of another class, and the
        // loop then passes on to the next.
        const auto* boost = dynamic_cast<const BoostVO*>(owned->item());
        if (boost && boost->isBoostCoin() == coinBoost) return boost;
    }
    return nullptr;
}

// Decides two things that must agree: whether the start button shows its energy price and whether
// a start at 0 energy is let through.
bool unlimitedEnergy() {
    const LeagueStatusVO* vo = career();
    return vo && vo->haveNoLimitEnergyItem;
}

void setText(const GameObject& root, std::string_view path, const std::string& text) {
    if (auto* label = UiPath::get<UiText>(root, path)) label->setText(text);
}

// Goals of a side in the first leg, read from the record of the player's side.
int firstLegGoals(const SimpleRoundRecords& leg, int team) {
    // A club id other than leg.myTeam counts as the opponent, so pass only the two clubs of this
    // pairing.
    return leg.myTeam == team ? leg.myTeamGoals : leg.opponentGoals;
}

}  // namespace

ConfirmNextMatchView* ConfirmNextMatchView::create(int costGems) {
    // Refused before the template is instantiated, so a second request builds nothing.
    if (instance()) return nullptr;
    GameObject* root = ScreenTemplate::instantiate(kTemplate, PanelEntrance::Zoom);
    if (!root) return nullptr;
    if (GameObject* bottom = UiPath::find(*root, "Panel/bottom")) {
        auto* slide = bottom->addComponent<UISlideEffect>();
        slide->showEffect = SlideDirection::bottomToTop;
    }
    auto* view = root->addComponent<ConfirmNextMatchView>();
    // The price is read only when an event match starts and by the getter, so setting it after the
    // component is attached is early enough.
    view->_costGems = costGems;
    return view;
}

void ConfirmNextMatchView::awake() {
    // A copy that did not come through create() can still lose the claim here. The flag then keeps
    // start() from connecting to the session and drawing.
    _duplicate = !instance_.claimOrDestroy(*this);
    if (_duplicate) return;
    if (GameObject* kits = UiPath::find(gameObject(), std::string(kMatch) + "kits"))
        _kits = kits->addComponent<LeagueKitsView>();
    if (GameObject* content = UiPath::find(gameObject(), "Panel/shoes/listTrans/Content")) {
        _shoes = content->addComponent<SimpleVList>();
        _shoes->renderTemplate =
            RenderTemplate::of<StartMatchItemRender>(StartMatchItemRender::kTemplate);
    }
    // The bars must be added before drawTeams() runs, because it looks up the component by the
    // same path: "Panel/match/" plus "t1/bar1" here, and "Panel/match/t1/" plus "bar1" there.
    for (const char* bar : {"t1/bar1", "t2/bar2"})
        if (GameObject* stars = UiPath::find(gameObject(), std::string(kMatch) + bar))
            stars->addComponent<TeamStarBar>();
    auto* backKey = gameObject().addComponent<BackWhenClickESC>();
    backKey->disableWhenESC = false;  // a key the popups took leaves it working; leave() guards
    backKey->callBack = [this] {
        // The refill popup and the kit chooser take the key themselves while they are open.
        if (AddEnergyView::instance() || !engine().findObjectsOfType<ChooseKitView>().empty())
            return;
        back(false);
    };
    onMessage("onClickItemRender", [this](const std::any&) { onClickItemRender(); });
    bindButtons();
}

void ConfirmNextMatchView::bindButtons() {
    bindButton(*this, "Panel/bottom/startBtn", &ConfirmNextMatchView::confirmStartNextMatch);
    bindButton(*this, "Panel/bottom/backBtn", &ConfirmNextMatchView::onCancel);
    bindButton(*this, kCoach, &ConfirmNextMatchView::onAddCoach);
    bindButton(*this, kAgent, &ConfirmNextMatchView::onAddAgent);
    bindButton(*this, std::string(kMatch) + "kits/changeBtn", [this] {
        if (_hiding || !_kits) return;
        UiSound::click();
        _kits->onChangeKit();
    });
}

void ConfirmNextMatchView::start() {
    if (_duplicate) return;
    LeagueSession& session = LeagueSession::instance();
    session.onItemViewShow.connect(this, [this] { onShopShow(); });
    session.onItemViewHide.connect(this, [this] { onShopHide(); });
    refreshView();
}

// The slot is cleared only when it holds this object, so a duplicate going away does not
// unregister the screen that is open.
void ConfirmNextMatchView::onDestroy() { instance_.clearIf(this); }

void ConfirmNextMatchView::refreshView() {
    const auto& evo = LeagueSession::instance().evo();
    if (!evo || !career()) {
        // Nothing to play: the screen goes at once and the hub takes over.
        log::warn("the pre-match screen closes: no match to play");
        // Raised before the destroy, so a tap that still reaches the screen starts nothing.
        _hiding = true;
        engine().destroy(&gameObject());
        if (!LeagueMainView::instance()) LeagueMainView::create();
        return;
    }
    if (GameObject* energy = UiPath::find(gameObject(), "Panel/bottom/startBtn/energy"))
        energy->setActive(!unlimitedEnergy());
    drawTeams(*evo);
    drawTitle(*evo);
    // Hidden first, because drawFirstLeg() returns early whenever there is no first leg to show
    // and turns the line on only as its last step.
    if (GameObject* agg = UiPath::find(gameObject(), std::string(kMatch) + "agg"))
        agg->setActive(false);
    drawFirstLeg(*evo);
    refreshItems();
}

// Side 2 gives t = "Panel/match/t2/" and so the name label "Panel/match/t2/team2Txt". A club
// missing from the table gets an empty name and 0 stars, while its crest is still requested by id.
void ConfirmNextMatchView::drawTeams(const EncounterVO& evo) {
    for (int side = 1; side <= 2; ++side) {
        int team = side == 1 ? evo.team1 : evo.team2;
        std::string t = fmt::format("{}t{}/", kMatch, side);
        auto vo = TeamsConfigProxy::instance().getTeamVOByID(team);
        setText(gameObject(), fmt::format("{}team{}Txt", t, side),
                vo ? NationNames::ofTeam(*vo) : std::string());
        if (auto* crest = UiPath::get<UiImage>(gameObject(), t + "crest"))
            crest->setSource("crests/" + std::to_string(team));
        if (auto* bar = UiPath::get<TeamStarBar>(gameObject(), fmt::format("{}bar{}", t, side)))
            bar->setStar(vo ? vo->star : 0);
    }
}

// The round comes from the career for a league match and from the cup's status for a cup match. An
// event, or a cup without a status, passes 0 to getName().
void ConfirmNextMatchView::drawTitle(const EncounterVO& evo) {
    int round = 0;
    if (evo.isLeague()) {
        round = career()->round;
    } else if (!evo.isEvent()) {
        auto cup = CupSimulator::getCupStatusVO(evo.cupID);
        round = cup ? cup->round : 0;
    }
    setText(gameObject(), "Panel/titleTxt", evo.getName(round));
}

void ConfirmNextMatchView::drawFirstLeg(const EncounterVO& evo) {
    if (!evo.isCup() || evo.isEvent()) return;
    auto cup = CupSimulator::getCupStatusVO(evo.cupID);
    if (!cup || !CupSimulator::isSecondRoundInKnouts(cup->round, *cup)) return;
    auto mine = CupSimulator::myTeamStatus(evo.cupID);
    if (!mine || mine->simpleRoundRecords.empty()) return;
    // The newest record of the player's own cup status is taken as the first leg, which holds
    // because this screen comes before the second leg is played.
    const SimpleRoundRecords& leg = mine->simpleRoundRecords.back();
    // The goals follow the sides of the coming match, not those of the first leg. With team1 = 4,
    // team2 = 9 and a record of myTeam = 9, myTeamGoals = 3, opponentGoals = 1, the line reads 1
    // on the left and 3 on the right.
    std::string line = std::to_string(firstLegGoals(leg, evo.team1)) + "  " + LM::getText("agg") +
                       "  " + std::to_string(firstLegGoals(leg, evo.team2));
    std::string path = std::string(kMatch) + "agg";
    setText(gameObject(), path + "/Text", line);
    if (GameObject* agg = UiPath::find(gameObject(), path)) agg->setActive(true);
}

void ConfirmNextMatchView::refreshItems() {
    const auto& evo = LeagueSession::instance().evo();
    bool event = evo && evo->isEvent();
    drawBoostSlot(kAgent, true, event);
    drawBoostSlot(kCoach, false, event);
    const LeagueStatusVO* vo = career();
    if (!vo || !_shoes) return;
    auto shoes = std::make_shared<DataProvider>();
    for (const auto& owned : vo->getUsingItems(ItemVO::SHOES)) shoes->emplace_back(owned->item());
    // A null entry stands for the empty slot. With 3 shoes in the table and 2 in use, the list
    // gets 3 entries, the last one null; with all 3 in use, there is no empty slot. Only the
    // counts are compared.
    if (shoes->size() < ShoesConfProxy::instance().itemList().size())
        shoes->emplace_back(static_cast<const ItemVO*>(nullptr));
    _shoes->setDataProvider(shoes);
}

// The icon and the "noItem" label take turns: a boost in use shows its icon and name, otherwise
// the label names the kind that is lacking. An event match only greys the icon's tint; what is
// shown or hidden stays the same.
void ConfirmNextMatchView::drawBoostSlot(const char* path, bool coinBoost, bool event) {
    const std::string slot = path;
    const BoostVO* boost = boostInUse(coinBoost);
    auto* icon = UiPath::get<UiImage>(gameObject(), slot + "/icon");
    if (icon) {
        icon->setColor(event ? glm::vec4(kGrey, kGrey, kGrey, 1.0f) : kWhite);
        icon->gameObject().setActive(boost != nullptr);
        if (boost) icon->setSource(boost->icon());
    }
    setText(gameObject(), slot + "/noItem", LM::getText(coinBoost ? "coin" : "exp"));
    if (GameObject* none = UiPath::find(gameObject(), slot + "/noItem"))
        none->setActive(boost == nullptr);
    setText(gameObject(), slot + "/name", boost ? boost->name() : std::string());
}

void ConfirmNextMatchView::onAddCoach() { addBoost(false); }
void ConfirmNextMatchView::onAddAgent() { addBoost(true); }

void ConfirmNextMatchView::addBoost(bool coinBoost) {
    if (_hiding) return;
    UiSound::click();
    // While a boost of this kind is in use, the tap only names it in a toast, and the shop opens
    // just for an empty slot.
    if (const BoostVO* boost = boostInUse(coinBoost)) {
        GameHint::create(boost->name(), kWhite);
        return;
    }
    if (ItemView* shop = ItemView::create(kBoostsTab, false, coinBoost))
        shop->isBackToConfirmStartMatchView = true;
}

void ConfirmNextMatchView::onClickItemRender() {
    if (_hiding) return;
    UiSound::click();
    if (ItemView* shop = ItemView::create(kShoesTab, false, true)) {
        shop->showUnBoughtItemFirst = true;
        shop->isBackToConfirmStartMatchView = true;
    }
}

// However the shop was opened over this screen (a boost slot, or the top bar's coins), closing
// it comes back here.
void ConfirmNextMatchView::onShopShow() {
    UiCanvas::setInput(&gameObject(), false);
    if (ItemView* shop = ItemView::instance()) shop->isBackToConfirmStartMatchView = true;
}

void ConfirmNextMatchView::onShopHide() {
    // A screen on its way out must keep its input off, so the shop closing may not switch it on
    // again.
    if (_hiding) return;
    UiCanvas::setInput(&gameObject(), true);
    if (auto* group = gameObject().getComponent<UiElement>()) {
        group->setAlpha(0.0f);
        UiTweens::fade(*this, *group, 1.0f, kFadeIn);
    }
    // Something may have been bought in the shop, so the slots and shoes are read afresh; the
    // teams and title cannot have changed through it.
    refreshItems();
}

// Without an encounter the call goes to startLeagueOrCup(), which tests for that and returns. Both
// start functions check _hiding themselves.
void ConfirmNextMatchView::confirmStartNextMatch() {
    const auto& evo = LeagueSession::instance().evo();
    UiSound::click();
    if (evo && evo->isEvent())
        startEvent();
    else
        startLeagueOrCup();
}

void ConfirmNextMatchView::startLeagueOrCup() {
    if (_hiding || !LeagueSession::instance().evo()) return;
    // At 0 energy the refill popup opens and _hiding stays false, so the player can tap start
    // again after a refill. Energy is only tested here, not taken.
    if (EnergyControler::currentEnergy() <= 0 && !unlimitedEnergy()) {
        AddEnergyView::create();
        return;
    }
    kickOff();
}

// Relies on confirmStartNextMatch() having found an event encounter, since kickOff() dereferences
// it. With 5 gems and a price of 8, nothing is paid and the screen stays.
void ConfirmNextMatchView::startEvent() {
    if (_hiding) return;
    if (GemsUtil::gems() < _costGems) return;
    // Payment and kickOff() happen in the same call, and kickOff() raises _hiding through leave(),
    // so a second tap stops at the check above and does not pay again.
    if (_costGems > 0) GemsUtil::changeGems(-_costGems, true);
    kickOff();
}

void ConfirmNextMatchView::kickOff() {
    // Copied by value because the delayed call runs 0.85 s later, after StartMatchCommand has run,
    // when the session's encounter may no longer be the same.
    EncounterVO evo = *LeagueSession::instance().evo();
    delayedCall(nullptr, kToMatchDelay, [evo] {
        // Until the match screen exists the hub comes back, with the match still to play.
        if (!MatchSimulateView::create(evo)) LeagueMainView::create();
    });
    leave();
    StartMatchCommand().excute();
}

void ConfirmNextMatchView::onCancel() { back(true); }

void ConfirmNextMatchView::back(bool withSound) {
    if (_hiding) return;
    if (withSound) UiSound::click();
    // Read now and captured as a plain bool, because the call below runs a second later, when
    // neither this screen nor the encounter can be counted on. The hub is also the fallback when
    // the event screen does not open.
    bool event = LeagueSession::instance().evo() && LeagueSession::instance().evo()->isEvent();
    leave();
    delayedCall(nullptr, kBackDelay, [event] {
        if (!event || !EventView::open()) LeagueMainView::create();
    });
}

// Does not test _hiding itself: the callers do so first, which keeps the session notice and the
// closing effects to one run.
void ConfirmNextMatchView::leave() {
    _hiding = true;
    UiCanvas::setInput(&gameObject(), false);
    LeagueSession::instance().slidingUI();
    for (auto* zoom : gameObject().getComponentsInChildren<UIZoomEffect>()) zoom->hide(true);
    for (auto* slide : gameObject().getComponentsInChildren<UISlideEffect>()) slide->hide(false);
}

}  // namespace brv
