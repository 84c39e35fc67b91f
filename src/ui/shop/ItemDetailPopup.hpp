#pragma once
// What the two item popups share: the item's buy button, which runs the row's own purchase
// (coins when the item has a coin price, else gems) and closes the popup, shown only while the
// item is not owned; otherwise the close button alone. The corner's cross always leaves. A zoom
// brings it in and takes it out. One popup at a time: a second tap on a row before the first
// popup covers the list opens nothing more.

#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class ItemVO;

class ItemDetailPopup : public Component {
public:
    using Action = std::function<void()>;
    static constexpr const char* kBuyPath = "Panel/btns/buyBtn";
    static constexpr const char* kClosePath = "Panel/btns/closeBtn";
    static constexpr const char* kCornerClosePath = "Panel/xBtn";  // always there

    // The open popup of either kind, or null.
    static ItemDetailPopup* instance();

    Action buyByCoins;
    Action buyByGems;

    void onClickBuy();
    void onClose();
    bool closing() const { return _closing; }

protected:
    // Builds the popup from its template with this component on it; null when it is missing or
    // another popup is open.
    template <class Popup>
    static Popup* open(const char* templatePath, Action byCoins, Action byGems) {
        GameObject* root = openTemplate(templatePath);
        if (!root) return nullptr;
        auto* popup = root->addComponent<Popup>();
        ItemDetailPopup& made = *popup;
        made.buyByCoins = std::move(byCoins);
        made.buyByGems = std::move(byGems);
        return popup;
    }
    static GameObject* openTemplate(const char* templatePath);

    void awake() override;
    void onDestroy() override;
    // The buttons and price for the item: buy while it is not owned (or has run out).
    void showButtons(const ItemVO& item);
    virtual const ItemVO* shownItem() const = 0;

private:
    void close();
    bool _closing = false;
};

}  // namespace brv
