/*
 * Shows the refill rows and turns their taps into calls on EnergyRefill, which decides whether a
 * refill happens. start subscribes to the session's energy change, and each change redraws the
 * rows from the career and closes the popup once energy is full. A separate routine redraws the
 * countdown. Two flags gate the taps: _closing stops all of them once the popup starts to leave,
 * and _settling holds back the two paying rows after a purchase. Alerts and videos call back
 * later, so their callbacks hold a Handle to the view and check it first.
 */
#include "ui/energy/AddEnergyView.hpp"

#include "career/session/LeagueSession.hpp"
#include "data/config/GameConfig.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "data/text/LM.hpp"
#include "data/text/TimeUtil.hpp"
#include "economy/ads/ShowAwardADCommand.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "economy/energy/EnergyRefill.hpp"
#include "engine/core/Engine.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/shop/ShowBuyCoinViewCommand.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {
namespace {

constexpr const char* kContent = "Panel/content/";

const LeagueStatusVO* career() { return CookieForLeague::currentLeagueData().get(); }

bool videoReady() { return ShowAwardADCommand::haveRewardAds(); }

void setText(const GameObject& root, const std::string& path, const std::string& text) {
    if (auto* label = UiPath::get<UiText>(root, path)) label->setText(text);
}

// Draws before the first wait, so the text is filled at once. The handle is tested after every
// wait and before draw, because draw uses the view and must not run once it is gone. Both
// parameters are taken by value so that they live as long as the routine.
Routine countdown(Handle<AddEnergyView> view, std::function<void()> draw) {
    while (view) {
        draw();
        co_await seconds(AddEnergyView::kCountdownStep);
    }
}

}  // namespace

AddEnergyView* AddEnergyView::create() {
    if (instance()) return nullptr;
    return ScreenTemplate::open<AddEnergyView>(kTemplate, PanelEntrance::Zoom);
}

void AddEnergyView::awake() {
    // Fills the slot that create tests, which keeps a second popup from opening.
    instance_.set(this);
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { onClose(); };
    bindButtons();
}

void AddEnergyView::bindButtons() {
    const std::string c = kContent;
    bindButton(*this, c + "free/Button", &AddEnergyView::onFree);
    bindButton(*this, c + "add1/Button", &AddEnergyView::onAddOne);
    bindButton(*this, c + "addfull/Button", &AddEnergyView::onFillUp);
    bindButton(*this, c + "ad/Button", &AddEnergyView::onAdvert);
    bindButton(*this, "Panel/closeBtn", &AddEnergyView::onClose);
}

void AddEnergyView::start() {
    LeagueSession::instance().onEnergyChange.connect(this, [this] { refreshView(); });
    refreshView();
    startRoutine(countdown(Handle<AddEnergyView>(this), [this] { drawCountdown(); }));
}

void AddEnergyView::onDestroy() {
    // Lets a video callback that arrives during teardown see that the view is finished.
    _destroyed = true;
    instance_.clearIf(this);
}

void AddEnergyView::refreshView() {
    const LeagueStatusVO* vo = career();
    // Without a career there is nothing to price, and a popup on its way out keeps its last texts.
    if (!vo || _closing) return;
    const std::string c = kContent;
    int price = EnergyRefill::coinsPerPoint(*vo);
    // The same count feeds the gem price and the label, so a bar two points short shows "+2" and
    // the price for two.
    int missing = EnergyRefill::missingPoints(*vo);
    setText(gameObject(), c + "add1/Button/Text", std::to_string(price));
    showRow("addfull", EnergyRefill::showFillUp(*vo));
    setText(gameObject(), c + "addfull/Button/Text",
            std::to_string(EnergyRefill::gemsFor(missing, price)));
    setText(gameObject(), c + "addfull/Image/Text", "+" + std::to_string(missing));
    showRow("ad", EnergyRefill::showAdvert(*vo, videoReady()));
    showRow("free", EnergyRefill::showFree(*vo));
    if (vo->energy >= GameConfig::TOTAL_ENERGY) close();  // nothing left to refill
}

void AddEnergyView::showRow(const char* path, bool shown) {
    if (GameObject* row = UiPath::find(gameObject(), std::string(kContent) + path))
        row->setActive(shown);
}

void AddEnergyView::drawCountdown() {
    std::string left = TimeUtil::GetTimeString(EnergyControler::getTotalLeftTime());
    setText(gameObject(), "Panel/timeTxt", LM::getText("energyRecoverTime_", {left}));
}

void AddEnergyView::refilled() { UiSound::play("energy", 0.0f, kEnergyVolume); }

void AddEnergyView::paid() {
    refilled();
    // Set before the routine starts, so there is no moment after the payment at which a second tap
    // would be accepted.
    _settling = true;
    startRoutine(settle());
}

// Waits out the guard first and then any save still running, so the later of the two ends the
// hold. A save of 0.2 s still holds the rows for 0.6 s, while one of 2 s holds them for about 2 s.
Routine AddEnergyView::settle() {
    co_await realSeconds(kRepeatGuard);
    while (SaveLeagueThread::instance()) co_await nextFrame();
    _settling = false;
}

void AddEnergyView::onFree() {
    // The closing test comes first, so a tap on a leaving popup cannot use up the free refill.
    // This row does not look at _settling.
    if (_closing || !EnergyRefill::takeFree()) return;
    refilled();
    UiSound::click();
}

// Only Paid and Short have a visible effect; any other result leaves the popup as it was.
void AddEnergyView::onAddOne() {
    if (_closing || _settling) return;
    switch (EnergyRefill::buyOnePoint()) {
        case PayResult::Paid:
            paid();
            UiSound::click();
            break;
        case PayResult::Short:
            offerShop("noCoinAlert", false);
            break;
        default:
            break;
    }
}

void AddEnergyView::onFillUp() {
    if (_closing || _settling) return;
    UiSound::click();
    switch (EnergyRefill::fillUp()) {
        case PayResult::Paid:
            paid();
            break;
        case PayResult::Short:
            offerShop("noGemAlert", true);
            break;
        default:
            break;
    }
}

// The alert can outlive the popup, so the callback keeps a handle and destroys the popup only if
// it still exists. That path skips the zoom. The second callback is empty and leaves the popup
// open.
void AddEnergyView::offerShop(const char* alertKey, bool gemsFirst) {
    Handle<AddEnergyView> self(this);
    Alert::create(
        LM::getText(alertKey),
        [self, gemsFirst] {
            ShowBuyCoinViewCommand().excute(false, gemsFirst);
            if (self) self->engine().destroy(&self->gameObject());
        },
        [] {}, true);
}

void AddEnergyView::onAdvert() {
    if (_closing) return;
    UiSound::click();
    // Asked once and kept, so the alert and the decision to start the video cannot disagree.
    bool ready = videoReady();
    if (!ready) Alert::create(LM::getText("noAdsForNow"), {}, {}, false);
    // Switched off before the video starts, so a second tap cannot request another one.
    if (auto* button = UiPath::get<UiButton>(gameObject(), std::string(kContent) + "ad/Button"))
        button->setInteractable(false);
    if (!ready) return;
    Handle<AddEnergyView> self(this);
    ShowAwardADCommand::excute(
        [self] {
            if (self && !self->_destroyed) self->advertWatched();
        },
        0.0f);
}

void AddEnergyView::advertWatched() {
    EnergyRefill::advertReward();
    refilled();
    // Does nothing if a redraw has already closed the popup because the reward filled the bar.
    close();
}

void AddEnergyView::onClose() {
    if (_closing) return;
    UiSound::click();
    close();
}

void AddEnergyView::close() {
    if (_closing) return;
    // Set before the exit begins, so taps and redraws that arrive during the zoom are ignored.
    _closing = true;
    if (auto* zoom = gameObject().getComponentInChildren<UIZoomEffect>()) {
        zoom->hide(true);
    } else {
        engine().destroy(&gameObject());
    }
}

}  // namespace brv
