#pragma once
// A row of the other-items tab "ui/league/OtherItemRender": no adverts, unlimited energy for a
// day, fast energy refill and goal celebrations. Shows the buy button until the item is owned,
// then the owned badge (with the unlimited day's time left); a celebration once owned is chosen
// or put aside with its equip button. A tap on the row describes the item. Its data is the
// item's table record (const OtherItemVO*).

#include "economy/money/PurchaseUtil.hpp"
#include "ui/widgets/list/ARender.hpp"

namespace brv {

class OtherItemVO;

class OtherItemRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/league/OtherItemRender";
    static constexpr float kCountdownStep = 1.0f;         // s
    static constexpr double kUnlimitedSeconds = 86400.0;  // device-clock length of the day
    static constexpr float kPutAsideVolume = 0.5f;

    const OtherItemVO* item() const;

    void refreshView() override;
    void refreshStatus();
    void refreshPrice();
    void onClickBuy();
    void onToggleUsing();
    void onClickRender() override;

    // What the owned badge of the unlimited-energy item says now: its time left, or "bought"
    // once the day is over; empty without a career.
    static std::string unlimitedLeft();

protected:
    void awake() override;
    void start() override;

private:
    void showOwned(bool owned);
    void showCelebration();
    void startUnlimitedCountdown();

    int _countdown = 0;
};

}  // namespace brv
