/*
 * Steps through the season's offers by replacing the contract card beneath it, while the pager
 * itself stays. The current page is an index into the ordered offers, which are read from the
 * career anew for each use. currentView points to the card on show; turning a page takes the close
 * handler from that card and gives it to the next, so the offer list hears of the closing once.
 * Closing normally starts at the card, which then closes the pager.
 */
#include "ui/league/ContractMoreView.hpp"

#include "career/contract/OfferOrder.hpp"
#include "data/save/CookieForLeague.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/Settings.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/ContractDetailView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"

namespace brv {

ContractMoreView* ContractMoreView::create(ContractDetailView* cv) {
    if (instance()) return nullptr;
    GameObject* root = ScreenTemplate::instantiate(kTemplate);
    if (!root) return nullptr;
    if (GameObject* panel = UiPath::find(*root, "Panel"))
        panel->addComponent<UISlideEffect>()->showEffect = SlideDirection::bottomToTop;
    auto* pager = root->addComponent<ContractMoreView>();
    // Must be set before start, which looks up the page by this card's club.
    pager->currentView = cv;
    return pager;
}

std::vector<std::shared_ptr<PendingContractVO>> ContractMoreView::offers() {
    const auto& career = CookieForLeague::currentLeagueData();
    return career ? OfferOrder::ordered(*career) : OfferOrder::Offers{};
}

void ContractMoreView::awake() {
    // Takes the slot without a contest, as create has already refused a second pager.
    instance_.set(this);
    bindButton(*this, "Panel/nextBtn", [this] { onNext(); });
    bindButton(*this, "Panel/preBtn", [this] { onPrev(); });
    bindButton(*this, "Panel/backBtn", [this] { onClickBack(); });
}

void ContractMoreView::start() {
    // Finds the page of the card that opened the pager: with offers of clubs 4, 9 and 12 and a
    // card of club 9 the index is 1 and the counter reads "2/3". Without a match it stays on the
    // first page.
    auto list = offers();
    _currentContractIndex = 0;
    if (currentView)
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->team == currentView->pvo.team) _currentContractIndex = static_cast<int>(i);
    refreshView();
}

void ContractMoreView::onDestroy() { instance_.clearIf(this); }

void ContractMoreView::refreshView() {
    auto list = offers();
    const int count = static_cast<int>(list.size());
    const auto& career = CookieForLeague::currentLeagueData();
    // Once a contract is signed the player can no longer turn pages, whatever the number of
    // offers.
    bool paging = count > 1 && !(career && career->nextContract);
    // The buttons pulse for attention until the player has turned a page once.
    bool pulse = count >= 2 && !engine().settings().hasKey(hintCookieName);
    for (const char* path : {"Panel/nextBtn", "Panel/preBtn"}) {
        auto* btn = UiPath::get<UiButton>(gameObject(), path);
        if (!btn) continue;
        btn->setInteractable(paging);
        btn->element().set("pulse", pulse && paging);
        // The pulse may stop at an enlarged moment, so the button is put back to its normal size.
        if (!pulse) btn->element().setScale(1.0f);
    }
    if (auto* counter = UiPath::get<UiText>(gameObject(), "Panel/Text"))
        counter->setText(std::to_string(_currentContractIndex + 1) + "/" + std::to_string(count));
    if (auto* dots = UiPath::get<UiElement>(gameObject(), "Panel/dots")) {
        dots->set("count", count);
        dots->set("currentIndex", _currentContractIndex);
    }
}

void ContractMoreView::step(int by) {
    if (_closing) return;
    // Unscaled time keeps the interval the same when the game's clock is slowed or stopped. Taps
    // that come sooner are dropped, not queued.
    double now = engine().clock().unscaledTime;
    if (now - _lastTime < kStepInterval) return;
    auto list = offers();
    // Also keeps count above zero for the remainder below.
    if (list.empty()) return;
    _lastTime = now;
    // Stored before refreshView, so the buttons stop pulsing with this very turn.
    engine().settings().setInt(hintCookieName, 1);
    const int count = static_cast<int>(list.size());
    // Wraps at both ends. In C++ -1 % 3 is -1, hence the added count: from index 0 back in a list
    // of 3 gives (-1 + 3) % 3 = 2, and from 2 forward gives 3 % 3 = 0.
    _currentContractIndex = ((_currentContractIndex + by) % count + count) % count;
    UiSound::play("slide");
    refreshView();
    switchContract(by < 0);
}

void ContractMoreView::switchContract(bool left2Right) {
    ContractDetailView* outgoing = currentView.get();
    if (!outgoing) return;
    // Both links are cut before onClose: with the handler still in place the offer list would come
    // back in the middle of the turn, and with moreView set the card would close this pager.
    auto handler = std::move(outgoing->onCloseHandler);
    outgoing->onCloseHandler = nullptr;
    outgoing->moreView.reset();
    // Next (false): the old card leaves to the left and the new one comes from the right.
    SlideDirection out = left2Right ? SlideDirection::rightToLeft : SlideDirection::leftToRight;
    if (auto* slide = UiPath::get<UISlideEffect>(outgoing->gameObject(), "Panel")) {
        // Has to be in place before onClose, which starts the slide.
        slide->hideEase = Ease::Linear;
        slide->duration = kSwitchSlide;
        slide->showEffect = out;
    }
    outgoing->onClose();
    Handle<ContractMoreView> self(this);
    int index = _currentContractIndex;
    delayedCall(this, kSwitchDelay, [self, index, handler, out] {
        auto list = offers();
        // The pager may have gone or the offers become fewer during the delay; no card is opened
        // then.
        if (!self || index >= static_cast<int>(list.size())) return;
        ContractDetailView* card =
            ContractDetailView::create(*list[static_cast<size_t>(index)], handler);
        if (!card) return;
        // Type, pager and slide direction are set right after create, before the card starts and
        // slides in.
        card->setType(ContractDetailView::MULTIPLE_CONTRACTS);
        card->moreView = self;
        // The new card enters from the side opposite to the one the old card left by, so the two
        // seem to move as one strip.
        SlideDirection in = out == SlideDirection::leftToRight ? SlideDirection::rightToLeft
                                                               : SlideDirection::leftToRight;
        if (auto* slide = UiPath::get<UISlideEffect>(card->gameObject(), "Panel"))
            slide->showEffect = in;
        self->currentView = card;
    });
}

void ContractMoreView::onClickBack() {
    if (_closing) return;
    if (ContractDetailView* card = currentView.get()) {
        card->onClose();  // closes the pager too
        return;
    }
    onClose();
}

// Closes the pager alone. The card calls it from its own onClose, and the flag makes a repeated
// call do nothing.
void ContractMoreView::onClose() {
    if (_closing) return;
    _closing = true;
    if (auto* slide = UiPath::get<UISlideEffect>(gameObject(), "Panel")) slide->hide(false);
    // The delayed destruction leaves time for the slide to play.
    engine().destroy(&gameObject(), kHideDuration);
}

}  // namespace brv
