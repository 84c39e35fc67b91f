#include "ui/shop/PackView.hpp"

#include "data/save/Cookie.hpp"
#include "data/tables/items/NameAndDesc.hpp"
#include "data/text/LM.hpp"
#include "economy/shop/HandlePackPurchaseCommand.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/TopMainView.hpp"
#include "ui/shop/ItemLifeText.hpp"
#include "ui/widgets/TText.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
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
    GameObject* root = UiElement::instantiate(kTemplate);
    if (!root) return nullptr;
    TText::bindAll(*root);
    if (GameObject* panel = UiPath::find(*root, "Panel")) panel->addComponent<UIZoomEffect>();
    return root->addComponent<PackView>();
}

void PackView::awake() {
    if (instance()) {
        _duplicate = true;
        engine().destroy(&gameObject());
        return;
    }
    instance_ = this;
    if (auto* close = UiPath::get<UiButton>(gameObject(), "Panel/closeBtn"))
        close->onClick.connect(this, [this] { this->close(); });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { close(); };
}

void PackView::start() {
    if (_duplicate) return;
    if (!Cookie::seeWCPack()) Cookie::setSeeWCPack(true);
    std::vector<std::string> texts = contentTexts();
    for (int i = 0; i < kRows; ++i)
        UiPath::setText(gameObject(), "Panel/content/row" + std::to_string(i) + "/Text", texts[i]);
}

void PackView::onDestroy() {
    if (_duplicate) return;
    if (instance_.get() == this) instance_.reset();
    if (TopMainView* bar = TopMainView::instance()) bar->Show();
}

void PackView::close() {
    if (_closing) return;
    _closing = true;
    UiSound::click();
    UIZoomEffect::leave(gameObject());
}

}  // namespace brv
