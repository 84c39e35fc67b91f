/*
 * Checks how cameras turn points between world, screen and viewport space, which camera counts as
 * the main one, and what a mesh renderer passes to its backend. The conversion tests share a
 * fixture with one tilted camera and run once in perspective and once in orthographic projection.
 * The remaining tests build their own engine, and two of them swap in a render backend: one with a
 * fixed view size, one that records what its model is told. The last test pins how the vector
 * helpers treat vectors too short to have a direction.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "base/math/Plane.hpp"
#include "base/math/VectorMath.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/NullRender.hpp"
#include "engine/scene3d/Camera.hpp"
#include "engine/scene3d/MeshRenderer.hpp"

namespace brv {
namespace {

// The tolerance applies to each axis separately, so a failure shows which coordinate is off.
void expectNear(glm::vec3 a, glm::vec3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// The parameter is true for orthographic. The engine owns the camera, so the raw pointer is good
// for as long as the fixture lives.
struct CameraScene : testing::TestWithParam<bool> {
    Engine engine;
    Camera* camera = nullptr;

    void SetUp() override {
        GameObject* o = engine.createObject("cam");
        o->setTag("MainCamera");
        o->transform().setPosition({2, 12, -20});
        o->transform().setEulerAngles({35, 10, 0});  // looking down toward +z
        camera = o->addComponent<Camera>();
        camera->setOrthographic(GetParam());
        // Both the size and the field of view are set whichever projection runs. The size is half
        // the height of the view, so 9 shows 18 units from bottom to top.
        camera->setOrthographicSize(9);
        camera->setFieldOfView(40);
    }
};

TEST_P(CameraScene, WorldAndScreenPointsRoundTrip) {
    for (glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(4, 1, 6), glm::vec3(-3, 0.5f, -4)}) {
        // The z of a screen point holds its depth. Without it the way back to the world would be
        // ambiguous, since a whole line of points shares one pixel.
        glm::vec3 screen = camera->worldToScreenPoint(world);
        EXPECT_GT(screen.z, 0.0f);
        expectNear(camera->screenToWorldPoint(screen), world, 1e-3f);
        // The ray through that pixel passes through the point.
        Ray ray = camera->screenPointToRay(glm::vec2(screen));
        glm::vec3 toPoint = world - ray.origin;
        // With a direction of unit length, the dot product is the distance along the ray to the
        // spot nearest the point. If that spot is the point itself, the ray passes through it.
        float along = glm::dot(toPoint, ray.direction);
        expectNear(ray.pointAt(along), world, 1e-3f);
    }
}

TEST_P(CameraScene, ViewportCentreLooksAlongForwardAndCornersAreBottomLeftFirst) {
    Ray centre = camera->viewportPointToRay({0.5f, 0.5f});
    expectNear(centre.direction, camera->transform().forward(), 1e-5f);
    // The z of 10 is the depth at which the viewport point is taken. The two points differ only in
    // x, so their difference must lie toward the camera's right.
    glm::vec3 left = camera->viewportToWorldPoint({0, 0.5f, 10});
    glm::vec3 right = camera->viewportToWorldPoint({1, 0.5f, 10});
    EXPECT_GT(glm::dot(right - left, camera->transform().right()), 0.0f);
    glm::vec3 bottom = camera->viewportToWorldPoint({0.5f, 0, 10});
    glm::vec3 top = camera->viewportToWorldPoint({0.5f, 1, 10});
    if (camera->orthographic()) {
        // Twice the size of 9, at whatever depth. In perspective the height grows with depth, so
        // the check is made for orthographic only.
        EXPECT_NEAR(glm::length(top - bottom), 18.0f, 1e-3f);
    }
    EXPECT_GT(glm::dot(top - bottom, camera->transform().up()), 0.0f);
    // A ray down to the ground plane meets it in front of the camera.
    auto d = Plane({0, 1, 0}, {0, 0, 0}).intersect(camera->viewportPointToRay({0.5f, 0.2f}));
    // An empty result would make the dereference below invalid, so the test stops here. A hit is
    // expected in both projections: the camera is 12 up and tilted 35 degrees down, and the
    // orthographic ray starts only about 4.4 lower, (0.5 - 0.2) * 18 * cos 35.
    ASSERT_TRUE(d);
    EXPECT_GT(*d, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraScene, testing::Values(false, true),
                         [](const auto& info) {
                             // The returned text becomes part of the test name, so it must be
                             // unique and hold no spaces or punctuation.
                             return info.param ? "Orthographic" : "Perspective";
                         });

TEST(Camera, MainPrefersTheTaggedEnabledCamera) {
    Engine engine;
    EXPECT_EQ(Camera::main(), nullptr);
    // The untagged camera is made first, so it is the tag and not the order that lets the other
    // one win below.
    auto* overlay = engine.createObject("overlay")->addComponent<Camera>();
    overlay->setDepth(-1);
    GameObject* o = engine.createObject("main");
    o->setTag("MainCamera");
    auto* tagged = o->addComponent<Camera>();
    EXPECT_EQ(Camera::main(), tagged);
    // Switching off the object is enough to rule out its camera, and the untagged one then takes
    // over.
    o->setActive(false);
    EXPECT_EQ(Camera::main(), overlay);
}

TEST(Camera, MainPicksTheFirstInTheSceneBetweenEquals) {
    Engine engine;
    GameObject* first = engine.createObject("first");
    // This camera is made before the nested one, but its object comes after "first" and everything
    // below it. The order of the scene tree decides, not the order of creation.
    auto* laterRoot = engine.createObject("later")->addComponent<Camera>();
    GameObject* holder = engine.createObject("holder", first);
    auto* nested = holder->addComponent<Camera>();  // made last, yet met first
    EXPECT_EQ(Camera::main(), nested);
    auto* parentCam = first->addComponent<Camera>();  // a parent's camera comes before its child's
    EXPECT_EQ(Camera::main(), parentCam);
    parentCam->setEnabled(false);
    holder->addComponent<Camera>();
    EXPECT_EQ(Camera::main(), nested);  // and the object's first camera before its second
    // Both cameras of the holder drop out with it and the parent's is still disabled, which leaves
    // the later root.
    holder->setActive(false);
    EXPECT_EQ(Camera::main(), laterRoot);
}

TEST(Camera, AspectFollowsTheViewportRectangle) {
    Engine engine;
    auto render = std::make_unique<NullRenderBackend>();
    render->setViewSize({800, 400});
    engine.setRender(std::move(render));
    auto* camera = engine.createObject("cam")->addComponent<Camera>();
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    // Half the width of an 800 by 400 view is 400 by 400, so the aspect falls from 2 to 1.
    camera->setRect({0, 0, 0.5f, 1});
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    // The result is relative to the camera's rectangle, not to the whole view: 200 / 400 = 0.5 and
    // 100 / 400 = 0.25. The depth of 5 passes through unchanged.
    glm::vec3 vp = camera->screenToViewportPoint({200, 100, 5});
    expectNear(vp, {0.5f, 0.25f, 5}, 1e-6f);
}

// A backend that remembers what was asked of its one model.
struct RecordingRender final : NullRenderBackend {
    struct Model final : RenderModel {
        // The model writes through pointers into its backend, so the backend has to outlive it.
        bool* visible;
        glm::mat4* world;
        Model(bool* v, glm::mat4* w) : visible(v), world(w) {}
        void setWorldTransform(const glm::mat4& m) override { *world = m; }
        void setVisible(bool v) override { *visible = v; }
        void setMesh(const std::string&) override {}
        void setMaterial(const Material&) override {}
        void setCastsShadow(bool) override {}
    };
    bool visible = false;
    glm::mat4 world{0.0f};
    // Every model made here reports into the same two fields, so the record makes sense for one
    // model only.
    std::unique_ptr<RenderModel> createModel() override {
        return std::make_unique<Model>(&visible, &world);
    }
};

TEST(MeshRenderer, FollowsActiveStateAndTransformEachFrame) {
    Engine engine;
    auto owned = std::make_unique<RecordingRender>();
    // The pointer is taken before ownership moves to the engine, and is good only while the engine
    // keeps this backend.
    RecordingRender* render = owned.get();
    engine.setRender(std::move(owned));
    GameObject* parent = engine.createObject("parent");
    GameObject* o = engine.createObject("ball", parent);
    o->addComponent<MeshRenderer>()->setMesh("#sphere");
    EXPECT_TRUE(render->visible);
    o->transform().setPosition({1, 2, 3});
    // The transform reaches the backend during a frame, while the visibility checks in this test
    // need no step after the change.
    engine.step();
    // glm stores matrices by column, and the fourth column holds the translation.
    EXPECT_EQ(glm::vec3(render->world[3]), glm::vec3(1, 2, 3));
    parent->setActive(false);
    EXPECT_FALSE(render->visible);
    parent->setActive(true);
    EXPECT_TRUE(render->visible);
}

TEST(VectorMath, TinyVectorsHaveNoDirectionAndNoAngle) {
    // A length of 1e-5 still counts as zero and 2e-5 does not, so the cutoff lies between them.
    EXPECT_EQ(math::normalizedOrZero(glm::vec3(1e-5f, 0, 0)), glm::vec3(0.0f));
    expectNear(math::normalizedOrZero(glm::vec3(2e-5f, 0, 0)), {1, 0, 0}, 1e-6f);
    // A zero vector gives an angle of 0, where dividing by its length would give NaN.
    EXPECT_EQ(math::angleDegrees(glm::vec3(0.0f), glm::vec3(1, 0, 0)), 0.0f);
    EXPECT_NEAR(math::angleDegrees(glm::vec3(0, 0, 1), glm::vec3(1, 0, 0)), 90.0f, 1e-4f);
    // A positive turn about y takes +z toward +x.
    EXPECT_GT(math::signedAngleDegrees({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 0.0f);
    glm::vec3 turned = math::angleAxisDegrees(90, {0, 1, 0}) * glm::vec3(0, 0, 1);
    expectNear(turned, {1, 0, 0}, 1e-6f);
}

}  // namespace
}  // namespace brv
