/*
 * Wraps the career's contract as an offer and shows it on a card in place of the calling screen.
 * The callback given to the card undoes what show has hidden.
 */
#include "ui/league/ContractShortcut.hpp"

#include "base/log/Log.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"
#include "ui/league/ContractDetailView.hpp"
#include "ui/league/TopMainView.hpp"
#include "ui/widgets/effect/UiTweens.hpp"

namespace brv {

std::optional<PendingContractVO> ContractShortcut::runningContract(const LeagueStatusVO& career) {
    if (!career.myContract) {
        log::error("the career has no running contract to show");
        return std::nullopt;
    }
    PendingContractVO offer;
    offer.contract = career.myContract;
    offer.canNegotiate = false;
    offer.isCurrentSeaonContract = true;
    offer.team = career.myTeam;
    return offer;
}

bool ContractShortcut::show(Component& screen, const PendingContractVO& offer, float fadeIn) {
    // The screen may be gone by the time the card closes, so the callback holds a handle and tests
    // it. The bar is brought back before that test, as it must return either way.
    Handle<Component> owner(&screen);
    ContractDetailView* card = ContractDetailView::create(offer, [owner, fadeIn] {
        if (TopMainView* bar = TopMainView::instance()) bar->Show();
        if (!owner) return;
        owner->gameObject().setActive(true);
        if (auto* element = owner->gameObject().getComponent<UiElement>()) {
            // Made transparent first, so that the fade starts from nothing.
            element->setAlpha(0.0f);
            UiTweens::fade(*owner, *element, 1.0f, fadeIn);
        }
    });
    // Nothing has been hidden up to here, so a failure needs no undoing.
    if (!card) return false;
    card->setType(ContractDetailView::SIGLE_CONTRACT);
    // The card is a whole screen of its own, laid out without the bar.
    if (TopMainView* bar = TopMainView::instance()) bar->Hide(false);
    screen.gameObject().setActive(false);
    return true;
}

}  // namespace brv
