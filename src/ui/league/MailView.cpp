/*
 * Runs the inbox from opening to the screen that follows it. The first update builds the list from
 * the career's mails, and forceRefresh asks for another build on a later frame. Rows share the
 * career's MailVO objects and only raise the session's save flag, which onDestroy turns into one
 * save. close starts every slide-out, then destroys the inbox and opens the next screen after the
 * same kHideDuration, steered by the public go flags as they stood when it was called.
 */
#include "ui/league/MailView.hpp"

#include <algorithm>

#include "base/log/Log.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/ContractShortcut.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/MailRender.hpp"
#include "ui/shop/ItemView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/SlidingScreen.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/list/SimpleVList.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {
namespace {

constexpr const char* kContent = "Panel/mask/list/content";
constexpr const char* kEmptyNote = "mask/noMailHint";

// The id decides and the read state only breaks ties: id 7 gives 70 when read and 71 when unread,
// both below the 80 of a read mail with id 8.
int sortKey(const MailVO& m) { return m.id * 10 + (m.readed ? 0 : 1); }

}  // namespace

MailView* MailView::create() {
    // Null also comes back when the template cannot be instantiated.
    if (instance()) return nullptr;
    GameObject* root = SlidingScreen::instantiate(kTemplate);
    return root ? root->addComponent<MailView>() : nullptr;
}

std::vector<std::shared_ptr<MailVO>> MailView::sorted(
    const std::vector<std::shared_ptr<MailVO>>& mails) {
    std::vector<std::shared_ptr<MailVO>> list;
    // Empty pointers are dropped because the comparison below dereferences both sides.
    for (const auto& m : mails)
        if (m) list.push_back(m);
    // Stable, so mails with the same id and read state keep the career's order.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return sortKey(*a) > sortKey(*b); });
    return list;
}

void MailView::awake() {
    // An inbox that loses the claim stops here, unbound; the flag keeps start and update from
    // working on it as well.
    _duplicate = !instance_.claimOrDestroy(*this);
    if (_duplicate) return;
    if (GameObject* content = UiPath::find(gameObject(), kContent)) {
        _list = content->addComponent<SimpleVList>();
        _list->renderTemplate = RenderTemplate::of<MailRender>(MailRender::kTemplate);
        // Rows slide in one after another and most lie below the fold: the first frame builds
        // what shows first, the rest follow a few a frame.
        _list->rowsPerFrame = kRowsPerFrame;
    }
    bindButton(*this, "backBtn", &MailView::close);
    bindButton(*this, "Panel/btns/myContractBtn", &MailView::onMyContract);
    bindButton(*this, "Panel/btns/nextContractBtn", &MailView::onNextContract);
    auto* back = gameObject().addComponent<BackWhenClickESC>();
    back->disableWhenESC = false;  // close itself ignores the key while too early or leaving
    back->callBack = [this] { close(); };
}

void MailView::start() {
    if (_duplicate) return;
    // close measures kMinOpenTime from this moment.
    _startTime = engine().clock().time;
}

void MailView::update() {
    if (!_needUpdate || _duplicate) return;
    // Several refresh requests before one update cost a single rebuild. The flag starts true,
    // which is how the list is first filled.
    _needUpdate = false;
    rebuild();
}

void MailView::rebuild() {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) {
        log::error("The inbox opened without a loaded career");
        return;
    }
    auto mails = sorted(career->mails);
    if (GameObject* note = UiPath::find(gameObject(), kEmptyNote)) note->setActive(mails.empty());
    if (_list) _list->setDataProvider(DataProviderUtil::getDataProvier(mails));
}

void MailView::onDestroy() {
    // A duplicate never held the slot, so it must neither clear it nor save.
    if (instance_.get() != this) return;
    instance_.reset();
    if (!LeagueSession::hasInstance()) return;  // the whole game is going
    LeagueSession& session = LeagueSession::instance();
    if (session.needSave() && CookieForLeague::currentLeagueData()) {
        session.setNeedSave(false);
        CookieForLeague::saveCurrentLeague();
    }
}

void MailView::close() {
    // Besides the early taps, this drops a second close, which would otherwise schedule the next
    // screen twice.
    if (_hiding || engine().clock().time - _startTime < kMinOpenTime) return;
    _hiding = true;
    UiSound::click();
    if (GameObject* note = UiPath::find(gameObject(), kEmptyNote)) note->setActive(false);
    UiCanvas::setInput(&gameObject(), false);
    for (auto* slide : gameObject().getComponentsInChildren<UISlideEffect>()) slide->hide(false);
    for (auto* row : gameObject().getComponentsInChildren<MailRender>()) row->hide();
    if (auto* scroll = UiPath::get<UiScrollView>(gameObject(), "Panel/mask/list"))
        scroll->setNormalizedPosition({0.0f, 0.0f});
    LeagueSession::instance().slidingUI();
    // Copied to locals because the inbox is destroyed after the same delay as the call below. That
    // call has no owner, so it does not go with the inbox.
    bool toShoes = goItemView;
    bool toBoosts = goExpView;
    bool agent = agentFirst;
    engine().destroy(&gameObject(), kHideDuration);
    delayedCall(nullptr, kHideDuration,
                [toShoes, toBoosts, agent] { openNext(toShoes, toBoosts, agent); });
}

void MailView::openNext(bool toShoes, bool toBoosts, bool agentFirst) {
    // The hub, also when the shop could not be opened.
    if (toShoes && ItemView::create(ItemView::kShoesTab, false, true)) return;
    // Shoes win when both flags are set. If the shoes tab then fails to open, the boosts tab is
    // not tried and the hub opens.
    if (!toShoes && toBoosts && ItemView::create(ItemView::kBoostsTab, false, agentFirst)) return;
    LeagueMainView::create();
}

void MailView::onMyContract() {
    const auto& career = CookieForLeague::currentLeagueData();
    // Once the inbox is leaving, a contract card must not open over it.
    if (_hiding || !career) return;
    UiSound::click();
    // Without a running contract the tap only clicks.
    if (auto offer = ContractShortcut::runningContract(*career))
        ContractShortcut::show(*this, *offer, kReturnFade);
}

void MailView::onNextContract() {
    const auto& career = CookieForLeague::currentLeagueData();
    if (_hiding || !career) return;
    UiSound::click();
    if (!career->nextContract) {
        Alert::create(LM::getText("noNextContract"), nullptr, nullptr, false);
        return;
    }
    ContractShortcut::show(*this, *career->nextContract, kReturnFade);
}

}  // namespace brv
