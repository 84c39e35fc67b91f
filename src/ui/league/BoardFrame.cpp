/*
 * Takes a board down while its screen stays: the input goes off first, then the slides start, and
 * the delayed destroy of the board's root leaves them kDuration to play.
 */
#include "ui/league/BoardFrame.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiScrollView.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/FBSocreRenderEffect.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"

namespace brv {

void BoardFrame::leave(Component& board, std::string_view title, std::string_view scroll) {
    GameObject& root = board.gameObject();
    UiCanvas::setInput(UiCanvas::of(root), false);
    // A missing header, effect or scroll view skips just its own step, so the destroy below is
    // reached in either case.
    if (!title.empty())
        if (GameObject* header = UiPath::find(root, title))
            if (auto* slide = header->getComponent<UISlideEffect>())
                slide->hide(SlideDirection::leftToRight, false);
    hideRows(board);
    if (!scroll.empty())
        if (auto* view = UiPath::get<UiScrollView>(root, scroll))
            view->setNormalizedPosition({0.0f, 0.0f});
    board.engine().destroy(&root, kDuration);
}

void BoardFrame::hideRows(Component& board) {
    for (auto* row : board.gameObject().getComponentsInChildren<FBSocreRenderEffect>()) row->hide();
}

}  // namespace brv
