/*
 * Builds message dialogs from templates and sees each through to its end. The create call
 * instantiates the template, adds the component and lets setUp fill in the text, handlers and
 * buttons. Live dialogs share one list, whose newest entry alone answers the back key. Buttons and
 * back key all end in close, which destroys the dialog and runs the chosen handler.
 */
#include "ui/widgets/overlay/Alert.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UiTweens.hpp"
#include "ui/widgets/overlay/BlockCanvas.hpp"

namespace brv {

namespace {

// Open dialogs, oldest first. A dialog leaves the list when it is destroyed (at the end of the
// frame it closed in), so one back key press reaches only one dialog.
std::vector<Handle<Alert>>& openDialogs() {
    static std::vector<Handle<Alert>> list;
    return list;
}
const bool g_reset = GlobalState::add("Alert", [] { openDialogs().clear(); });

}  // namespace

Alert* Alert::create(const std::string& desc, Handler okHandler, Handler cancelHandler,
                     bool haveCancelBtn) {
    return open<Alert>(kTemplate, "Panel/Text", desc, std::move(okHandler),
                       std::move(cancelHandler), haveCancelBtn);
}

std::string Alert::literal(std::string_view typed) {
    std::string out;
    out.reserve(typed.size());
    // Each typed character is looked at once, so the & of an inserted entity is not escaped again:
    // "a<b" becomes "a&lt;b".
    for (char c : typed) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

Alert* Alert::instance() {
    auto& list = openDialogs();
    // Dropping dead handles first ensures that the last entry is a live dialog. One that is
    // closing still counts until it is destroyed.
    std::erase_if(list, [](const Handle<Alert>& h) { return !h; });
    return list.empty() ? nullptr : list.back().get();
}

GameObject* Alert::openTemplate(std::string_view templatePath) {
    return ScreenTemplate::instantiate(templatePath);  // with the template's own button labels
}

void Alert::setLabel(const GameObject& root, std::string_view path, const std::string& text) {
    if (auto* label = UiPath::get<UiText>(root, path)) label->setText(text);
}

void Alert::setUp(std::string_view textPath, const std::string& desc, Handler ok, Handler cancel,
                  bool haveCancelBtn) {
    okHandler = std::move(ok);
    cancelHandler = std::move(cancel);
    setLabel(gameObject(), textPath, desc);
    // Hiding the button does not disable cancelling: the back key still runs cancelHandler.
    if (GameObject* cancelBtn = UiPath::find(gameObject(), "Panel/btns/cancelBtn"))
        cancelBtn->setActive(haveCancelBtn);
    bindButton(*this, "Panel/btns/okBtn", [this] { onOk(); });
    bindButton(*this, "Panel/btns/cancelBtn", [this] { onCancel(); });
}

void Alert::awake() {
    openDialogs().emplace_back(this);
    if (GameObject* panel = gameObject().find("Panel"))
        _fadeGroup = panel->getComponent<UiElement>();
}

void Alert::start() {
    if (engine().clock().timeScale != 1.0f || !_fadeGroup) return;  // shown at once
    // The tweens are given only their end values, so alpha and scale must be put at their starting
    // values first.
    _fadeGroup->setAlpha(0.0f);
    UiTweens::fade(*this, *_fadeGroup, 1.0f, kFadeTime).unscaled();
    _fadeGroup->setScale(kSmallScale);
    UiTweens::scale(*this, *_fadeGroup, 1.0f, kZoomTime).ease(Ease::OutBack).unscaled();
}

void Alert::update() {
    // The press is not consumed here. BackWhenClickESC holds back because instance() still finds
    // this dialog, even after it has closed in this frame.
    if (!engine().input().backPressed() || instance() != this || BlockCanvas::holdsBackKey())
        return;
    onCancel();
    UiSound::click();
}

void Alert::onOk() { close(okHandler); }

void Alert::onCancel() { close(cancelHandler); }

// A second tap before the dialog is gone (the same frame, or OK after cancel) does nothing.
void Alert::close(const Handler& handler) {
    if (_closing) return;
    // Set before the handler runs, so a handler that calls onOk or onCancel again has no effect.
    // The object lives until the end of the frame, which keeps the handler valid while it runs.
    _closing = true;
    engine().destroy(&gameObject());
    if (handler) handler();
}

void Alert::onDestroy() {
    // Releases whatever the handlers captured.
    okHandler = nullptr;
    cancelHandler = nullptr;
    auto& list = openDialogs();
    std::erase_if(list, [this](const Handle<Alert>& h) { return !h || h.get() == this; });
}

}  // namespace brv
