/*
 * Shows the contents of the store pack as a list of texts and marks the offer as seen. awake
 * claims the single instance slot, start writes the rows, and onDestroy returns the top bar that
 * the shop hid before opening the offer.
 */
#include "ui/shop/PackView.hpp"

#include "data/save/Cookie.hpp"
#include "data/tables/items/NameAndDesc.hpp"
#include "data/text/LM.hpp"
#include "economy/shop/HandlePackPurchaseCommand.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/TopMainView.hpp"
#include "ui/shop/ItemLifeText.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {
namespace {

using Pack = HandlePackPurchaseCommand;
constexpr const char* kGap = "   ";

std::string rounds(const std::string& name, int count) {
    return name + kGap + ItemLifeText::addedRounds(count);
}

std::string shoesName(const char* buff) { return NameAndDesc::ofText(buff).name; }

}  // namespace

// The position in this list is the row number on the screen, and start reads kRows entries
// unchecked, so the list, kRows and the template's rows must change together. Amounts come from
// the purchase command's constants, which keeps the offer in step with them.
std::vector<std::string> PackView::contentTexts() {
    return {
        LM::getText("gems") + " + " + std::to_string(Pack::kGems),
        LM::getText("coin") + " + " + std::to_string(Pack::kCoins),
        rounds(LM::getText("trainer202"), Pack::kBoost.rounds),
        rounds(shoesName("buff_superPower"), Pack::kShoes[0].rounds),
        rounds(shoesName("buff_defenceBoost"), Pack::kShoes[1].rounds),
        rounds(shoesName("buff_attackBoost"), Pack::kShoes[2].rounds),
        LM::getText("removeAds"),
        LM::getText("energyRevFastTitle"),
    };
}

PackView* PackView::create() {
    if (instance()) return nullptr;
    return ScreenTemplate::open<PackView>(kTemplate, PanelEntrance::Zoom);
}

void PackView::awake() {
    _duplicate = !instance_.claimOrDestroy(*this);
    if (_duplicate) return;
    bindButton(*this, "Panel/closeBtn", [this] { close(); });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { close(); };
}

void PackView::start() {
    if (_duplicate) return;
    // ShopHint reads this flag and hides its badge once it is set; the test avoids setting it
    // again at each opening.
    if (!Cookie::seeWCPack()) Cookie::setSeeWCPack(true);
    std::vector<std::string> texts = contentTexts();
    for (int i = 0; i < kRows; ++i)
        UiPath::setText(gameObject(), "Panel/content/row" + std::to_string(i) + "/Text", texts[i]);
}

void PackView::onDestroy() {
    // A duplicate must stop here, or its end would bring the top bar back over the offer that is
    // still open.
    if (_duplicate) return;
    instance_.clearIf(this);
    if (TopMainView* bar = TopMainView::instance()) bar->Show();
}

// The close button and the back key both come here and share _closing, so the closing effect is
// started once.
void PackView::close() { UIZoomEffect::closeOnce(gameObject(), _closing); }

}  // namespace brv
