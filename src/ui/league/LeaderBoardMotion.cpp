/*
 * Moves a board's rows and header by timed steps, with input off meanwhile. close ends in the
 * board's delayed destruction, while swap is a routine that waits between its steps and ends with
 * input back on.
 */
#include "ui/league/LeaderBoardMotion.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiScrollView.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/FBSocreRenderEffect.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/list/SimpleVList.hpp"

namespace brv {

void LeaderBoardMotion::close(Component& board, std::string_view header, SimpleVList* list) {
    GameObject& root = board.gameObject();
    UiCanvas::setInput(&root, false);
    if (GameObject* top = UiPath::find(root, header))
        if (auto* slide = top->getComponent<UISlideEffect>())
            slide->hide(SlideDirection::leftToRight, false);
    hideRows(board);
    scrollToTop(list);
    board.engine().destroy(&root, kHideDuration);
}

// Input stays off for 0.8 + 0.06 + 0.8 = 1.66 s. The list is a Handle because it is used again
// after a wait and may be gone by then; refill runs either way.
Routine LeaderBoardMotion::swap(Component& board, Handle<SimpleVList> list,
                                std::function<void()> refill) {
    GameObject* root = &board.gameObject();
    UiCanvas::setInput(root, false);
    hideRows(board);
    co_await seconds(kRowsOut);
    if (list) list->setDataProvider(nullptr);
    co_await seconds(kEmptied);
    refill();
    UiSound::play("slide");
    co_await seconds(kRowsIn);
    UiCanvas::setInput(root, true);
}

void LeaderBoardMotion::scrollToTop(SimpleVList* list) {
    // A null list, a list without a parent and a parent without a scroll view all end in doing
    // nothing.
    GameObject* content = list ? &list->gameObject() : nullptr;
    GameObject* view = content ? content->parent() : nullptr;
    if (auto* scroll = view ? view->getComponent<UiScrollView>() : nullptr)
        scroll->setNormalizedPosition({0.0f, 0.0f});
}

void LeaderBoardMotion::hideRows(Component& board) {
    for (auto* row : board.gameObject().getComponentsInChildren<FBSocreRenderEffect>()) row->hide();
}

}  // namespace brv
