#pragma once
// The popup "ui/league/BoostDetailView" of a boost: picture, name, rounds it lasts, one line per
// effect it has (salary, goal award, assist award, experience, energy) and the row's purchase
// while the boost is not owned.

#include "data/tables/items/BoostVO.hpp"
#include "ui/shop/ItemDetailPopup.hpp"

namespace brv {

class BoostDetailView : public ItemDetailPopup {
public:
    static constexpr const char* kTemplate = "ui/league/BoostDetailView";
    static constexpr const char* kLines = "Panel/lines";

    static BoostDetailView* create(const BoostVO& vo, Action buyByCoins, Action buyByGems);

    BoostVO item;

protected:
    void start() override;
    const ItemVO* shownItem() const override { return &item; }

private:
    void showLine(const char* name, const char* key, const std::string& value, bool on);
};

}  // namespace brv
