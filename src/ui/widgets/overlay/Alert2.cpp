/*
 * Opens its own template through Alert's shared open, so handlers, closing, back key and the list
 * of open dialogs work as they do there. Button texts are set in a separate call after creation; a
 * missing button or label is skipped.
 */
#include "ui/widgets/overlay/Alert2.hpp"

#include "engine/ui/UiText.hpp"

namespace brv {

namespace {

// The label inside a button (its first text element).
void setButtonLabel(GameObject* button, const std::string& text) {
    if (!button) return;
    if (auto* label = button->getComponentInChildren<UiText>(true)) label->setText(text);
}

}  // namespace

Alert2* Alert2::create(const std::string& desc, Handler okHandler, Handler cancelHandler,
                       bool haveCancelBtn) {
    return open<Alert2>(kTemplate, "Panel/Panel/Text", desc, std::move(okHandler),
                        std::move(cancelHandler), haveCancelBtn);
}

void Alert2::setBtnStr(const std::string& okStr, const std::string& cancelStr) {
    setButtonLabel(gameObject().find("Panel/btns/okBtn"), okStr);
    setButtonLabel(gameObject().find("Panel/btns/cancelBtn"), cancelStr);
}

}  // namespace brv
