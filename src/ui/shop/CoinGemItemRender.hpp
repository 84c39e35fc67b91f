#pragma once
// A row of the coins and gems tab "ui/league/CoinGemItemRender": a coin pack with its gem price
// and buy button, or a gem pack, which only the store sells (no price, no button here). Its data
// is the pack's table record (const MoneyItemVO*).

#include "ui/widgets/list/ARender.hpp"

namespace brv {

class MoneyItemVO;
class CoinItemVO;

class CoinGemItemRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/league/CoinGemItemRender";

    const MoneyItemVO* item() const;
    // The coin pack of the row, or null for a gem pack.
    const CoinItemVO* coinPack() const;

    void refreshView() override;
    void onClickBuy();

protected:
    void awake() override;
    void start() override;
};

}  // namespace brv
