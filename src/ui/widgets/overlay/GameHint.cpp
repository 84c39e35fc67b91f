/*
 * Builds a toast from its template, fills in text and colour in start, and lets the end of the
 * panel's move destroy the whole object.
 */
#include "ui/widgets/overlay/GameHint.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiText.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/UiTweens.hpp"

namespace brv {

namespace {
constexpr double kTopZ = 900.0;  // over screens and dialogs
}

GameHint* GameHint::create(const std::string& str, glm::vec4 color) {
    GameObject* root = UiElement::instantiate(kTemplate);
    if (!root) return nullptr;
    root->getComponent<UiElement>()->setZ(kTopZ);
    auto* hint = root->addComponent<GameHint>();
    // The fields are filled in after addComponent, so they are read in start and not in awake.
    hint->desc = str;
    hint->color = color;
    return hint;
}

void GameHint::start() {
    if (auto* text = gameObject().getComponentInChildren<UiText>()) {
        text->setText(desc);
        text->setColor(color);
    }
    auto* panel = UiPath::get<UiElement>(gameObject(), "Panel");
    // Without a panel there is no move whose end would remove the toast, so it goes at once.
    if (!panel) {
        engine().destroy(&gameObject());
        return;
    }
    glm::vec2 to = panel->offset() + glm::vec2(0.0f, kRise);
    UiTweens::move(*this, *panel, to, kRiseTime).delay(kRiseDelay).unscaled().onComplete([this] {
        engine().destroy(&gameObject());
    });
}

}  // namespace brv
