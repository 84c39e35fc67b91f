/*
 * Runs the effect components on a small panel inside a full screen and reads offset, scale, alpha
 * and input to see where each movement begins and ends. A component is added, a step starts it,
 * and runSeconds carries it to a moment just before or after an expected change. The show and hide
 * effects also switch input for the whole screen, so the tests check the screen's root as well as
 * the panel. The last tests cover a piece removed by a session signal, a shaking icon and the
 * registration of the UI camera.
 */
#include <cmath>
#include <glm/geometric.hpp>

#include "UiTestFixture.hpp"
#include "career/session/LeagueSession.hpp"
#include "ui/widgets/common/DestroyWhenItemViewShow.hpp"
#include "ui/widgets/common/UICamera.hpp"
#include "ui/widgets/effect/FBSocreRenderEffect.hpp"
#include "ui/widgets/effect/Shaker.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"

namespace brv {
namespace {

using test::item;

// The panel is 400 wide, which fixes the distances expected below: 1.25 widths are 500. screen and
// panel are plain pointers and must be fetched again after a test has let the screen be destroyed.
struct EffectFixture : test::UiFixture {
    GameObject* screen = nullptr;
    GameObject* panel = nullptr;
    EffectFixture() {
        ui->addTemplate("ui/Screen", item("Screen", {item("Panel", {}, 400, 300)}, 720, 1280));
        screen = UiElement::instantiate("ui/Screen");
        panel = screen->find("Panel");
    }
    UiElement& element(GameObject* o) const { return *o->getComponent<UiElement>(); }
    // Reads the root's flag, not the panel's: an effect on the panel turns input off for
    // everything on its canvas while it moves.
    bool screenInput() const { return screen->getComponent<UiElement>()->interactable(); }
};

TEST_F(EffectFixture, SlideComesFromTheRightAndLeavesTheWayItCame) {
    auto* slide = panel->addComponent<UISlideEffect>();
    engine.step();
    // One step has already moved the panel a little, so the bound is 450 and not the full 500.
    EXPECT_GT(element(panel).offset().x, 450.0f) << "starts 1.25 widths (500) to the right";
    EXPECT_FALSE(screenInput());
    runSeconds(0.75f);
    EXPECT_EQ(element(panel).offset(), glm::vec2(0, 0));
    EXPECT_TRUE(screenInput());
    // With false the panel is only moved out and kept, so it can be hidden again below. With true
    // the canvas is destroyed at the end.
    slide->hide(false);
    runSeconds(0.75f);
    EXPECT_FLOAT_EQ(element(panel).offset().x, 500.0f);
    EXPECT_FLOAT_EQ(element(panel).alpha(), 0.0f);
    EXPECT_FALSE(screenInput()) << "a hidden panel keeps its canvas without input";
    slide->hide(SlideDirection::bottomToTop, true);
    runSeconds(0.75f);
    EXPECT_EQ(ui->liveCount(), 0u) << "the whole canvas goes";
}

TEST_F(EffectFixture, ZoomTakesItsTimesScaledBySpeedRatio) {
    auto* zoom = panel->addComponent<UIZoomEffect>();
    // The ratio multiplies durations, so 2 makes the zoom slower. It is set before the first step,
    // which starts the effect. Full alpha then comes between 0.95 and 1.05 s.
    zoom->spdRatio = 2.0f;
    engine.step();
    runSeconds(0.95f);
    EXPECT_LT(element(panel).alpha(), 1.0f);
    runSeconds(0.1f);
    EXPECT_FLOAT_EQ(element(panel).alpha(), 1.0f);
    // The fade ends before the scaling does, and input waits for the scaling: the panel is opaque
    // here but does not take taps yet.
    EXPECT_FALSE(screenInput());
    runSeconds(0.6f);
    EXPECT_FLOAT_EQ(element(panel).scale().x, 1.0f);
    EXPECT_TRUE(screenInput());
    zoom->hide(true);
    runSeconds(1.45f);
    EXPECT_EQ(ui->liveCount(), 0u);
}

// A screen told to leave in the frame that built it must go, not zoom or slide back in.
TEST_F(EffectFixture, AHideBeforeTheFirstFrameWinsOverTheShow) {
    panel->addComponent<UIZoomEffect>()->hide(true);
    engine.step();
    runSeconds(0.8f);
    EXPECT_EQ(ui->liveCount(), 0u);

    // The hide above destroyed the old screen, so both pointers are replaced before they are used
    // again.
    screen = UiElement::instantiate("ui/Screen");
    panel = screen->find("Panel");
    panel->addComponent<UISlideEffect>()->hide(false);
    engine.step();
    runSeconds(0.8f);
    EXPECT_FLOAT_EQ(element(panel).offset().x, 500.0f) << "stays out where the hide put it";
}

TEST_F(EffectFixture, RowsSlideInOneAfterAnother) {
    std::vector<GameObject*> rows;
    for (int i = 0; i < 5; ++i) {
        ui->addTemplate("ui/Row", item("Row", {item("body", {}, 600, 80)}));
        GameObject* row = UiElement::instantiate("ui/Row", panel);
        // The effect sits on the body, not on the row, so the row keeps its place in the panel
        // while only its content slides.
        row->find("body")->addComponent<FBSocreRenderEffect>();
        rows.push_back(row->find("body"));
    }
    engine.step();
    engine.runFor(0.125f);  // 0.125 s after the start: rows 0 to 2 move, 3 and 4 wait
    for (int i = 0; i < 5; ++i) {
        // A waiting row rests its own width, 600, to the right, so anything under 599 has started.
        // With even gaps, rows 0 to 2 moving at 0.125 s means a gap between about 0.042 and 0.0625
        // s.
        bool moving = element(rows[i]).offset().x < 599.0f;
        EXPECT_EQ(moving, i <= 2) << "row " << i;
    }
    runSeconds(1.0f);
    for (GameObject* row : rows) EXPECT_EQ(element(row).offset(), glm::vec2(0, 0));
    // A screen and its board may both send the rows away: they leave 800 to the left once.
    auto* first = rows[0]->getComponent<FBSocreRenderEffect>();
    first->hide();
    first->hide();
    runSeconds(1.0f);
    EXPECT_FLOAT_EQ(element(rows[0]).offset().x, -800.0f);
    // Taken again from its list's pool, the row comes back in to its own place.
    rows[0]->parent()->setActive(false);
    rows[0]->parent()->setActive(true);
    engine.step();
    runSeconds(1.0f);
    EXPECT_EQ(element(rows[0]).offset(), glm::vec2(0, 0));
    EXPECT_FLOAT_EQ(element(rows[0]).alpha(), 1.0f);
}

TEST_F(EffectFixture, APieceThatGivesWayToTheShopGoesWhenTheShopOpens) {
    panel->addComponent<DestroyWhenItemViewShow>();
    // The step lets the component start before the signal is sent.
    engine.step();
    LeagueSession::instance().onItemViewShow.emit();
    engine.step();
    EXPECT_EQ(screen->find("Panel"), nullptr);
}

TEST_F(EffectFixture, ShakerStaysAroundItsOwnPlaceAndBurstsAfterItsTime) {
    ui->addTemplate("ui/Award",
                    item("Award", {test::node("icon", {UiKind::Image}, {}, 300, 500, 80, 80)}));
    GameObject* award = UiElement::instantiate("ui/Award", panel);
    element(award).setOffset({120, -40});  // the award sits far from the window origin
    GameObject* icon = award->find("icon");
    element(icon).setOffset({5, 5});
    auto* shaker = icon->addComponent<Shaker>();
    Handle<GameObject> alive(icon);
    float furthest = 0.0f;
    for (int frame = 0; frame < 200 && alive; ++frame) {
        engine.step();
        // The step may have destroyed the icon, and the shaker with it, so the handle is checked
        // again before either is touched.
        if (!alive) break;
        // The distance is measured from the icon's own offset of (5, 5). A shake around any other
        // origin, such as the award's, would exceed kMaxRadius.
        furthest = std::max(furthest, glm::length(element(icon).offset() - glm::vec2(5, 5)));
        EXPECT_LE(shaker->radius, Shaker::kMaxRadius);
    }
    EXPECT_GT(furthest, 1.0f) << "it shook";
    EXPECT_LE(furthest, Shaker::kMaxRadius + 1e-3f);
    runSeconds(0.5f);
    EXPECT_FALSE(alive) << "gone after 3.5 s";
}

TEST_F(EffectFixture, DestroyingAnotherUiCameraKeepsTheRegisteredOne) {
    GameObject* first = engine.createObject("UICamera");
    auto* camera = first->addComponent<UICamera>();
    GameObject* second = engine.createObject("UICamera2");
    second->addComponent<UICamera>();
    // A second camera does not take over the registration, so destroying it must not clear the
    // registration either. Only the end of the first camera does.
    EXPECT_EQ(UICamera::Instance(), camera);
    engine.destroy(second);
    engine.step();
    EXPECT_EQ(UICamera::Instance(), camera);
    engine.input().setPointerOverUi(true);
    EXPECT_TRUE(UICamera::isHitUI());
    engine.destroy(first);
    engine.step();
    EXPECT_FALSE(UICamera::hasInstnace());
}

}  // namespace
}  // namespace brv
