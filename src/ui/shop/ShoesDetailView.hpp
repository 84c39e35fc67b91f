#pragma once
// The popup "ui/league/ShoesDetailView" of a pair of shoes: picture, name, what the effect
// does, how long it lasts, the in-use mark, and the row's purchase while the pair is not owned.

#include "data/tables/items/ShoesVO.hpp"
#include "ui/shop/ItemDetailPopup.hpp"

namespace brv {

class ShoesDetailView : public ItemDetailPopup {
public:
    static constexpr const char* kTemplate = "ui/league/ShoesDetailView";

    static ShoesDetailView* create(const ShoesVO& vo, Action buyByCoins, Action buyByGems);

    ShoesVO item;

protected:
    void start() override;
    const ItemVO* shownItem() const override { return &item; }
};

}  // namespace brv
