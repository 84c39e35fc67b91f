/*
 * Checks on which page a ViewFlipper comes to rest over a row of pages 400 wide, using the
 * in-memory UI backend. The fixture registers the templates and builds the pager; a test fills it
 * with pages(), moves it by swipe() or a direct jump, and lets settle() run out the snap before
 * reading the offset.
 */
#include "UiTestFixture.hpp"
#include "engine/input/Input.hpp"
#include "ui/widgets/list/ARender.hpp"
#include "ui/widgets/list/SimpleVList.hpp"
#include "ui/widgets/list/ViewFlipper.hpp"

namespace brv {
namespace {

using test::item;
using test::node;

constexpr float kPage = 400.0f;

// Pages laid out side by side, as the content's row layout would place them.
struct Page : ARender {
    // The item is the page's index, so index 2 stands at x = 800, the offset that brings it into
    // view.
    void onSetData() override {
        auto& e = *gameObject().getComponent<UiElement>();
        e.set("x", static_cast<double>(*dataAs<int>() * kPage));
    }
};

struct PagerFixture : test::UiFixture {
    GameObject* view = nullptr;
    SimpleVList* list = nullptr;
    ViewFlipper* flipper = nullptr;
    UiScrollView* scroll = nullptr;

    PagerFixture() {
        // Both center nodes start at 195 and are 10 wide, so their middle is at 200, half of
        // kPage, and they coincide when a page fills the view.
        ui->addTemplate("ui/Page", node("Page", {UiKind::Item},
                                        {node("center", {UiKind::Item}, {}, 195, 0, 10, 10)}, 0, 0,
                                        kPage, 600));
        ui->addTemplate(
            "ui/Pager",
            item("Pager",
                 {node("view", {UiKind::ScrollView},
                       {item("content"), node("center", {UiKind::Item}, {}, 195, 0, 10, 10)}, 0, 0,
                       kPage, 600)}));
        GameObject* root = UiElement::instantiate("ui/Pager");
        view = root->find("view");
        list = view->find("content")->addComponent<SimpleVList>();
        list->renderTemplate = RenderTemplate::of<Page>("ui/Page");
        flipper = view->addComponent<ViewFlipper>();
        scroll = view->getComponent<UiScrollView>();
    }
    void pages(int n) {
        std::vector<int> ids;
        for (int i = 0; i < n; ++i) ids.push_back(i);
        engine.step();
        list->setDataProvider(DataProviderUtil::getDataProvier(ids));
        engine.step();
    }
    // Drags from the pointer's place by dx pixels over the given real time, then lets go.
    void swipe(float dx, float seconds) {
        engine.input().pointerDown(0, {300, 600});
        engine.step();
        // The drag events and the content's movement are both made by hand here. A finger going
        // left raises the offset: dx = -30 takes 400 to 430.
        MemoryUiBackend::raise(view->getComponent<UiElement>()->item(), "dragStarted");
        engine.input().pointerMove(0, {300 + dx, 600});
        scroll->setContentOffset(scroll->contentOffset() - glm::vec2(dx, 0));
        engine.runFor(seconds);
        // The release gets its own step first, so dragEnded arrives with the pointer already up.
        engine.input().pointerUp(0, {300 + dx, 600});
        engine.step();
        MemoryUiBackend::raise(view->getComponent<UiElement>()->item(), "dragEnded");
    }
    void settle() { engine.runFor(1.5f); }
};

TEST_F(PagerFixture, QuickSwipeTurnsOnePageAndStopsAtTheLast) {
    pages(3);
    flipper->setCurrentRenderDex(1);
    scroll->setContentOffset({kPage, 0});
    // 430 is still nearest to page 1, so only the swipe's speed can turn to page 2. The second
    // swipe has no page 3 to go to and returns to 800.
    swipe(-30, 0.2f);
    settle();
    EXPECT_EQ(flipper->currentRenderDex(), 2);
    EXPECT_FLOAT_EQ(scroll->contentOffset().x, 2 * kPage);
    swipe(-30, 0.2f);
    settle();
    EXPECT_EQ(flipper->currentRenderDex(), 2);
    EXPECT_FLOAT_EQ(scroll->contentOffset().x, 2 * kPage);
}

TEST_F(PagerFixture, AQuickLongSwipeTurnsOnePageNotTwo) {
    pages(3);
    // The offset reaches 260, nearest to page 1 already; a turn counted from there would end on
    // page 2.
    swipe(-260, 0.2f);  // past the middle of page 1 already
    settle();
    EXPECT_EQ(flipper->currentRenderDex(), 1);
    EXPECT_FLOAT_EQ(scroll->contentOffset().x, kPage);
    swipe(260, 0.2f);
    settle();
    EXPECT_EQ(flipper->currentRenderDex(), 0);
    EXPECT_FLOAT_EQ(scroll->contentOffset().x, 0.0f);
}

TEST_F(PagerFixture, SlowDragSnapsToTheNearestPageOnRealTimeWhilePaused) {
    pages(3);
    engine.setTimeScale(0.0f);
    // 280 plus the 30 dragged gives 310, which is 90 from page 1 and 310 from page 0.
    scroll->setContentOffset({kPage * 0.7f, 0});
    swipe(-30, 0.6f);  // too slow for a swipe: nearest is page 1
    EXPECT_TRUE(flipper->snapping());
    settle();
    EXPECT_EQ(flipper->currentRenderDex(), 1);
    EXPECT_FLOAT_EQ(scroll->contentOffset().x, kPage);
    EXPECT_FALSE(flipper->snapping());
}

TEST_F(PagerFixture, DirectJumpSetsTheNormalisedPosition) {
    pages(1);
    flipper->setCurrentRenderDex(3);
    EXPECT_EQ(flipper->currentRenderDex(), 0);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0.0f);
    pages(3);
    // Three pages leave 1200 - 400 = 800 to scroll, so page 1 at 400 is 0.5.
    flipper->setCurrentRenderDex(1);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0.5f);
}

}  // namespace
}  // namespace brv
