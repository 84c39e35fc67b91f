#pragma once
// A row of the shoes and boosts tabs "ui/league/ItemRender": picture, name, how long the item
// lasts or has left, and either its buy button (coin or gem price) or, once owned, the button
// that puts it in use or takes it off. A tap on the row opens its detail popup. Its data is
// the item's table record (const ItemVO*).

#include <memory>
#include <string>

#include "economy/money/PurchaseUtil.hpp"
#include "ui/widgets/list/ARender.hpp"

namespace brv {

class ItemVO;
struct BoughtItemVO;

class ItemRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/league/ItemRender";
    static constexpr float kCountdownStep = 1.0f;  // s
    static constexpr float kTakeOffVolume = 0.5f;

    const ItemVO* item() const;

    void refreshView() override;
    void refreshStatus();
    void refreshPrice();
    void onClickBuy();
    void buyByCoins() { buy(Currency::Coins); }
    void buyByGems() { buy(Currency::Gems); }
    void onToggleUsing();
    void onClickRender() override;

protected:
    void awake() override;
    void start() override;

private:
    void buy(Currency currency);
    // The owned record's life left, by the item's limit (a running countdown for time).
    void showLeft(const std::shared_ptr<BoughtItemVO>& record);
    void stopCountdown();
    void setStatus(const std::string& text);

    int _countdown = 0;
};

}  // namespace brv
