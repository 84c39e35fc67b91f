/*
 * Shows at most one price on a buy button, with coins taking precedence over gems.
 */
#include "ui/shop/PriceTag.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv {
namespace {

void showPart(const GameObject& button, const char* part, int price) {
    GameObject* holder = UiPath::find(button, part);
    if (!holder) return;
    holder->setActive(price > 0);
    if (price <= 0) return;
    if (auto* text = UiPath::get<UiText>(*holder, "price/Text"))
        text->setText(std::to_string(price));
}

}  // namespace

void PriceTag::show(const GameObject& button, int coins, int gems) {
    showPart(button, "coins", coins);
    // With 500 coins and 20 gems, the gem part receives 0 and hides; with 0 and 20, it shows 20.
    showPart(button, "gems", coins > 0 ? 0 : gems);
}

}  // namespace brv
