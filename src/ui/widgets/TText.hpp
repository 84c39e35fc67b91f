#pragma once
// A label that shows a text of the language table by key: it fills its object's text label (or
// 3D text label) when created. It keeps that text when the language is switched later; screens
// built after the switch show the new language. Templates name the key in a "textKey" property.

#include <string>

#include "engine/core/Component.hpp"

namespace brv {

class GameObject;

class TText : public Component {
public:
    TText() = default;
    explicit TText(std::string textKey) : key(std::move(textKey)) {}

    // Adds a TText to every object below root (root included) whose element declares a
    // non-empty "textKey"; call it once after building a template. Returns how many.
    static int bindAll(GameObject& root);

    // Shows the key's text in the current language; nothing for an empty key.
    void refresh();
    // Applies lineSpace to a plain text label.
    void setFont();

    std::string key;
    float lineSpace = 1.35f;          // line height as a multiple of the font's
    std::string arial = "Arial.ttf";  // kept for templates that name it; the theme sets fonts

protected:
    void awake() override;
};

}  // namespace brv
