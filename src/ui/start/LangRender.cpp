/*
 * Draws a language row from the int it holds and passes a tap upwards as a message, so the row
 * needs no pointer to its screen.
 */
#include "ui/start/LangRender.hpp"

#include "base/log/Log.hpp"
#include "data/text/LM.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"

namespace brv {

int LangRender::langId() const {
    const int* id = dataAs<int>();
    // Without data the id is -1, which the range test in refreshView keeps away from iconArr.
    return id ? *id : -1;
}

void LangRender::refreshView() {
    ARender::refreshView();
    int id = langId();
    if (auto* label = gameObject().getComponentInChildren<UiText>(true))
        label->setText(LM::getText("lang" + std::to_string(id)));
    if (id >= 0 && id < static_cast<int>(iconArr.size())) {
        if (GameObject* icon = gameObject().find("icon"))
            if (auto* image = icon->getComponent<UiImage>()) image->setSource(iconArr[id]);
    }
    // Compared on each refresh, so the mark follows a language switch once the rows are redrawn.
    if (GameObject* mark = gameObject().find("selectedImg"))
        mark->setActive(id == LM::CURRENT_LANG());
}

void LangRender::onClickRender() {
    ARender::onClickRender();
    if (!gameObject().sendMessageUpwards("onChooseLang", langId()))
        log::error("No screen takes the choice of language {}", langId());
}

}  // namespace brv
