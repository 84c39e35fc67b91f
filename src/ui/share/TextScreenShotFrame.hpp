#pragma once
// A card with a caption and a text, drawn to be shared as a picture ("ui/TextScreenShotFrame"):
// the season or cup end puts its result on it, lets it be drawn for a frame, takes the picture
// of the card's area "Panel/UICameraForBg" and removes it.

#include <optional>
#include <string>

#include "base/image/RgbImage.hpp"
#include "engine/core/Component.hpp"

namespace brv {

class UiText;

class TextScreenShotFrame : public Component {
public:
    static constexpr const char* kTemplate = "ui/TextScreenShotFrame";

    static TextScreenShotFrame* create(const std::string& captionString,
                                       const std::string& textString);

    UiText* _caption = nullptr;
    UiText* _text = nullptr;
    std::string _captionString;
    std::string _textString;

    // The card as drawn now, at the window's pixel size; empty without a window.
    std::optional<RgbImage> capture() const;

protected:
    void awake() override;
};

}  // namespace brv
