/*
 * Runs one house advert: a countdown that ends by itself or is cut short by the close button or
 * the escape key. awake sets the time and draws the card, update counts down, and finish removes
 * the card and answers the caller with whether it was watched to the end. The callback is emptied
 * as it is used, so finish and onDestroy share a single answer.
 */
#include "ui/ads/HouseAdView.hpp"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/TText.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {

namespace {

constexpr const char* kCard = "Panel/card/";
constexpr const char* kTop = "Panel/top/";

// What a house advert shows off: its picture, title and line.
struct Pitch {
    const char* icon;
    const char* title;
    const char* line;
};

constexpr std::array<Pitch, 3> kPitches{{
    {"icons/shoes", "houseAdShoesTitle", "houseAdShoesLine"},
    {"icons/gem", "houseAdPackTitle", "houseAdPackLine"},
    {"icons/coin", "houseAdCoinKickTitle", "houseAdCoinKickLine"},
}};

// The pitches are shown in turn, starting with the boots in each run.
size_t g_nextPitch = 0;
// The constant itself is not read; its initialiser registers the reset that starts the turn from
// the first pitch again.
const bool registered = GlobalState::add("HouseAdView", [] { g_nextPitch = 0; });

}  // namespace

HouseAdView::HouseAdView(Kind kind, Ended ended) : kind_(kind), ended_(std::move(ended)) {}

HouseAdView* HouseAdView::create(Kind kind, Ended ended) {
    GameObject* root = UiElement::instantiate(kTemplate);
    if (!root) return nullptr;
    root->getComponent<UiElement>()->setZ(kZ);
    // The card stays up through a change of scene, so the advert can still finish and answer.
    root->dontDestroyOnLoad();
    TText::bindAll(*root);
    // The kind goes in through the constructor because awake needs it for the total time and the
    // hint.
    return root->addComponent<HouseAdView>(kind, std::move(ended));
}

float HouseAdView::total() const {
    return kind_ == Kind::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
}

void HouseAdView::awake() {
    instance_.set(this);
    // Must come before drawCountdown below, which divides this by the total.
    left_ = total();
    bindButton(*this, std::string(kTop) + "closeBtn", [this] { onClose(); });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { onClose(); };
    UiPath::setText(gameObject(), "Panel/hint",
                    LM::getText(kind_ == Kind::Rewarded ? "houseAdRewardHint" : "houseAdThanks"));
    showPitch();
    drawCountdown();
}

void HouseAdView::showPitch() {
    // The counter only grows and the remainder picks the pitch: counts 0, 1, 2 and 3 show the
    // first, second, third and first again.
    const Pitch& pitch = kPitches[g_nextPitch++ % kPitches.size()];
    if (auto* icon = UiPath::get<UiImage>(gameObject(), std::string(kCard) + "icon"))
        icon->setSource(pitch.icon);
    UiPath::setText(gameObject(), std::string(kCard) + "title", LM::getText(pitch.title));
    UiPath::setText(gameObject(), std::string(kCard) + "line", LM::getText(pitch.line));
}

void HouseAdView::update() {
    if (finished_ || paused_) return;
    // Unscaled time keeps the advert running even when the game's own time is slowed or stopped.
    left_ -= engine().clock().unscaledDeltaTime;
    if (left_ <= 0.0f) {
        left_ = 0.0f;
        finish(true);
        return;
    }
    drawCountdown();
}

void HouseAdView::drawCountdown() {
    const std::string ring = std::string(kTop) + "countdown";
    if (auto* fill = UiPath::get<UiImage>(gameObject(), ring)) fill->setFillAmount(left_ / total());
    // Rounded up: 4.2 s left reads 5, and the last second reads 1. Zero is not drawn, because
    // update finishes the card first.
    UiPath::setText(gameObject(), ring + "/secondsTxt",
                    std::to_string(static_cast<int>(std::ceil(left_))));
}

void HouseAdView::onClose() {
    // Keeps a late press from clicking again once the card is done.
    if (finished_) return;
    UiSound::click();
    finish(false);
}

void HouseAdView::finish(bool watched) {
    if (finished_) return;
    finished_ = true;
    engine().destroy(&gameObject());
    // Taken out of the member before the call, so onDestroy finds it empty and does not answer a
    // second time.
    if (Ended ended = std::exchange(ended_, nullptr)) ended(watched);
}

void HouseAdView::onDestroy() {
    instance_.clearIf(this);
    // Gone without an answer (a shutdown): the advert closed unwatched.
    if (Ended ended = std::exchange(ended_, nullptr)) ended(false);
}

}  // namespace brv
