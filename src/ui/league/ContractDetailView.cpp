/*
 * Draws one contract offer as a card and takes it through talks, signing and closing. The card
 * keeps its own copy of the offer in pvo; with a career loaded, a redraw overwrites that copy with
 * the career's record for the same club. A loaded career also decides what confirming does: with
 * one it signs, without one it takes the player's name and goes on to the slot screen. Both ways
 * out set _leaving first, play the hide effect and destroy the card hideDuration later. The type
 * has to be final before start, which chooses pager and stacking by it.
 */
#include "ui/league/ContractDetailView.hpp"

#include "base/log/Log.hpp"
#include "career/contract/AcceptNewContractCommand.hpp"
#include "career/league/WorldSimulator.hpp"
#include "data/config/GameConfig.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupConfProxy.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/NationConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/ChooseDataSlotView.hpp"
#include "ui/league/ChooseFirstContractView.hpp"
#include "ui/league/ContractLines.hpp"
#include "ui/league/ContractMoreView.hpp"
#include "ui/league/InitLeagueSession.hpp"
#include "ui/league/NegotiatingView.hpp"
#include "ui/league/TopMainView.hpp"
#include "ui/pickers/TeamStarBar.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {
namespace {

// Path prefixes inside the template. The methods below copy them into a std::string before
// appending a child name, since two char pointers cannot be joined with +.
constexpr const char* kFee = "Panel/Scaler/fee/";
constexpr const char* kTargets = "Panel/Scaler/expection/";
constexpr const char* kBottom = "Panel/Scaler/bottom/";

// Cuts white space at both ends and keeps it inside: for "  Ann \n" first is 2 and the last kept
// index 4, so substr(2, 3) gives "Ann".
std::string trimmed(const std::string& text) {
    const char* space = " \t\r\n";
    size_t first = text.find_first_not_of(space);
    // Empty or all-blank text has no first character to keep; without this return npos would go
    // into substr as the start and throw.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// Null while no career is loaded, which is how the card recognises career creation. The pointer is
// borrowed, so the methods ask for it again instead of storing it.
LeagueStatusVO* career() { return CookieForLeague::currentLeagueData().get(); }

}  // namespace

// Adds both panel effects up front, so that setType only has to switch between them. The offer is
// stored after addComponent, which is why awake must not read pvo; the drawing waits for start.
// Null when the template cannot be instantiated.
ContractDetailView* ContractDetailView::create(const PendingContractVO& offer,
                                               std::function<void()> onCloseHandler) {
    GameObject* root = ScreenTemplate::instantiate(kTemplate);
    if (!root) return nullptr;
    if (GameObject* panel = UiPath::find(*root, "Panel")) {
        panel->addComponent<UISlideEffect>();
        panel->addComponent<UIZoomEffect>();
    }
    if (GameObject* back = UiPath::find(*root, "backBtn"))
        back->addComponent<UISlideEffect>()->showEffect = SlideDirection::leftToRight;
    auto* view = root->addComponent<ContractDetailView>();
    view->pvo = offer;
    view->onCloseHandler = std::move(onCloseHandler);
    view->setType(SIGLE_CONTRACT);
    return view;
}

// Leaves one of the two panel effects enabled, and hide relies on that to choose which one to play
// back. Calling it again with another type is fine before the card starts: create sets
// SIGLE_CONTRACT, then the offer list changes it to MULTIPLE_CONTRACTS.
void ContractDetailView::setType(ContractDetailViewType t) {
    _type = t;
    if (auto* zoom = UiPath::get<UIZoomEffect>(gameObject(), "Panel"))
        zoom->setEnabled(t == SIGLE_CONTRACT);
    if (auto* slide = UiPath::get<UISlideEffect>(gameObject(), "Panel"))
        slide->setEnabled(t != SIGLE_CONTRACT);
}

std::string ContractDetailView::statusKey(const PendingContractVO& offer,
                                          const LeagueStatusVO& career) {
    // A signed contract outranks the offer's own flags. With club 7 signed, the card of club 7
    // reads "contract_deal" and that of club 9 "contract_closed", even if club 9 had accepted.
    if (career.nextContract)
        return career.nextContract->team == offer.team ? "contract_deal" : "contract_closed";
    // Tested before teamAccepted, so an offer that was accepted and then closed reads as closed.
    if (offer.closed) return "contract_closed";
    if (offer.teamAccepted) return "contract_accepted";
    return {};
}

// Returns the shared record itself, not a copy, so a caller can change the career through it. Null
// entries are skipped and the first match wins.
std::shared_ptr<PendingContractVO> ContractDetailView::careerOffer(int team) {
    const LeagueStatusVO* vo = career();
    if (!vo) return nullptr;
    for (const auto& offer : vo->pendingContracts)
        if (offer && offer->team == team) return offer;
    return nullptr;
}

void ContractDetailView::awake() {
    if (GameObject* stars = UiPath::find(gameObject(), "Panel/Scaler/club/stars"))
        stars->addComponent<TeamStarBar>();
    const std::string bottom = kBottom;
    bindButton(*this, bottom + "confirmBtn", &ContractDetailView::onOk);
    bindButton(*this, bottom + "closeBtn", &ContractDetailView::onClose);
    bindButton(*this, bottom + "negoBtn", &ContractDetailView::confirmNegotiate);
    bindButton(*this, "backBtn", &ContractDetailView::onClose);
    if (auto* field = UiPath::get<UiInputField>(gameObject(), kNamePath))
        field->element().set("maxLength", kMaxNameLength);
    // The pager's back button closes a season-end offer; the key does the same through it.
    // While the negotiation dialog is up, the key is the dialog's.
    auto* back = gameObject().addComponent<BackWhenClickESC>();
    back->disableWhenESC = false;
    back->callBack = [this] {
        // Ignores the key once the card is leaving, and while a negotiation dialog exists, so that
        // one press does not close the card underneath it.
        if (_leaving || !engine().findObjectsOfType<NegotiatingView>().empty()) return;
        if (moreView) {
            moreView->onClickBack();
        } else {
            onClose();
        }
    };
}

void ContractDetailView::start() {
    if (_type == MULTIPLE_CONTRACTS) {
        // Turning a page makes a new card while the pager stays, so an existing pager is taken
        // over first; ContractMoreView::create would return null for it.
        moreView = ContractMoreView::instance();
        if (!moreView) moreView = ContractMoreView::create(this);
        if (auto* panel = UiPath::get<UiElement>(gameObject(), "Panel"))
            panel->set("bottomSpace", static_cast<double>(kPagerSpace));
        // Under the pager, whichever card of the season came last; dialogs stay on top.
        if (auto* e = gameObject().getComponent<UiElement>()) e->setZ(kCardLayer);
    }
    if (const TopMainView* bar = TopMainView::instance(); bar && !bar->hidden())
        if (auto* panel = UiPath::get<UiElement>(gameObject(), "Panel"))
            panel->set("topSpace", static_cast<double>(kTopBarSpace));
    drawHeader();
    refreshView();
}

// Dropping the handler here means a card destroyed from outside, without onClose finishing, does
// not call back into its opener. The flag stops a late redraw or the delayed part of onClose.
void ContractDetailView::onDestroy() {
    onCloseHandler = nullptr;
    _destroyed = true;
}

// A path missing from the template is skipped silently, so a renamed object shows up as an
// unchanged line, not as an error. setShown behaves the same way.
void ContractDetailView::setLine(std::string_view path, const std::string& text) {
    if (auto* label = UiPath::get<UiText>(gameObject(), path)) label->setText(text);
}

void ContractDetailView::setShown(std::string_view path, bool on) {
    if (GameObject* object = UiPath::find(gameObject(), path)) object->setActive(on);
}

void ContractDetailView::drawHeader() {
    setLine("Panel/title",
            LM::getText(pvo.isCurrentSeaonContract ? "contractNowTitle" : "contractOfferTitle"));
    auto club = TeamsConfigProxy::instance().getTeamVOByID(pvo.team);
    // With an unknown club only the title has been drawn; the rest of the header keeps what the
    // template holds.
    if (!club) {
        log::error("contract card: no club {}", pvo.team);
        return;
    }
    if (auto* crest = UiPath::get<UiImage>(gameObject(), "Panel/Scaler/club/crest"))
        crest->setSource("crests/" + std::to_string(club->id));
    setLine("Panel/Scaler/club/name", club->name);
    // In a running career the club's league of now, at creation its first one.
    std::string index =
        career() ? WorldSimulator::getTeamLeagueIndex(club->id) : club->initLeagueIndex;
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(index);
    setLine("Panel/Scaler/club/league", league ? league->name : "");
    const NationVO* nation = NationConfProxy::instance().getNationByID(club->nationID);
    if (auto* flag = UiPath::get<UiImage>(gameObject(), "Panel/Scaler/club/flag"))
        flag->setSource(nation ? nation->icon() : "");
    if (auto* stars = UiPath::get<TeamStarBar>(gameObject(), "Panel/Scaler/club/stars"))
        stars->setStar(club->star);
}

void ContractDetailView::refreshView() {
    if (_destroyed) return;
    const LeagueStatusVO* vo = career();
    // Copies the career's record over the card's, which brings in terms changed by the talks. If
    // the career holds no offer of this club, the copy given to create stays in use.
    if (vo)
        if (auto live = careerOffer(pvo.team)) pvo = *live;
    if (auto* panel = UiPath::get<UiElement>(gameObject(), "Panel")) panel->setInteractable(true);
    if (pvo.contract) {
        drawTerms(*pvo.contract);
        updateFeeTxt(pvo.extraTransterFee, pvo.extraSalary);
    }
    drawButtons(vo);
    setShown("Panel/Scaler/sign", vo == nullptr);
    refreshNegotiateView(vo);
    // Has to come last: drawButtons may just have shown the confirm button and
    // refreshNegotiateView the status line, and the running contract has neither.
    if (pvo.isCurrentSeaonContract) {
        setShown("Panel/Scaler/status", false);
        setShown(std::string(kBottom) + "confirmBtn", false);
    }
}

void ContractDetailView::drawTerms(const ContractVO& c) {
    const std::string fee = kFee;
    setLine(fee + "goalFee", LM::getText("goalFee") + ": " + std::to_string(c.goalAward));
    setLine(fee + "assitFee", LM::getText("assitFee") + ": " + std::to_string(c.assitAward));
    const std::string t = kTargets;
    // Each line names its own row, so the row names in ContractLines::targets must match the
    // objects under this prefix.
    for (const ContractLines::Line& line : ContractLines::targets(c))
        setLine(t + line.row, line.text);
    auto club = TeamsConfigProxy::instance().getTeamVOByID(pvo.team);
    const CupVO* cup =
        club ? CupConfProxy::instance().getCupByLeague(club->initLeagueIndex) : nullptr;
    // The cup row needs both a cup for the club's league and a placing above 0; otherwise it is
    // hidden and its old text is left alone.
    setShown(t + "cupOrder", cup && c.cupOrder > 0);
    if (cup && c.cupOrder > 0) setLine(t + "cupOrder", ContractLines::cupOrder(c, cup->name));
    setLine(t + "award/Image/coinTxt", std::to_string(c.finalAward));
    setShown(t + "teamOrder/gem", false);
    setShown(t + "cupOrder/gem", false);
}

void ContractDetailView::drawButtons(const LeagueStatusVO* vo) {
    const std::string b = kBottom;
    // False without a career, so at career creation the confirm button still shows for an open
    // offer while the negotiate button, which also needs vo, does not.
    bool signedOne = vo && vo->nextContract;
    setShown(b + "negoBtn", !pvo.closed && pvo.canNegotiate && vo && !signedOne);
    setShown(b + "confirmBtn", !pvo.closed && !signedOne);
    // One way back: beside the card's buttons, or in the corner where the card has none (the
    // running contract); the pager's own back button serves the season's offers.
    const bool besideButtons = _type != MULTIPLE_CONTRACTS && !pvo.isCurrentSeaonContract;
    // Worked through: a first contract gets closeBtn, the running contract shown alone gets
    // backBtn, and a season-end card gets neither.
    setShown(b + "closeBtn", besideButtons);
    setShown("backBtn", _type != MULTIPLE_CONTRACTS && !besideButtons);
}

// Draws the two negotiable amounts, with what is being asked on top of each. The hint beside a
// line appears when the club itself has raised its first offer and no further raise is being
// asked.
void ContractDetailView::updateFeeTxt(int exTranserFee, int exSalary) {
    if (!pvo.contract) return;
    const ContractVO& c = *pvo.contract;
    const std::string fee = kFee;
    // One flag serves both lines because ContractLines::fee resets it at the start of a call, so a
    // raised transfer fee does not light the salary hint.
    bool raised = false;
    setLine(fee + "transterFee", ContractLines::fee("transferFee", c.transterFee, exTranserFee,
                                                    pvo.orgTransferFee, &raised));
    setShown(fee + "transterFee/hint", raised);
    setLine(fee + "salary",
            ContractLines::fee("salary", c.salary, exSalary, pvo.orgSalary, &raised));
    setShown(fee + "salary/hint", raised);
}

// An empty message hides the whole status line, background included.
void ContractDetailView::setStatus(const std::string& msg) {
    setShown("Panel/Scaler/status", !msg.empty());
    setLine("Panel/Scaler/status/Text", msg);
}

void ContractDetailView::refreshNegotiateView(const LeagueStatusVO* vo) {
    // Clears the line first, so a status from an earlier redraw does not remain when the offer has
    // none now, or when there is no career to judge it by.
    setStatus("");
    if (!vo) return;
    std::string key = statusKey(pvo, *vo);
    // "contract_deal" and an empty key both take normalColor; with the empty key the line stays
    // hidden, so its colour does not show.
    glm::vec4 colour = key == "contract_accepted" ? acceptedColor
                       : key == "contract_closed" ? closedColor
                                                  : normalColor;
    if (auto* bg = UiPath::get<UiImage>(gameObject(), "Panel/Scaler/status/bg"))
        bg->setColor(colour);
    if (!key.empty()) setStatus(LM::getText(key));
}

void ContractDetailView::confirmNegotiate() {
    if (_leaving) return;
    UiSound::click();
    const LeagueStatusVO* vo = career();
    if (!vo) return;
    int open = 0;
    for (const auto& offer : vo->pendingContracts) open += offer && !offer->closed ? 1 : 0;
    // Talks need at least two offers still open, this one counted. With three offers of which two
    // are closed, open is 1 and the player gets the alert instead of the dialog.
    if (open < 2) {
        Alert::create(LM::getText("cantNegotiate"), nullptr, nullptr, false);
        return;
    }
    // The dialog's callback may run after the card is gone; the handle then tests false and the
    // redraw is skipped.
    Handle<ContractDetailView> self(this);
    if (!NegotiatingView::create(pvo, [self] {
            if (self) self->refreshView();
        }))
        log::warn("contract card: no negotiation dialog opened (one is open already)");
}

void ContractDetailView::onOk() {
    if (_leaving) return;  // a second tap while the card leaves
    UiSound::click();
    // No career yet means this is the first contract: nothing can be signed, so confirming goes on
    // with the player's name.
    if (!career()) {
        confirmName();
        return;
    }
    // Automatic play signs at once, without a question that would wait for a tap.
    if (GameConfig::AUTO_PLAY()) {
        sign();
        return;
    }
    if (Alert::instance()) return;  // the question is up already
    auto club = TeamsConfigProxy::instance().getTeamVOByID(pvo.team);
    Handle<ContractDetailView> self(this);
    Alert::create(
        LM::getText("confirmContract", club ? Alert::literal(club->name) : std::string()),
        [self] {
            if (self) self->sign();
        },
        [] {}, true);
}

void ContractDetailView::sign() {
    if (_leaving) return;
    // Signs the career's own record and not pvo, which is a copy the career does not know. If the
    // record is missing the card stays open and only the log tells.
    auto offer = careerOffer(pvo.team);
    if (!offer) {
        log::error("contract card: the career holds no offer of club {}", pvo.team);
        return;
    }
    AcceptNewContractCommand().excute(offer);
    // sign leaves _leaving unset because onClose sets it; set earlier, it would make onClose
    // return at once and the card would stay.
    onClose();
}

void ContractDetailView::confirmName() {
    std::string name = typedName();
    auto* field = UiPath::get<UiInputField>(gameObject(), kNamePath);
    // An empty or all-blank name is not accepted. The default name is put into the field and the
    // card stays, so the player sees it and can confirm again or change it.
    if (name.empty()) {
        if (field) field->setText(LM::getText("defaultPlayerName"));
        return;
    }
    // This way out does not go through onClose: onCloseHandler is not run and the first-contract
    // choice is not reopened. Setting the flag here also blocks a close during the animation.
    _leaving = true;
    InitLeagueSession::playerName = name;
    // Set before hide, which plays the effect. An effect set to leftToRight leaves to the left, as
    // when the pager turns to the next offer.
    if (auto* slide = UiPath::get<UISlideEffect>(gameObject(), "Panel"))
        slide->showEffect = SlideDirection::leftToRight;
    hide();
    delayedCall(this, hideDuration, [this] {
        engine().destroy(&gameObject());
        ChooseDataSlotView::create(false);
    });
}

std::string ContractDetailView::typedName() const {
    auto* field = UiPath::get<UiInputField>(gameObject(), kNamePath);
    return field ? trimmed(field->text()) : std::string();
}

// The common way out for the close buttons, the back key, the pager and a signed contract. The
// flag lets it run once, so the pager and the card can both ask for closing.
void ContractDetailView::onClose() {
    if (_leaving) return;
    _leaving = true;
    UiSound::click();
    hide();
    // Takes the pager along. When the pager is only turning a page it has reset moreView
    // beforehand, so this is skipped and the pager stays.
    if (ContractMoreView* pager = moreView.get()) pager->onClose();
    moreView.reset();
    delayedCall(this, hideDuration, [this] {
        if (_destroyed) return;
        // Moved out and cleared before the call, so the handler runs at most once even if it leads
        // back to this card.
        auto handler = std::move(onCloseHandler);
        onCloseHandler = nullptr;
        if (handler) handler();
        engine().destroy(&gameObject());
        if (_type == FIRST_CONTRACT) ChooseFirstContractView::create(SlideDirection::leftToRight);
    });
}

void ContractDetailView::hide() {
    GameObject* panel = UiPath::find(gameObject(), "Panel");
    auto* slide = panel ? panel->getComponent<UISlideEffect>() : nullptr;
    auto* zoom = panel ? panel->getComponent<UIZoomEffect>() : nullptr;
    // The panel carries both effects, so the slide's presence says nothing; the one setType left
    // enabled has to be played.
    if (slide && slide->enabled()) {
        slide->hide(false);
    } else if (zoom) {
        zoom->hide(false);
    }
    if (auto* back = UiPath::get<UISlideEffect>(gameObject(), "backBtn")) back->hide(false);
    // Switches input off on the card's root, so taps during the hide effect do not reach its
    // buttons.
    if (auto* e = gameObject().getComponent<UiElement>()) e->setInteractable(false);
}

}  // namespace brv
