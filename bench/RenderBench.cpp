// The 3D renderer with the kick scene's load: 170 moving boxes (low-poly parts; the built-in
// sphere is far heavier) under one shadow-casting sun, each with a ground shadow.
// Needs an X display (./run bench provides one); prints -1 without.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <chrono>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "BenchRegistry.hpp"
#include "platform/render/QtRenderBackend.hpp"

namespace brv {
namespace {

constexpr int kParts = 170;
// Frames that count towards the figures; the warm-up frames come on top and enter neither.
constexpr int kFrames = 120;

struct Measured {
    double frameMs = -1;
    double updateUs = -1;
};

// The pose depends only on box and frame, so runs repeat exactly. Box 20 has x = fmod(14, 12) - 6
// = -4 and z = 8; y swings between 0.1 and 0.9.
glm::mat4 partPose(int i, int frame) {
    float t = static_cast<float>(frame) * 0.05f + static_cast<float>(i);
    glm::vec3 p(std::fmod(static_cast<float>(i) * 0.7f, 12.0f) - 6.0f, 0.5f + 0.4f * std::sin(t),
                8.0f + static_cast<float>(i % 10));
    glm::mat4 m = glm::translate(glm::mat4(1.0f), p);
    // Applied to a vertex from right to left: scale, spin, then move, so each box turns about its
    // own centre.
    return glm::scale(glm::rotate(m, t, {0.3f, 1.0f, 0.1f}), glm::vec3(0.4f));
}

Measured measure() {
    Measured out;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return out;
    static int argc = 1;
    static char name[] = "brv-bench";
    static char* argv[] = {name, nullptr};
    // Qt allows one application object per process, so one that already exists is reused.
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);

    QQuickWindow window;
    window.resize(360, 640);
    auto* layer = new QQuickItem(window.contentItem());
    layer->setSize(QSizeF(360, 640));
    // Declared after the window that owns the layer, and before the parts, so destruction runs
    // parts, backend, window.
    QtRenderBackend backend(layer);
    auto camera = backend.createCamera();
    camera->setSettings({});
    camera->setWorldTransform(glm::translate(glm::mat4(1.0f), {0, 3, 0}));
    auto light = backend.createLight();
    LightSettings sun;
    sun.castsShadow = true;
    light->setSettings(sun);
    light->setWorldTransform(glm::rotate(glm::mat4(1.0f), glm::radians(50.0f), {1, 0, 0}));
    std::vector<std::unique_ptr<RenderModel>> parts;
    for (int i = 0; i < kParts; ++i) {
        parts.push_back(backend.createModel());
        parts.back()->setMesh("#cube");
        Material m;
        // Red climbs from 0.2 to 0.876 over the boxes, giving each its own material.
        m.color = {0.2f + 0.004f * static_cast<float>(i), 0.4f, 0.8f, 1.0f};
        parts.back()->setMaterial(m);
        parts.back()->setCastsShadow(true);
    }
    int swapped = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, [&swapped] { ++swapped; });
    window.show();

    double updateNs = 0;
    QElapsedTimer timer;
    for (int frame = -10; frame < kFrames; ++frame) {  // ten frames to warm up
        if (frame == 0) timer.start();
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kParts; ++i)
            parts[static_cast<size_t>(i)]->setWorldTransform(partPose(i, frame));
        // Covers computing and setting the poses, not the drawing that follows.
        if (frame >= 0)
            updateNs +=
                std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
                    .count();
        // Waits for one more swap before the next update. The two-second cap keeps a window that
        // stops drawing from hanging the loop, though such waits still count in frameMs.
        int target = swapped + 1;
        QElapsedTimer wait;
        wait.start();
        while (swapped < target && wait.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // Both are averages per frame: 2.4 s in total gives 20 ms. updateUs is for all the boxes
    // together, not for one.
    out.frameMs = static_cast<double>(timer.nsecsElapsed()) / 1e6 / kFrames;
    out.updateUs = updateNs / 1e3 / kFrames;
    return out;
}

// The static runs the measurement once, on first use, so both figures describe the same run.
const Measured& measured() {
    static Measured m = measure();
    return m;
}

const bool registered =
    bench::add("render_170_boxes_frame_ms", [] { return measured().frameMs; }) &&
    bench::add("render_170_boxes_update_us", [] { return measured().updateUs; });

}  // namespace
}  // namespace brv
