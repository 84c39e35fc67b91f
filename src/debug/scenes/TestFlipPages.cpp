/*
 * Hands a list its rows and then lets a routine turn the flipper over the following frames, while
 * FlipPageRender writes the number of a row into its text. Both widgets are looked up among the
 * object's children.
 */
#include "debug/scenes/TestFlipPages.hpp"

#include <numeric>
#include <vector>

#include "base/log/Log.hpp"
#include "engine/core/GameObject.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/list/DataProviderUtil.hpp"
#include "ui/widgets/list/SimpleVList.hpp"
#include "ui/widgets/list/ViewFlipper.hpp"

namespace brv {

void TestFlipPages::start() {
    auto* list = gameObject().getComponentInChildren<SimpleVList>();
    if (!list) {
        log::error("the paging test finds no list below it");
        // With no list there is nothing to page, so the routine is not started and the test stays
        // unfinished.
        return;
    }
    std::vector<int> pages(kPages);
    std::iota(pages.begin(), pages.end(), 1);
    list->setDataProvider(DataProviderUtil::getDataProvier(pages));
    startRoutine(turnToFirstPage());
}

Routine TestFlipPages::turnToFirstPage() {
    co_await nextFrame();
    if (auto* flipper = gameObject().getComponentInChildren<ViewFlipper>())
        flipper->setCurrentRenderDex(0);
    else
        log::error("the paging test finds no page flipper below it");
    co_await nextFrame();
    finish();
}

void FlipPageRender::refreshView() {
    ARender::refreshView();
    // Writes a number only when the row's data is available as an int.
    if (const int* page = dataAs<int>())
        UiPath::setText(gameObject(), "Text", std::to_string(*page));
}

}  // namespace brv
