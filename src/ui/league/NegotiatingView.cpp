/*
 * Lets the player ask once for a higher salary and transfer fee, then shows the club's answer
 * after a short wait. awake wires the controls, start sets the slider ranges from the contract in
 * pvo, and slider moves update the texts and the ask button. confirmNegotiate settles the answer
 * in res at once; the loading bar and revealLater only delay its showing by reveal. _asked locks
 * the request, _revealed frees the back key again, and _closing guards the close. onCloseHandle
 * runs when the dialog is destroyed, even if nothing was asked.
 */
#include "ui/league/NegotiatingView.hpp"

#include "base/math/Rounding.hpp"
#include "career/contract/NegotiateUtil.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/ContractLines.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {
namespace {

constexpr const char* kNegoBtn = "Panel/btns/negoBtn";
constexpr const char* kLoading = "Panel/nego/loading";
constexpr const char* kResult = "Panel/nego/result";

// The slider's value as a whole raise: a fraction is dropped.
int raiseOf(const UiSlider* slider) { return slider ? truncToInt(slider->value()) : 0; }

// A free coroutine with its own copies of handle and callback. The callback holds a bare pointer
// to the view, so it may run only after the handle proves the view still exists.
Routine revealLater(Handle<NegotiatingView> view, std::function<void()> reveal) {
    co_await seconds(NegotiatingView::kRevealAfter);
    if (view) reveal();
}

}  // namespace

NegotiatingView* NegotiatingView::create(const PendingContractVO& pvo,
                                         std::function<void()> onCloseHandle) {
    // One ask per opening: a second tap on the card's button opens no second dialog.
    if (!Engine::current().findObjectsOfType<NegotiatingView>().empty()) return nullptr;
    GameObject* root = ScreenTemplate::instantiate(kTemplate, PanelEntrance::Zoom);
    if (!root) return nullptr;
    auto* view = root->addComponent<NegotiatingView>();
    view->pvo = pvo;
    view->onCloseHandle = std::move(onCloseHandle);
    return view;
}

// Rounds up while feeMaxOf drops the fraction: a share worth 0.4 allows a salary raise of 1 but a
// fee raise of 0, which disables that slider.
int NegotiatingView::salaryMaxOf(int salary) {
    return ceilToInt(kSalaryShare * static_cast<float>(salary));
}

int NegotiatingView::feeMaxOf(int transterFee) {
    return truncToInt(kFeeShare * static_cast<float>(transterFee));
}

int NegotiatingView::askedSalary() const { return raiseOf(_salarySlider); }

int NegotiatingView::askedFee() const { return raiseOf(_transerFeeSlider); }

void NegotiatingView::awake() {
    const GameObject& root = gameObject();
    _salarySlider = UiPath::get<UiSlider>(root, "Panel/fee/salarySlider");
    _transerFeeSlider = UiPath::get<UiSlider>(root, "Panel/fee/transerFeeSlider");
    _salaryTxt = UiPath::get<UiText>(root, "Panel/fee/salaryTxt");
    _transferFeeTxt = UiPath::get<UiText>(root, "Panel/fee/transferFeeTxt");
    _negoBtn = bindButton(*this, kNegoBtn, [this] { confirmNegotiate(); });
    for (UiSlider* slider : {_salarySlider, _transerFeeSlider})
        if (slider) slider->onValueChanged.connect(this, [this](float) { onSliderChange(); });
    for (const char* path : {"Panel/closeBtn", "Panel/btns/closeBtn"})
        bindButton(*this, path, [this] { onClose(); });
    // The key closes the dialog, not the card below it; it waits while the answer comes.
    auto* back = gameObject().addComponent<BackWhenClickESC>();
    back->disableWhenESC = false;
    // Works before the ask and after the answer; between the two, a press does nothing.
    back->callBack = [this] {
        if (!_asked || _revealed) onClose();
    };
}

void NegotiatingView::start() {
    // Read here and not in awake because create fills pvo only after adding the component. Without
    // a contract both ranges are 0, so nothing can be asked.
    const ContractVO* c = pvo.contract.get();
    setRange(_salarySlider, c ? salaryMaxOf(c->salary) : 0);
    setRange(_transerFeeSlider, c ? feeMaxOf(c->transterFee) : 0);
    if (_negoBtn) _negoBtn->setInteractable(false);
    setShown(kLoading, false);
    setShown(kResult, false);
    setShown("Panel/btns/closeBtn", false);
    updateFeeTxt(0, 0);
}

void NegotiatingView::onDestroy() {
    // Moved out and cleared before the call, so the handler can't run a second time through this
    // field.
    auto handler = std::move(onCloseHandle);
    onCloseHandle = nullptr;
    if (handler) handler();
}

void NegotiatingView::setRange(UiSlider* slider, int max) {
    if (!slider) return;
    // Returned to 0 before the maximum changes, so the old value never lies above the new range.
    slider->setValue(0.0f);
    slider->setMaxValue(static_cast<float>(max));
    // A range of 0 leaves nothing to ask on that line.
    slider->element().setInteractable(max > 0);
}

void NegotiatingView::setShown(std::string_view path, bool on) {
    if (GameObject* object = UiPath::find(gameObject(), path)) object->setActive(on);
}

void NegotiatingView::updateFeeTxt(int exTranserFee, int exSalary) {
    const ContractVO* c = pvo.contract.get();
    if (!c) return;
    if (_transferFeeTxt)
        _transferFeeTxt->setText(
            ContractLines::fee("transferFee", c->transterFee, exTranserFee, pvo.orgTransferFee));
    if (_salaryTxt)
        _salaryTxt->setText(ContractLines::fee("salary", c->salary, exSalary, pvo.orgSalary));
}

void NegotiatingView::onSliderChange() {
    const int fee = askedFee();
    // Whole raises are compared below, so a move from 3.2 to 3.8 changes nothing and makes no
    // sound, while reaching 4.0 updates the text.
    const int salary = askedSalary();
    // Setting the ranges moves nothing the player asked.
    if (_asked || (fee == _shownFee && salary == _shownSalary)) return;
    _shownFee = fee;
    _shownSalary = salary;
    // Goes off again when both sliders are back at 0, matching the check in confirmNegotiate.
    if (_negoBtn) _negoBtn->setInteractable(fee != 0 || salary != 0);
    updateFeeTxt(fee, salary);
    UiSound::play("btnLight");
}

void NegotiatingView::confirmNegotiate() {
    if (_asked || _closing || (askedSalary() == 0 && askedFee() == 0)) return;
    UiSound::click();
    // Set before the negotiation, so a second tap can't ask again and later slider events are
    // ignored.
    _asked = true;
    res = NegotiateUtil::negotiate(pvo.team, askedSalary(), askedFee());
    if (auto* fee = UiPath::get<UiElement>(gameObject(), "Panel/fee")) fee->setInteractable(false);
    setShown(kLoading, true);
    if (_negoBtn) _negoBtn->setInteractable(false);
    // With this button hidden and the back key waiting, the dialog offers no way to close until
    // reveal shows the lower close button.
    setShown("Panel/closeBtn", false);
    if (auto* bar = UiPath::get<UiElement>(gameObject(), std::string(kLoading) + "/bar")) {
        // Only its width grows.
        bar->setScale(glm::vec2{0.0f, 1.0f});
        // The bar may be destroyed before the tween ends, so each step checks the handle first.
        Handle<UiElement> held(bar);
        tweenFromTo<float>(this, 0.0f, 1.0f, kBarTime, [held](float x) {
            if (held) held->setScale(glm::vec2{x, 1.0f});
        });
    }
    startRoutine(revealLater(Handle<NegotiatingView>(this), [this] { reveal(); }));
}

void NegotiatingView::reveal() {
    struct Answer {
        const std::string* sprite;
        const char* sound;
    };
    const Answer answers[] = {{nullptr, nullptr},
                              {&acceptedColor, "right"},
                              {&newContractColor, "right"},
                              {&closedColor, "error"}};
    // Results 1 to 3 pick their own picture and sound: 2 gives newContractColor with "right". Any
    // other value takes entry 0, with an empty picture and no sound, though the text key below
    // still uses res as it is.
    const Answer& answer = answers[res >= 1 && res <= 3 ? res : 0];
    _revealed = true;
    setShown(kLoading, false);
    setShown(kResult, true);
    if (auto* image = UiPath::get<UiImage>(gameObject(), kResult))
        image->setSource(answer.sprite ? *answer.sprite : std::string());
    if (answer.sound) UiSound::play(answer.sound);
    if (auto* text = UiPath::get<UiText>(gameObject(), std::string(kResult) + "/Text"))
        text->setText(LM::getText("nego_res_" + std::to_string(res)));
    setShown("Panel/btns/closeBtn", true);
    setShown(kNegoBtn, false);
}

// The button, the upper close button and the back key all end here, and _closing is shared with
// confirmNegotiate, which refuses to ask once it is set.
void NegotiatingView::onClose() { UIZoomEffect::closeOnce(gameObject(), _closing); }

}  // namespace brv
