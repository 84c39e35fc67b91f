/*
 * Fills a card with two texts and takes its picture from the window. create() needs awake() to
 * have run by the time addComponent returns, because it writes through the label pointers found
 * there. capture() can then be called once the card has been drawn.
 */
#include "ui/share/TextScreenShotFrame.hpp"

#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiBackend.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv {

TextScreenShotFrame* TextScreenShotFrame::create(const std::string& captionString,
                                                 const std::string& textString) {
    log::info("{}", captionString);
    log::info("{}", textString);
    GameObject* root = ScreenTemplate::instantiate(kTemplate);
    if (!root) return nullptr;
    auto* frame = root->addComponent<TextScreenShotFrame>();
    frame->_captionString = captionString;
    frame->_textString = textString;
    // A label missing from the template is skipped, while its string is still kept in the frame.
    if (frame->_caption) frame->_caption->setText(captionString);
    if (frame->_text) frame->_text->setText(textString);
    return frame;
}

void TextScreenShotFrame::awake() {
    _caption = UiPath::get<UiText>(gameObject(), "Panel/UICameraForBg/caption");
    _text = UiPath::get<UiText>(gameObject(), "Panel/UICameraForBg/text");
}

std::optional<RgbImage> TextScreenShotFrame::capture() const {
    auto* area = UiPath::get<UiElement>(gameObject(), "Panel/UICameraForBg");
    if (!area) return std::nullopt;
    // The rectangle is read at each call, so the picture follows the card's present place and
    // size.
    return engine().ui().capture(area->item().windowRect());
}

}  // namespace brv
