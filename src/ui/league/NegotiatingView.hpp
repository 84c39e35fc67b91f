#pragma once
// The negotiation dialog "ui/league/NegotiatingView", opened over the card of a season-end
// offer: two sliders ask the club for a salary raise (up to a quarter of the salary, rounded
// up) and a fee raise (up to half the fee, rounded down). The club answers at once, but the
// dialog lets a loading bar fill before it reveals the answer: accepted, a counter-offer, or
// talks closed. One ask per opening; afterwards only closing remains, and closing runs the
// caller's action once (the card redraws with the offer's new terms).

#include <functional>
#include <string>

#include "data/career/PendingContractVO.hpp"
#include "engine/core/Component.hpp"

namespace brv {

class UiButton;
class UiSlider;
class UiText;

class NegotiatingView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/NegotiatingView";
    static constexpr float kSalaryShare = 0.25f;  // of the salary, the most one may ask
    static constexpr float kFeeShare = 0.5f;      // of the fee
    static constexpr float kBarTime = 2.5f;       // s for the loading bar to fill
    static constexpr float kRevealAfter = 2.55f;  // s from the ask to the answer

    // Backgrounds of the answer, by result 1, 2 and 3.
    std::string acceptedColor = "contract/accepted";
    std::string newContractColor = "contract/counter";
    std::string closedColor = "contract/closed";
    PendingContractVO pvo;
    // The answer of the ask: 0 nothing changed, 1 accepted, 2 counter-offer, 3 closed.
    int res = 0;
    std::function<void()> onCloseHandle;

    // Null while a dialog is open already.
    static NegotiatingView* create(const PendingContractVO& pvo,
                                   std::function<void()> onCloseHandle);

    // The sliders' ranges for an offer's salary and fee.
    static int salaryMaxOf(int salary);
    static int feeMaxOf(int transterFee);
    // The raises the sliders ask for now, whole numbers.
    int askedSalary() const;
    int askedFee() const;

    void onSliderChange();
    void confirmNegotiate();
    void onClose();
    // The ask has been sent; the answer shows once revealed() is true.
    bool asked() const { return _asked; }
    bool revealed() const { return _revealed; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void updateFeeTxt(int exTranserFee, int exSalary);
    void reveal();
    void setShown(std::string_view path, bool on);
    static void setRange(UiSlider* slider, int max);

    UiSlider* _salarySlider = nullptr;
    UiSlider* _transerFeeSlider = nullptr;
    UiText* _transferFeeTxt = nullptr;
    UiText* _salaryTxt = nullptr;
    UiButton* _negoBtn = nullptr;
    int _shownFee = 0;  // the raises the lines show
    int _shownSalary = 0;
    bool _asked = false;
    bool _revealed = false;
    bool _closing = false;
};

}  // namespace brv
