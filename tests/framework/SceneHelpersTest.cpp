/*
 * Exercises the helpers that look up, search, sort, mirror and measure scene objects, against an
 * in-memory UI and an engine owned by the fixture. SetUp registers a small "ui/Screen" template, a
 * Panel holding a Label and an icon, and several tests instantiate it and work on its parts by
 * path. Other tests build plain objects with createObject, since the searches and the box checks
 * need no UI. The expected rectangles follow from the sizes in the template, so a change there
 * alters the numbers in the layout test.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/MemoryUi.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "framework/app/AppStatusManager.hpp"
#include "framework/scene/SceneObjectUtils.hpp"
#include "framework/ui/TExtensionMethods.hpp"
#include "framework/ui/UIUtil.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

using SOU = SceneObjectUtils;

struct SceneHelpersTest : ::testing::Test {
    Engine engine;
    // Borrowed pointer: the engine owns the backend once SetUp has handed it over.
    MemoryUiBackend* ui = nullptr;
    void SetUp() override {
        auto backend = std::make_unique<MemoryUiBackend>();
        // Taken before the unique_ptr is moved into the engine, because backend is empty
        // afterwards.
        ui = backend.get();
        MemoryTemplate label{"Label",
                             {UiKind::Text},
                             {{"text", std::string("hi")}, {"color", glm::vec4(1, 0, 0, 1)}}};
        MemoryTemplate icon{"icon",
                            {UiKind::Image},
                            {{"color", glm::vec4(1, 1, 1, 1)},
                             {"x", 10.0},
                             {"y", 20.0},
                             {"width", 100.0},
                             {"height", 50.0}}};
        MemoryTemplate panel{
            "Panel", {UiKind::Item}, {{"width", 400.0}, {"height", 300.0}}, true, {label, icon}};
        ui->addTemplate("ui/Screen", MemoryTemplate{"Screen", {UiKind::Item}, {}, true, {panel}});
        engine.setUi(std::move(backend));
        // Each load of this scene builds another status object, which is what the single-instance
        // test relies on.
        engine.defineScene(
            "Start", [](Engine& e) { e.createObject("status")->addComponent<AppStatusManager>(); });
    }
    Component* screenComponent(GameObject* screen) { return screen->getComponent<UiElement>(); }
};

TEST_F(SceneHelpersTest, PathLookupsReturnPartsNullForAMissingPartAndReportAMissingChild) {
    GameObject* screen = UiElement::instantiate("ui/Screen");
    Component& view = *screenComponent(screen);
    EXPECT_EQ(GetTText(view, "Panel/Label")->text(), "hi");
    EXPECT_NE(GetTImage(view, "Panel/icon"), nullptr);
    EXPECT_EQ(GetTText(view, "Panel/icon"), nullptr) << "exists without a text: null, no error";
    // Both helpers resolve to the same component on the icon, so a raw image lookup is no separate
    // kind here.
    EXPECT_EQ(GetTUI<UiImage>(view, "Panel/icon"), GetTRawImage(view, "Panel/icon"));
    EXPECT_EQ(GetTObject(view, "Panel"), screen->find("Panel"));
    EXPECT_EQ(GetObjectPath(*screen->find("Panel/Label")), "/Screen/Panel/Label");

    test::LogCapture log;
    EXPECT_EQ(GetTButton(view, "Panel/btns/okBtn"), nullptr);
    // One failed lookup must log exactly one error, even though two parts of the path, btns and
    // okBtn, do not exist.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "找不到组件[Button].\n当前路径 : Screen\n目标路径 : Panel/btns/okBtn");
}

TEST_F(SceneHelpersTest, ScreenRatioAndWideScreen) {
    struct Case {
        int width, height;
        bool wide;
    };
    // Height over width is about 1.78, 1.5 and 1.33 for these sizes. Only the last counts as wide,
    // so a screen of exactly 1.5 is still on the narrow side.
    for (Case c : {Case{1080, 1920, false}, Case{1080, 1620, false}, Case{1200, 1600, true}}) {
        engine.input().setScreenSize(c.width, c.height);
        EXPECT_EQ(UIUtil::IsWideScreen(), c.wide) << c.width << "x" << c.height;
    }
    engine.input().setScreenSize(1080, 1920);
    EXPECT_NEAR(UIUtil::GetScreenRatio(), 1.7778f, 1e-4f);
}

TEST_F(SceneHelpersTest, StatusManagerStaysSingleAndThrottlesInTheBackground) {
    engine.loadScene("Start");
    engine.step();
    AppStatusManager* first = AppStatusManager::instance();
    ASSERT_NE(first, nullptr);
    // The first manager survives this load, so for a short time there are two, and the newer one
    // has to give way.
    engine.loadScene("Start");
    engine.runFrames(2);  // built at the end of one frame, the copy goes at the end of the next
    EXPECT_EQ(AppStatusManager::instance(), first);
    EXPECT_EQ(engine.findObjectsOfType<AppStatusManager>().size(), 1u);
    engine.setPaused(true);
    EXPECT_EQ(engine.targetFrameRate(), 4);
    engine.setPaused(false);
    EXPECT_EQ(engine.targetFrameRate(), 60);
}

TEST_F(SceneHelpersTest, RecursiveSearchesVisitChildrenBeforeTheirParent) {
    GameObject* parent = engine.createObject("Panel");
    GameObject* a = engine.createObject("a", parent);
    GameObject* inner = engine.createObject("panel", a);
    GameObject* hidden = engine.createObject("PANEL", parent);
    hidden->setActive(false);
    // The name also matches the parent, but the search goes down first and ignores case, so it
    // returns the deeper "panel".
    EXPECT_EQ(SOU::RecursiveChildByName(*parent, "Panel", false), inner);
    EXPECT_EQ(SOU::RecursiveChildsByName(*parent, "panel", false),
              (std::vector<GameObject*>{inner, parent}));
    EXPECT_EQ(SOU::RecursiveChildsByName(*parent, "panel", true),
              (std::vector<GameObject*>{inner, hidden, parent}));
    // The part "AN" is found in "panel", "PANEL" and "Panel", but not in "a".
    EXPECT_EQ(SOU::RecursiveChildsContainsName(*parent, "AN", true).size(), 3u);
    EXPECT_EQ(SOU::RecursiveChildByName(*parent, "none", true), nullptr);
    EXPECT_EQ(SOU::childByName(*parent, "panel"), nullptr) << "direct children, exact names";
    EXPECT_EQ(SOU::FullNameByTransform(*inner), "Panel.a.panel");
}

TEST_F(SceneHelpersTest, SortChildByNamesReordersSiblings) {
    GameObject* parent = engine.createObject("list");
    // "Beta" is created before "beta", so the expected order shows that the lower-case name wins
    // the tie rather than the older sibling.
    for (const char* name : {"row10", "Beta", "alpha", "beta", "row2"})
        engine.createObject(name, parent);
    SOU::SortChildByNames(*parent);
    std::vector<std::string> names;
    for (size_t i = 0; i < parent->childCount(); ++i) names.push_back(parent->child(i)->name());
    // Names compare as text, not as numbers: "row10" comes before "row2" because '1' sorts before
    // '2'.
    EXPECT_EQ(names, (std::vector<std::string>{"alpha", "beta", "Beta", "row10", "row2"}));
}

TEST_F(SceneHelpersTest, SetAlphaSkipsInactiveSubtreesAndKeepsColour) {
    GameObject* screen = UiElement::instantiate("ui/Screen");
    GameObject* panel = screen->find("Panel");
    auto colour = [&](const char* path) {
        // std::get throws if the property holds anything but a vec4, so the paths passed in must
        // name elements with a colour.
        return std::get<glm::vec4>(screen->find(path)->getComponent<UiElement>()->get("color"));
    };
    panel->setActive(false);
    // The panel is inactive, so the walk stops there and the label below it keeps its alpha of 1.
    SOU::setAlpha(*screen, 0.25f);
    EXPECT_EQ(colour("Panel/Label").a, 1.0f);
    panel->setActive(true);
    SOU::setAlpha(*screen, 0.25f);
    EXPECT_EQ(colour("Panel/Label"), glm::vec4(1, 0, 0, 0.25f));
    EXPECT_EQ(colour("Panel/icon").a, 0.25f);
}

TEST_F(SceneHelpersTest, RandomAnimationFallsBackFromWalkToFly) {
    std::vector<std::string> clips{"bird_FLY_loop", "bird_idle"};
    // No clip name contains "Walk", so the search tries fly, which matches "FLY" without regard to
    // case.
    EXPECT_EQ(SOU::getRandomAnimation(clips, "Walk"), "bird_FLY_loop");
    EXPECT_EQ(SOU::getRandomAnimation(clips, "IDLE"), "bird_idle");
    test::LogCapture log;
    EXPECT_EQ(SOU::getRandomAnimation(clips, "Jump"), "");
    EXPECT_TRUE(log.hasError("Jump"));
}

TEST_F(SceneHelpersTest, BoxesOverlapInXAndYWithScaleAndTouching) {
    GameObject* a = engine.createObject("a");
    GameObject* b = engine.createObject("b");
    a->transform().setLocalScale({2, 2, 2});    // half extent 1 from a unit box
    b->transform().setPosition({1.0f, 0, 50});  // far in z: ignored
    BoxColliderShape boxA{a, {0, 0, 0}, {1, 1, 1}};
    BoxColliderShape boxB{b, {0.5f, 0, 0}, {1, 1, 1}};  // centre x 1.5, half 0.5: touches at 1
    EXPECT_TRUE(SOU::intersectBox(boxA, boxB));
    // The left edge of b moves to 1.01, just past the right edge of a at 1.
    boxB.center.x = 0.51f;
    EXPECT_FALSE(SOU::intersects(boxA, boxB));
}

TEST_F(SceneHelpersTest, CameraViewIncludesTheEdges) {
    glm::mat4 ortho = glm::ortho(-1.0f, 1.0f, -1.0f, 1.0f, -10.0f, 10.0f);
    EXPECT_TRUE(SOU::CheckPositionInCameraView(ortho, {1, -1, 0}));
    EXPECT_FALSE(SOU::CheckPositionInCameraView(ortho, {1.01f, 0, 0}));
    EXPECT_TRUE(SOU::IsObjectInCameraView(ortho, {{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}));
    // The box reaches x = 2, outside the view, so a box that is only partly visible does not count
    // as in view.
    EXPECT_FALSE(SOU::IsObjectInCameraView(ortho, {{-0.5f, -0.5f, 0}, {2, 0.5f, 0}}));
}

TEST_F(SceneHelpersTest, LayoutHelpersRoundMirrorAndFit) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Rounding halves away from zero
    // would give 3 and 4.
    EXPECT_EQ(UIUtil::Round(glm::vec2(2.5f, 3.5f)), glm::vec2(2, 4));
    EXPECT_EQ(UIUtil::Round(glm::vec3(-2.5f, 0.49f, 7.51f)), glm::vec3(-2, 0, 8));

    GameObject* screen = UiElement::instantiate("ui/Screen");
    auto* icon = screen->find("Panel/icon")->getComponent<UiElement>();
    UIUtil::LocalMirrorByX(icon->gameObject());
    // Centre 60 in a 400-wide parent (140 left of its centre) moves 140 right of it.
    EXPECT_EQ(icon->item().rect(), glm::vec4(290, 20, 100, 50));
    // In x the mirror is undone, back to 10. In y the centre is 45, which is 105 above the
    // parent's centre at 150, so it moves to 255 and the top edge to 230.
    UIUtil::LocalMirroByXY(icon->gameObject());
    EXPECT_EQ(icon->item().rect(), glm::vec4(10, 230, 100, 50));
    // Anchoring moves the element's position into its anchors: the offset becomes zero while the
    // rectangle on screen stays the same.
    UIUtil::AnchorAroundObject(*icon);
    EXPECT_EQ(icon->offset(), glm::vec2(0, 0));
    EXPECT_EQ(icon->item().rect(), glm::vec4(10, 230, 100, 50));
    icon->setOffset({1.5f, 2.5f});
    icon->setScale(1.4f);
    // The offset of 1.5 and 2.5 rounds to 2 and 2, again with halves to even, and the scale of 1.4
    // rounds to 1.
    UIUtil::RoundTransformValues(*icon);
    EXPECT_EQ(icon->offset(), glm::vec2(2, 2));
    EXPECT_EQ(icon->scale(), glm::vec2(1, 1));
    UIUtil::FitToParentSize(*icon);
    EXPECT_EQ(icon->item().rect(), glm::vec4(0, 0, 400, 300));

    GameObject* plain = engine.createObject("plain");
    plain->transform().setLocalPosition({3, 4, 5});
    // An object without a UI element is mirrored about its parent's origin: x and y change sign, z
    // stays.
    UIUtil::LocalMirroByXY(*plain);
    EXPECT_EQ(plain->transform().localPosition(), glm::vec3(-3, -4, 5));
}

}  // namespace
}  // namespace brv
