/*
 * Checks how the vertical list turns data into rows, pools them, and answers selection and
 * position queries. Data goes in through setDataProvider or the insert calls, rows are built in
 * the late pass of a frame, and each row draws in its own next update. So the tests step one frame
 * to count rows and at least two to read their text. Each test also steps the list once before
 * giving it data, so that it has started.
 */
#include <string>

#include "UiTestFixture.hpp"
#include "support/ExpectLog.hpp"
#include "ui/widgets/list/ARender.hpp"
#include "ui/widgets/list/KeepRenderSibling.hpp"
#include "ui/widgets/list/RenderStyle.hpp"
#include "ui/widgets/list/SimpleVList.hpp"

namespace brv {
namespace {

using test::item;
using test::node;

// A row that counts its redraws and selection calls.
struct CountRow : ARender {
    int refreshes = 0;
    int selects = 0;
    int deselects = 0;
    std::string shown;
    void refreshView() override {
        ARender::refreshView();
        ++refreshes;
        // Data of another type gives a null pointer, and shown then keeps its earlier text.
        if (auto* s = dataAs<std::string>()) shown = *s;
    }
    void onSelect() override { ++selects; }
    void onDisSelect() override { ++deselects; }
};

// A row holding a list of its own, filled from its data (a group and its members).
struct GroupRow : ARender {
    void refreshView() override {
        ARender::refreshView();
        // The inner list must already sit on list/content. It is added by the set-up function
        // given with the row template, so a redraw only hands new data to the same list.
        auto* inner = gameObject().find("list/content")->getComponent<SimpleVList>();
        inner->setDataProvider(
            DataProviderUtil::getDataProvier(*dataAs<std::vector<std::string>>()));
    }
};

// Holds one screen whose list shows CountRow rows on the two-element ui/Row template, the row and
// its bg. Tests that need another row type or a set-up function replace renderTemplate before they
// show data with it.
struct ListFixture : test::UiFixture {
    SimpleVList* list = nullptr;
    GameObject* screen = nullptr;

    ListFixture() {
        ui->addTemplate(
            "ui/Row", node("Row", {UiKind::Button}, {node("bg", {UiKind::Image})}, 0, 0, 400, 100));
        ui->addTemplate("ui/Screen", test::listScreen("Screen"));
        ui->addTemplate("ui/GroupRow", node("GroupRow", {UiKind::Item},
                                            {test::listScreen("list", 400, 300).children[0]}));
        screen = UiElement::instantiate("ui/Screen");
        list = screen->find("list/content")->addComponent<SimpleVList>();
        list->renderTemplate = RenderTemplate::of<CountRow>("ui/Row");
    }
    void show(std::vector<std::string> names) {
        list->setDataProvider(DataProviderUtil::getDataProvier(names));
    }
    // The i-th shown row (getRender counts child positions, headers included).
    CountRow* row(int i) const {
        auto rows = shownRows();
        // Null past the last shown row; i must not be negative.
        return i < static_cast<int>(rows.size()) ? rows[i] : nullptr;
    }
    // Walks the content's children in sibling order and leaves out inactive ones, such as pooled
    // rows, and those without a CountRow, such as headers. The result is therefore the order on
    // screen.
    std::vector<CountRow*> shownRows() const {
        std::vector<CountRow*> out;
        GameObject& content = list->gameObject();
        for (size_t c = 0; c < content.childCount(); ++c)
            if (content.child(c)->activeSelf())
                if (auto* r = content.child(c)->getComponent<CountRow>()) out.push_back(r);
        return out;
    }
    std::vector<std::string> shownOrder() const {
        std::vector<std::string> out;
        for (CountRow* r : shownRows()) out.push_back(r->shown);
        return out;
    }
};

TEST_F(ListFixture, RebuildsOnceWithTheLastProviderAndRowsDrawInTheirNextFrame) {
    engine.step();  // the list starts
    show({"a", "b"});
    // Replaces the first provider before the late pass has run, so a and b never become rows.
    show({"x", "y", "z"});
    EXPECT_EQ(list->getRenderNum(), 0) << "nothing is built before the late pass";
    engine.step();
    ASSERT_EQ(list->getRenderNum(), 3);
    EXPECT_EQ(row(0)->refreshes, 0) << "rows draw in their own first update";
    engine.step();
    EXPECT_EQ(shownOrder(), (std::vector<std::string>{"x", "y", "z"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(row(i)->refreshes, 1);
        EXPECT_EQ(row(i)->renderOrder, i);
    }
    engine.runFrames(3);
    EXPECT_EQ(row(0)->refreshes, 1) << "no redraw without new data";
}

TEST_F(ListFixture, ShrinkingPoolsRowsAndGrowingReusesThemLastPooledFirst) {
    engine.step();
    show({"a", "b", "c"});
    engine.step();
    GameObject* second = list->getRender(1);
    GameObject* third = list->getRender(2);
    size_t elements = ui->liveCount();
    show({"d"});
    engine.step();
    EXPECT_EQ(list->getRenderNum(), 1);
    EXPECT_EQ(list->pooledCount(), 2u);
    EXPECT_FALSE(second->activeSelf());
    // The one shown row and the two pooled ones cover three of the four names, so a single row has
    // to be created.
    show({"e", "f", "g", "h"});
    engine.runFrames(2);
    EXPECT_EQ(list->getRenderNum(), 4);
    EXPECT_EQ(list->pooledCount(), 0u);
    // Rows are taken from the pool's end: the row that showed "d" was pooled last.
    EXPECT_EQ(ui->liveCount(), elements + 2) << "one new row (a row has two elements)";
    EXPECT_TRUE(second->activeSelf());
    EXPECT_TRUE(third->activeSelf());
    EXPECT_EQ(shownOrder(), (std::vector<std::string>{"e", "f", "g", "h"}));
}

TEST_F(ListFixture, ALongListBuildsABatchAFrameInOrderAndQueuesInsertsBehindIt) {
    list->rowsPerFrame = 2;
    engine.step();
    // With two rows a frame, a and b come in the first step, c and d in the second and e in the
    // third. The frame after that lets the last rows draw.
    show({"a", "b", "c", "d", "e"});
    engine.step();
    EXPECT_EQ(list->getRenderNum(), 2);
    EXPECT_FALSE(list->allRowsBuilt());
    list->insertLast({std::string("f")});
    EXPECT_EQ(list->getRenderNum(), 2) << "an insert waits for the rows before it";
    engine.runFrames(3);
    EXPECT_TRUE(list->allRowsBuilt());
    EXPECT_EQ(shownOrder(), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
    EXPECT_EQ(row(4)->renderOrder, 4);

    show({"x", "y", "z"});  // a new provider starts over, reusing the rows
    engine.step();
    EXPECT_EQ(list->getRenderNum(), 2);
    engine.runFrames(2);
    EXPECT_EQ(shownOrder(), (std::vector<std::string>{"x", "y", "z"}));
    // Six rows were built for the earlier data and three are in use, so three stay pooled.
    EXPECT_EQ(list->pooledCount(), 3u);
}

TEST_F(ListFixture, WithoutReuseOldRowsAreDestroyed) {
    list->reuseRenders = false;
    engine.step();
    show({"a", "b"});
    engine.step();
    size_t elements = ui->liveCount();
    show({"c"});
    engine.step();
    // The two old rows take four elements with them and the new one adds two, a net loss of two.
    EXPECT_EQ(ui->liveCount(), elements - 2);
    EXPECT_EQ(list->pooledCount(), 0u);
}

TEST_F(ListFixture, HeaderAndFooterKeepTheirEndsThroughRebuildAndInsertion) {
    GameObject* content = &list->gameObject();
    GameObject* header = engine.createObject("header", content);
    // The flag names the end to hold: true keeps the object first, false keeps it last.
    header->addComponent<KeepRenderSibling>(true);
    GameObject* footer = engine.createObject("more", content);
    footer->addComponent<KeepRenderSibling>(false);
    engine.step();
    show({"b", "c"});
    engine.step();
    list->insertFirst({std::string("a1"), std::string("a2")});
    engine.step();
    EXPECT_EQ(content->child(0), header);
    EXPECT_EQ(content->child(content->childCount() - 1), footer);
    EXPECT_EQ(shownOrder(), (std::vector<std::string>{"a1", "a2", "b", "c"}));
    // After insertFirst, renderOrder no longer tells a row's place: a2 is second with order 0, and
    // c is fourth with order 1.
    EXPECT_EQ(row(1)->renderOrder, 0) << "inserted rows get order 0";
    EXPECT_EQ(row(3)->renderOrder, 1) << "shown rows keep theirs";
    // Inserted items join the provider as well as the rows: two shown plus two inserted.
    EXPECT_EQ(list->dataProvider()->size(), 4u);
}

TEST_F(ListFixture, TapOnASelectingRowSelectsItAndTellsTheScreen) {
    list->renderTemplate = RenderTemplate::of<CountRow>(
        "ui/Row", [](CountRow& r) { r.needUpdateSelectRender = true; });
    GameObject* picked = nullptr;
    int calls = 0;
    list->onSelectRenderHandler = [&](GameObject* r) {
        picked = r;
        ++calls;
    };
    engine.step();
    show({"a", "b", "c"});
    engine.runFrames(2);
    tap(list->getRender(1));
    EXPECT_EQ(row(1)->selects, 1);
    // The other rows are told they are not selected even though nothing had been selected before
    // the tap.
    EXPECT_EQ(row(0)->deselects, 1);
    EXPECT_EQ(row(2)->deselects, 1);
    EXPECT_EQ(picked, list->getRender(1));
    EXPECT_EQ(list->getSelectedRender(), picked);
    EXPECT_EQ(calls, 1);
    show({"d"});
    engine.step();
    EXPECT_EQ(list->getSelectedRender(), nullptr) << "a rebuild drops the selection";
}

TEST_F(ListFixture, PositionQueriesSkipHiddenRowsAndAnswerZeroBeyondTheEnd) {
    engine.step();
    show({"a", "b", "c", "d"});
    engine.step();
    GameObject* fourth = list->getRender(3);
    // With c hidden, the visible rows are a, b and d, so index 2 now answers the object that was
    // fetched as index 3.
    list->getRender(2)->setActive(false);
    EXPECT_EQ(list->getRender(2), fourth);
    EXPECT_EQ(list->getRender(9), nullptr);
    EXPECT_EQ(list->getRenderSize(), glm::vec2(400, 100));
    EXPECT_EQ(list->getRenderSize(9), glm::vec2(0, 0));
    EXPECT_EQ(list->getRenderPos(9), glm::vec2(0, 0));
}

TEST_F(ListFixture, RowsOfANestedListBuildFromTheirGroupsData) {
    list->renderTemplate = RenderTemplate::of<GroupRow>("ui/GroupRow", [](GroupRow& r) {
        auto* inner = r.gameObject().find("list/content")->addComponent<SimpleVList>();
        inner->renderTemplate = RenderTemplate::of<CountRow>("ui/Row");
    });
    engine.step();
    list->setDataProvider(DataProviderUtil::getDataProvier(
        std::vector<std::vector<std::string>>{{"a", "b"}, {"c", "d", "e"}}));
    // Both levels need their frames: the outer rows are built, then draw and pass their data on,
    // and only then are the inner rows built and drawn.
    engine.runFrames(4);
    auto* second = list->getRender(1)->find("list/content")->getComponent<SimpleVList>();
    ASSERT_EQ(second->getRenderNum(), 3);
    EXPECT_EQ(second->getRender(2)->getComponent<CountRow>()->shown, "e");
}

TEST_F(ListFixture, RowBackgroundsAlternateDarkAndBrightByOrder) {
    list->renderTemplate = RenderTemplate::of<CountRow>(
        "ui/Row", [](CountRow& r) { r.gameObject().find("bg")->addComponent<RenderStyle>(); });
    engine.step();
    show({"a", "b", "c"});
    engine.runFrames(2);
    // Orders 0, 1 and 2 give even, odd, even.
    glm::vec4 expected[] = {RenderStyle::kEvenColor, RenderStyle::kOddColor,
                            RenderStyle::kEvenColor};
    for (int i = 0; i < 3; ++i) {
        UiValue c = list->getRender(i)->find("bg")->getComponent<UiElement>()->get("color");
        // std::get throws if the color property holds anything but a vec4, which also fails the
        // test.
        EXPECT_EQ(std::get<glm::vec4>(c), expected[i]) << "row " << i;
    }
}

TEST_F(ListFixture, NoProviderMeansNoRowsAndAMissingRowTemplateIsReported) {
    engine.step();
    list->setDataProvider(DataProviderUtil::getDataProvier<std::string>(nullptr));
    engine.step();
    EXPECT_EQ(list->getRenderNum(), 0);
    list->renderTemplate = RenderTemplate::of<CountRow>("ui/NoRow");
    // The capture starts before show and the step, so an error logged in either is seen.
    test::LogCapture log;
    show({"a"});
    engine.step();
    EXPECT_TRUE(log.hasError("ui/NoRow"));
    EXPECT_EQ(list->getRenderNum(), 0);
}

}  // namespace
}  // namespace brv
