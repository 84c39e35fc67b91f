// Draws through the Qt Quick 3D backend into a real window and checks the pixels. View3D draws
// nothing with the offscreen platform, so these tests need an X display (xvfb-run).
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/services/Resources.hpp"
#include "platform/render/QtRenderBackend.hpp"

namespace brv {
namespace {

// Places cubes, rectangles and hand-made triangles before a camera and reads single pixels back
// from the grabbed window. The fixture owns a 320 by 240 window, an item inside it and a backend
// drawing into that item; addCamera and addModel keep what they create in vectors, so it stays in
// the scene until a test clears them. drawUntil handles events and grabs pictures until a
// predicate accepts one or time runs out, and the tests then check the returned picture again, so
// a timeout shows up as a failed expectation.
constexpr int kWidth = 320;
constexpr int kHeight = 240;

// Qt refers to argc and argv for as long as the application lives, hence the statics. A process
// can hold one application object, so the tests share it and it is not deleted here.
QGuiApplication& app() {
    static int argc = 1;
    static char name[] = "test_platform";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* instance = [] {
        // The game window's tests may have made it already.
        if (auto* made = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return made;
        // The constructor loads the platform plugin, so the variable has to be set before it runs.
        qputenv("QT_QPA_PLATFORM", "xcb");
        return new QGuiApplication(argc, argv);
    }();
    return *instance;
}

glm::mat4 at(float x, float y, float z) { return glm::translate(glm::mat4(1.0f), {x, y, z}); }

// A world matrix whose +z (the way cameras and lights face) points along dir.
glm::mat4 facing(glm::vec3 position, glm::vec3 dir, glm::vec3 up = {0, 1, 0}) {
    glm::vec3 z = glm::normalize(dir);
    // With dir nearly parallel to up, the cross product shrinks towards zero and cannot be
    // normalized, so +z takes over as up. A camera looking straight down, dir (0,-1,0), has a dot
    // product of -1 and gets x = (1,0,0) and y = (0,0,1): world +x is right in its picture and
    // world +z is up.
    if (std::abs(glm::dot(z, up)) > 0.99f) up = {0, 0, 1};
    glm::vec3 x = glm::normalize(glm::cross(up, z));  // left-handed: x = up x forward
    glm::vec3 y = glm::cross(z, x);
    glm::mat4 m(1.0f);
    m[0] = glm::vec4(x, 0);
    m[1] = glm::vec4(y, 0);
    m[2] = glm::vec4(z, 0);
    m[3] = glm::vec4(position, 1);
    return m;
}

// Unlit, so the colour reaches the screen without a light in the scene and can be compared
// directly.
Material flat(glm::vec4 color) {
    Material m;
    m.color = color;
    m.unlit = true;
    return m;
}

const glm::vec4 kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};

// Allows a difference below 60 of 255 per channel and ignores alpha: a wanted 1 accepts 196 to
// 255, a wanted 0 accepts 0 to 59. The ranges do not overlap, so one pixel cannot match two of the
// colours above.
bool near(QColor c, glm::vec4 want) {
    auto close = [](int v, float w) { return std::abs(v - w * 255.0f) < 60.0f; };
    return close(c.red(), want.r) && close(c.green(), want.g) && close(c.blue(), want.b);
}

class QtRenderBackendTest : public testing::Test {
protected:
    // Skipping here keeps the test body from running, but TearDown still runs and then meets null
    // pointers and a null picture.
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no X display: the 3D drawing tests need one (run under xvfb-run)";
        app();
        window = std::make_unique<QQuickWindow>();
        window->resize(kWidth, kHeight);
        // The window's content item is the parent and owns the layer; the fixture and the backend
        // hold plain pointers to it.
        layer = new QQuickItem(window->contentItem());
        layer->setObjectName("layer3d");
        layer->setSize(QSizeF(kWidth, kHeight));
        backend = std::make_unique<QtRenderBackend>(layer);
        camera = addCamera(glm::mat4(1.0f), {});
        window->show();
    }

    void TearDown() override {
        if (!last.isNull()) {
            std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
            last.save(QString::fromStdString(std::string(BRV_SCREENSHOT_DIR) + "/render_" + name +
                                             ".png"));
        }
        // Models and cameras go before the backend that created them, and the backend before the
        // window, whose item it draws into.
        models.clear();
        cameras.clear();
        camera = nullptr;
        backend.reset();
        window.reset();
    }

    // An untouched clear colour becomes blue, so empty background can be told from the red, green
    // and white things drawn. Settings given later through setSettings bypass this. The returned
    // pointer is valid until the cameras vector drops its entry.
    RenderCamera* addCamera(const glm::mat4& world, CameraSettings s) {
        if (s.clearColor == CameraSettings{}.clearColor) s.clearColor = kBlue;
        cameras.push_back(backend->createCamera());
        cameras.back()->setSettings(s);
        cameras.back()->setWorldTransform(world);
        return cameras.back().get();
    }

    RenderModel* addModel(const std::string& mesh, const glm::mat4& world, const Material& m) {
        models.push_back(backend->createModel());
        models.back()->setMesh(mesh);
        models.back()->setMaterial(m);
        models.back()->setWorldTransform(world);
        return models.back().get();
    }

    // Draws frames until the picture passes the check or time runs out; the last picture.
    QImage drawUntil(const std::function<bool(const QImage&)>& ok) {
        QElapsedTimer timer;
        timer.start();
        QImage image;
        // The limit is 8 seconds of real time, because the window system decides when the window
        // is exposed and no fixed number of rounds could promise that.
        while (timer.elapsed() < 8000) {
            QCoreApplication::processEvents();
            if (window->isExposed()) {
                image = window->grabWindow();
                if (!image.isNull() && ok(image)) break;
            }
            QThread::msleep(10);
        }
        // Kept after a timeout too, so the saved screenshot shows what the failed check saw.
        last = image;
        return image;
    }

    // Takes fractions of the picture from its top-left corner and scales them by the grabbed size,
    // so the tests do not depend on the display's pixel ratio. At 320 wide, 0.5 gives int(159.5) =
    // 159.
    QColor pixel(const QImage& image, double fx, double fy) const {
        return image.pixelColor(static_cast<int>(fx * (image.width() - 1)),
                                static_cast<int>(fy * (image.height() - 1)));
    }

    std::unique_ptr<QQuickWindow> window;
    QQuickItem* layer = nullptr;
    std::unique_ptr<QtRenderBackend> backend;
    std::vector<std::unique_ptr<RenderCamera>> cameras;
    std::vector<std::unique_ptr<RenderModel>> models;
    RenderCamera* camera = nullptr;
    QImage last;  // left in the screenshot folder, to look at
};

TEST_F(QtRenderBackendTest, RedCubeInFrontOfTheCameraOverTheClearColour) {
    addModel("#cube", at(0, 0, 5), flat(kRed));
    QImage image = drawUntil([&](const QImage& i) { return near(pixel(i, 0.5, 0.5), kRed); });
    EXPECT_TRUE(near(pixel(image, 0.5, 0.5), kRed)) << pixel(image, 0.5, 0.5).name().toStdString();
    EXPECT_TRUE(near(pixel(image, 0.02, 0.02), kBlue));
    EXPECT_EQ(backend->viewSize(), glm::vec2(kWidth, kHeight));
}

// A screen with its own camera opens, closes and opens again over the same scene.
TEST_F(QtRenderBackendTest, ACameraMadeAfterAnotherWentDrawsTheScene) {
    addModel("#cube", at(0, 0, 5), flat(kRed));
    for (int round = 0; round < 3; ++round) {
        // The old camera is destroyed before the new one exists, with no frame drawn in between;
        // the cube stays and must appear for the newcomer.
        cameras.clear();
        camera = addCamera(glm::mat4(1.0f), {});
        QImage image = drawUntil([&](const QImage& i) { return near(pixel(i, 0.5, 0.5), kRed); });
        EXPECT_TRUE(near(pixel(image, 0.5, 0.5), kRed)) << "camera " << round;
    }
}

TEST_F(QtRenderBackendTest, PlusXIsOnTheRightAndPlusYAtTheTopLookingAlongPlusZ) {
    struct Case {
        glm::vec3 position;
        double fx, fy;  // where it must show, as fractions from the top-left corner
    };
    // Sideways 2 and upwards 1.5 at the same distance land equally far from the centre, 0.22,
    // because the window is wider than high by the same ratio: 320/240 = 2/1.5. A negative fx
    // marks the cube behind the camera, which has no place on screen.
    for (const Case& c : {Case{{2, 0, 6}, 0.72, 0.5}, Case{{-2, 0, 6}, 0.28, 0.5},
                          Case{{0, 1.5, 6}, 0.5, 0.28}, Case{{0, 0, -6}, -1, -1}}) {
        // The previous cube has to go: it stood where the next case expects the background.
        models.clear();
        addModel("#cube", at(c.position.x, c.position.y, c.position.z), flat(kRed));
        bool behind = c.fx < 0;
        QImage image = drawUntil([&](const QImage& i) {
            return behind ? near(pixel(i, 0.5, 0.5), kBlue) : near(pixel(i, c.fx, c.fy), kRed);
        });
        if (behind) {
            EXPECT_TRUE(near(pixel(image, 0.5, 0.5), kBlue)) << "a cube behind the camera shows";
        } else {
            EXPECT_TRUE(near(pixel(image, c.fx, c.fy), kRed))
                << c.position.x << "," << c.position.y;
            // The point mirrored through the centre must be background, which catches a flipped
            // axis.
            EXPECT_TRUE(near(pixel(image, 1 - c.fx, 1 - c.fy), kBlue));
        }
    }
}

TEST_F(QtRenderBackendTest, MeshTrianglesWoundClockwiseFaceTheViewer) {
    MeshData mesh;
    mesh.positions = {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}};  // clockwise seen from -z
    mesh.indices = {0, 1, 2};
    mesh.colors = {kGreen, kGreen, kGreen};
    backend->registerMesh("front", mesh);
    // Swapping two indices reverses the winding while the positions stay, so the two meshes differ
    // in nothing but the side they face.
    mesh.indices = {0, 2, 1};
    backend->registerMesh("back", mesh);

    // The base colour is white, so a green pixel proves that the mesh's own vertex colours are
    // used.
    Material m = flat(kWhite);
    m.vertexColors = true;
    addModel("front", at(0, 0, 4), m);
    QImage image = drawUntil([&](const QImage& i) { return near(pixel(i, 0.5, 0.55), kGreen); });
    EXPECT_TRUE(near(pixel(image, 0.5, 0.55), kGreen));

    // The front-facing triangle would cover the same point and hide the result.
    models.clear();
    addModel("back", at(0, 0, 4), m);
    image = drawUntil([&](const QImage& i) { return near(pixel(i, 0.5, 0.55), kBlue); });
    EXPECT_TRUE(near(pixel(image, 0.5, 0.55), kBlue)) << "a triangle seen from behind is culled";
}

TEST_F(QtRenderBackendTest, DepthOnlyOverlayCameraDrawsOverTheOneBelow) {
    addModel("#cube", at(0, 0, 5), flat(kRed));
    // Each cube stands 5 ahead of its own camera, so both project to the centre and the pixel
    // there tells which camera drew last.
    addModel("#cube", at(100, 0, 5), flat(kGreen));  // only the overlay camera sees it
    CameraSettings overlay;
    overlay.clearDepthOnly = true;
    overlay.depth = 1;
    addCamera(at(100, 0, 0), overlay);
    QImage image = drawUntil([&](const QImage& i) { return near(pixel(i, 0.5, 0.5), kGreen); });
    EXPECT_TRUE(near(pixel(image, 0.5, 0.5), kGreen));
    EXPECT_TRUE(near(pixel(image, 0.02, 0.02), kBlue)) << "the overlay lets the lower view through";

    // The overlay was added last, so it is the back entry, while camera still points to the one
    // below.
    cameras.back()->setActive(false);
    image = drawUntil([&](const QImage& i) { return near(pixel(i, 0.5, 0.5), kRed); });
    EXPECT_TRUE(near(pixel(image, 0.5, 0.5), kRed));
}

TEST_F(QtRenderBackendTest, OrthographicSizeIsHalfTheViewHeightAndViewportsCountFromBelow) {
    CameraSettings s;
    s.orthographic = true;
    s.orthographicSize = 1.0f;              // the unit cube fills half the height
    s.viewport = {0.5f, 0.5f, 0.5f, 0.5f};  // the top-right quarter
    s.clearColor = kBlue;
    camera->setSettings(s);
    addModel("#cube", at(0, 0, 5), flat(kRed));
    // The quarter's centre is at (0.75, 0.25) and its half height is 0.25 of the window. The view
    // is 2 units high, so the cube's top edge lies half of that half height up, at 0.125. The
    // probes sit on either side: 0.25 - 0.1 = 0.15 must be red, 0.25 - 0.15 = 0.10 blue.
    auto ok = [&](const QImage& i) {
        return near(pixel(i, 0.75, 0.25 - 0.25 * 0.4), kRed) &&
               near(pixel(i, 0.75, 0.25 - 0.25 * 0.6), kBlue);
    };
    QImage image = drawUntil(ok);
    EXPECT_TRUE(ok(image));
    EXPECT_FALSE(near(pixel(image, 0.25, 0.75), kBlue)) << "the camera draws outside its viewport";
}

TEST_F(QtRenderBackendTest, ShadowCastersDarkenTheGroundAlongTheLight) {
    CameraSettings s;
    s.orthographic = true;
    s.orthographicSize = 5.0f;  // 10 world units high, 24 pixels a unit
    camera->setSettings(s);
    camera->setWorldTransform(facing({0, 10, 0}, {0, -1, 0}));
    // The scale applies first, then the quarter turn lays the rectangle flat with the side that
    // faced -z turned up to the camera.
    addModel("#rectangle",
             glm::scale(glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), {1, 0, 0}), {30, 30, 1}),
             flat(kWhite));
    RenderModel* cube = addModel("#cube", at(0, 1, 0), flat(kRed));
    cube->setCastsShadow(true);
    auto light = backend->createLight();
    LightSettings ls;
    ls.castsShadow = true;
    light->setSettings(ls);
    light->setWorldTransform(facing({0, 5, 0}, {1, -1, 0}));  // shadows fall towards +x

    // The cube spans heights 0.5 to 1.5, and a 45 degree light moves a shadow sideways by the
    // height, so it covers x from 0 to 2. The cube hides it up to 0.5 from above; x = 1.5 is clear
    // of the cube and inside the shadow. The ground is sampled at x = -3, on the lit side.
    auto shadow = [&](const QImage& i) { return pixel(i, 0.5 + 1.5 * 24 / kWidth, 0.5); };
    auto ground = [&](const QImage& i) { return pixel(i, 0.5 - 3.0 * 24 / kWidth, 0.5); };
    // Requiring white ground as well rejects a picture that is dark all over.
    auto darker = [&](const QImage& i) {
        return near(ground(i), kWhite) && shadow(i).lightness() < ground(i).lightness() * 0.85;
    };
    QImage image = drawUntil(darker);
    EXPECT_TRUE(darker(image)) << shadow(image).name().toStdString();
    EXPECT_TRUE(near(pixel(image, 0.5, 0.5), kRed));
    // Saved by hand because the next drawUntil replaces the picture that teardown saves.
    image.save(QString(BRV_SCREENSHOT_DIR) + "/render_ground_shadow.png");

    ls.castsShadow = false;
    light->setSettings(ls);
    image = drawUntil([&](const QImage& i) { return shadow(i) == ground(i); });
    EXPECT_EQ(shadow(image), ground(image));
}

TEST_F(QtRenderBackendTest, TexturesShowUprightAndUnmirroredOnARectangle) {
    auto folder = std::filesystem::temp_directory_path() / "brv_render_texture";
    std::filesystem::create_directories(folder / "art");
    QImage image(8, 8, QImage::Format_RGBA8888);  // big enough that filtering blurs no test point
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixelColor(x, y, y >= 4 ? Qt::green : x < 4 ? Qt::red : Qt::white);
    // Checked before the resources are swapped, so a failed save returns with the usual ones still
    // installed.
    ASSERT_TRUE(image.save(QString::fromStdString((folder / "art" / "check.png").string())));
    Resources::install(std::make_unique<FolderResources>(folder));

    Material m = flat(kWhite);
    m.texture = "art/check";
    addModel("#rectangle", glm::scale(at(0, 0, 4), {3, 3, 1}), m);
    // Red is top left, white top right and green the lower half. An upside-down texture would put
    // green at the upper points, and a mirrored one would swap red and white.
    auto ok = [&](const QImage& i) {
        return near(pixel(i, 0.4, 0.33), kRed) && near(pixel(i, 0.6, 0.33), kWhite) &&
               near(pixel(i, 0.5, 0.7), kGreen);
    };
    QImage shown = drawUntil(ok);
    // The resources are shared by the whole process, so the real assets go back before the
    // expectation, whatever its result.
    Resources::install(
        std::make_unique<FolderResources>(std::filesystem::path(BRV_SOURCE_DIR) / "assets"));
    EXPECT_TRUE(ok(shown));
}

}  // namespace
}  // namespace brv

namespace brv {
namespace {

// A scene load destroys every camera before the next scene makes its own.
TEST_F(QtRenderBackendTest, ACameraMadeAfterTheLastOneWasDestroyedDraws) {
    addModel("#cube", at(0, 0, 5), flat(kRed));
    drawUntil([&](const QImage& i) { return near(pixel(i, 0.5, 0.5), kRed); });
    cameras.clear();
    // Accepts the first grabbed picture, so the backend draws a frame with no camera at all before
    // the new one arrives.
    drawUntil([](const QImage&) { return true; });
    camera = addCamera(glm::mat4(1.0f), {});
    QImage image = drawUntil([&](const QImage& i) { return near(pixel(i, 0.5, 0.5), kRed); });
    EXPECT_TRUE(near(pixel(image, 0.5, 0.5), kRed));
}

}  // namespace
}  // namespace brv
