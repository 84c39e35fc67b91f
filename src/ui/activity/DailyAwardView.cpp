/*
 * Chooses an award, plays the opening of the gift as timed routines and pays in the middle of
 * them, before the buttons wake. The award is fixed in start, so the rows show the same amounts
 * that are paid later. One routine drives the flash while another brings in the rows, and only
 * their delays keep them in step. An advert's reward replaces this popup with a second one, which
 * goes through the same steps but offers no further advert.
 */
#include "ui/activity/DailyAwardView.hpp"

#include "base/log/Log.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/items/ItemConfProxy.hpp"
#include "data/text/LM.hpp"
#include "economy/ads/ShowAwardADCommand.hpp"
#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/activity/ActivityView.hpp"
#include "ui/shop/ItemLifeText.hpp"
#include "ui/shop/ShopPicture.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/Shaker.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/effect/UiTweens.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv {
namespace {

constexpr const char* kGift = "Panel/gift/";

std::string rowPath(int row, const char* part) {
    return std::string("Panel/rows/") + DailyAwardView::kRowNames[row] + "/" + part;
}

UiElement* elementAt(const GameObject& root, const std::string& path) {
    GameObject* child = UiPath::find(root, path);
    return child ? child->getComponent<UiElement>() : nullptr;
}

}  // namespace

DailyAwardView* DailyAwardView::create(bool fromAD) {
    GameObject* root = ScreenTemplate::instantiate(kTemplate, PanelEntrance::Zoom);
    if (!root) return nullptr;
    auto* view = root->addComponent<DailyAwardView>();
    // start reads fromAD to decide on the advert button, so it has to be set before the component
    // starts; awake must not rely on it.
    view->fromAD = fromAD;
    return view;
}

void DailyAwardView::awake() {
    instance_.set(this);
    bindButton(*this, "Panel/closeBtn", [this] { close(); });
    bindButton(*this, "Panel/adBtn", [this] { onAd(); });
    auto* back = gameObject().addComponent<BackWhenClickESC>();
    back->disableWhenESC = false;
    back->callBack = [this] {
        // The back key waits for the buttons, as a tap does.
        auto* closeBtn = UiPath::get<UiButton>(gameObject(), "Panel/closeBtn");
        if (closeBtn && closeBtn->interactable()) close();
    };
}

void DailyAwardView::start() {
    setAward();
    fillRows();
    UiPath::show(gameObject(), "Panel/adBtn", !fromAD && ShowAwardADCommand::haveRewardAds());
    setButtons(false);
    UiPath::show(gameObject(), std::string(kGift) + "particle", false);
    startRoutine(reveal());
}

void DailyAwardView::onDestroy() {
    _destroyed = true;
    // Clears the slot only if it still holds this popup; after an advert the second popup may
    // already have taken it.
    instance_.clearIf(this);
}

void DailyAwardView::setAward() {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) {
        log::error("the daily award opened without a loaded career");
        return;
    }
    const DailyAward::Award award =
        DailyAward::choose(career->getDailyAwardNum, coinsArr, DailyAward::drawShoes());
    coins = award.coins;
    gems = award.gems;
    itemID = award.itemID;
    rounds = award.rounds;
}

bool DailyAwardView::giveMeAwardNow() {
    // Guards against paying twice. The flag takes the answer of pay, so a refused payment leaves
    // it false and a later call may try again.
    if (_paid) return false;
    _paid = DailyAward::pay({coins, gems, itemID, rounds}, fromAD);
    return _paid;
}

void DailyAwardView::fillRows() {
    const GameObject& root = gameObject();
    UiPath::setText(root, rowPath(0, "Panel/Text"),
                    LM::getText("coin") + " +" + std::to_string(coins));
    UiPath::setText(root, rowPath(1, "Panel/Text"),
                    LM::getText("gems") + " +" + std::to_string(gems));
    // An unknown item leaves the name empty and the icon as drawn, but the rounds are still shown.
    const ItemVO* item = ItemConfProxy::instance().getItemVOByID(itemID);
    UiPath::setText(
        root, rowPath(2, "Panel/Text"),
        (item ? item->name() : std::string()) + " " + ItemLifeText::addedRounds(rounds));
    if (auto* icon = UiPath::get<UiImage>(root, rowPath(2, "Panel/icon")); icon && item)
        icon->setSource(ShopPicture::of(*item));
    // The rows stay invisible until showRow fades them in.
    for (int row = 0; row < 3; ++row)
        if (UiElement* e = elementAt(root, rowPath(row, "Panel"))) e->setAlpha(0.0f);
}

void DailyAwardView::setButtons(bool on) {
    for (const char* path : {"Panel/closeBtn", "Panel/adBtn"})
        if (auto* button = UiPath::get<UiButton>(gameObject(), path)) button->setInteractable(on);
}

// Counted from the start, the rows begin at 3.5, 3.8 and 4.1 s, the last is in at 4.6 s, and the
// buttons wake at 4.7 s. The flash runs beside this, from 2.5 s to its peak at 3.6 s, so the first
// row appears just before the peak.
Routine DailyAwardView::reveal() {
    if (GameObject* icon = UiPath::find(gameObject(), std::string(kGift) + "awardIcon"))
        icon->addComponent<Shaker>();
    startRoutine(flash());
    co_await seconds(kRowsAt);
    for (int row = 0; row < 3; ++row) showRow(row, kRowStagger * static_cast<float>(row));
    // Paying here, while the buttons still sleep, means the player can't close the popup by them
    // before the payment was tried.
    giveMeAwardNow();
    co_await seconds(kButtonsAfter);
    setButtons(true);
}

Routine DailyAwardView::flash() {
    UiElement* bg = elementAt(gameObject(), std::string(kGift) + "bg");
    // Without a backdrop the flash ends here; reveal runs on its own, so the rows and the payment
    // still come.
    if (!bg) co_return;
    if (auto* image = bg->gameObject().getComponent<UiImage>()) image->setColor(glm::vec4(1.0f));
    bg->setAlpha(0.0f);
    co_await seconds(kFlashDelay);
    UiTweens::fade(*this, *bg, 1.0f, kFlashIn);
    co_await seconds(kFlashIn);
    UiTweens::fade(*this, *bg, 0.0f, kBackdropOut);
    if (UiElement* light = elementAt(gameObject(), std::string(kGift) + "lightImg"))
        UiTweens::fade(*this, *light, 0.0f, kLightOut);
    UiPath::show(gameObject(), "Panel/mask", false);
    UiPath::show(gameObject(), std::string(kGift) + "particle", true);
    if (UiElement* burst = elementAt(gameObject(), std::string(kGift) + "particle"))
        burst->invoke("play");
    co_await seconds(kBurst);
    UiPath::show(gameObject(), std::string(kGift) + "particle", false);
}

void DailyAwardView::showRow(int row, float delay) {
    UiElement* face = elementAt(gameObject(), rowPath(row, "Panel"));
    if (!face) return;
    // The small scale is set at once, ahead of the delay, which goes unseen because the row is
    // still transparent. OutBack swells it slightly past full size before it settles.
    face->setScale(kRowStartScale);
    UiTweens::fade(*this, *face, 1.0f, kRowIn).delay(delay);
    UiTweens::scale(*this, *face, 1.0f, kRowIn).delay(delay).ease(Ease::OutBack);
    UiSound::play("dong", delay);
}

void DailyAwardView::onAd() {
    if (fromAD || _closing) return;
    // Asked again, since a video that was ready at the start may be gone by the time of the tap.
    if (!ShowAwardADCommand::haveRewardAds()) {
        GameHint::create(LM::getText("noAdsForNow"), kRed);
        return;
    }
    setButtons(false);
    // The buttons return while the video may still play, so the popup can be closed before the
    // reward comes. The handle and destroyed() keep the callback off a popup that is gone.
    Handle<DailyAwardView> self(this);
    ShowAwardADCommand::excute(
        [self] {
            if (DailyAwardView* view = self.get(); view && !view->destroyed()) view->onAdRewarded();
        },
        0.0f);
    // If the reward came before excute returned, this popup may already be destroyed and must not
    // get a timer.
    if (!_destroyed) delayedCall(this, kAdReturn, [this] { setButtons(true); });
}

void DailyAwardView::onAdRewarded() {
    engine().destroy(&gameObject());
    // The slot is emptied before create, so the new popup's entry is not wiped by this reset.
    instance_.reset();
    create(true);
}

void DailyAwardView::close() {
    if (_closing) return;
    _closing = true;
    UiCanvas::setInput(&gameObject(), false);
    for (auto* zoom : gameObject().getComponentsInChildren<UIZoomEffect>()) zoom->hide(false);
    LeagueSession::instance().slidingUI();
    UiSound::click();
    // The delayed call has no owner and holds only a handle: if the popup goes earlier by other
    // means, the destroy is skipped and the hub still opens.
    Handle<GameObject> root(&gameObject());
    delayedCall(nullptr, hideDuration, [root] {
        if (GameObject* r = root.get()) Engine::current().destroy(r);
        ActivityView::create();
    });
}

}  // namespace brv
