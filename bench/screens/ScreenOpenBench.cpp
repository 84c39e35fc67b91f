// screen_open_ms: the slowest screen of the career road at its second opening, from the call
// that opens it to its first drawn frame in a real window, on a loaded career. The first
// opening pays for compiling the template once, which a player meets once a run; the second
// is what every later visit costs. BRV_BENCH_DETAIL=1 prints each screen's figure on the error
// stream; -1 without an X display.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "BenchRegistry.hpp"
#include "app/GameSetup.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/services/Settings.hpp"
#include "engine/ui/UiElement.hpp"
#include "platform/app/FrameLoop.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/app/QtApp.hpp"
#include "screens/ScreenCatalog.hpp"
#include "support/HubCareer.hpp"

namespace brv::bench {
namespace {

constexpr int kSettleFrames = 90;   // lets a screen's show effect and deferred work finish
constexpr int kFrameWaitMs = 5000;  // a frame not shown by then counts as nothing opened

// Every screen template of the game: "ui/<family>/<Name>View" files under assets/ui.
std::vector<std::string> shippedScreens() {
    std::vector<std::string> found;
    std::filesystem::path ui = std::filesystem::path(BRV_SOURCE_DIR) / "assets";
    for (const auto& file : std::filesystem::recursive_directory_iterator(ui / "ui")) {
        std::string stem = file.path().stem().string();
        if (file.path().extension() != ".qml" || !stem.ends_with("View")) continue;
        found.push_back(std::filesystem::relative(file.path(), ui).replace_extension().string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

class ScreenTimer {
public:
    ScreenTimer(Engine& engine, GameHost& host) : engine_(engine), host_(host) {}

    // Opens, draws, closes; ms from opening to the first drawn frame, or -1 when nothing opened.
    // What an attempt leaves is closed as well, opened or not: a screen that declines may open
    // another in its place (the sign-in offer opens the hub), which would otherwise stay under
    // every later screen and be drawn with each of them.
    double openOnce(const std::function<bool()>& open) {
        std::set<const GameObject*> before;
        for (const auto& root : engine_.roots()) before.insert(root.get());
        QQuickWindow& view = host_.window().view();
        // Nothing of the settling may still be on its way to the screen when the clock starts.
        view.grabWindow();
        std::atomic<bool> swapped = false;
        // Emitted on the render thread, as the window system shows the frame.
        const QMetaObject::Connection shown =
            QObject::connect(&view, &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
        QElapsedTimer timer;
        timer.start();
        double ms = -1;
        if (open()) {
            host_.loop().stepOnce();
            view.update();
            // The frame that step asked for, as the player sees it; grabbing would draw another.
            while (!swapped && timer.elapsed() < kFrameWaitMs)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            ms = swapped ? double(timer.nsecsElapsed()) / 1e6 : -1;
        }
        QObject::disconnect(shown);
        settle();
        for (const auto& root : engine_.roots())
            if (!before.count(root.get())) engine_.destroy(root.get());
        settle();
        return ms;
    }

private:
    void settle() {
        for (int i = 0; i < kSettleFrames; ++i) host_.loop().stepOnce();
    }
    Engine& engine_;
    GameHost& host_;
};

double slowestScreenMs() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return -1;
    static int argc = 1;
    static char name[] = "brv-bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    QtApp::setUpFonts();
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    Engine engine;
    test::HubCareer career(engine, "Noor Halvik");
    auto settingsFile = std::filesystem::temp_directory_path() / "brv-bench-screens.json";
    engine.setSettings(std::make_unique<Settings>(settingsFile));
    GameHost host(engine, QtAssets({QString::fromUtf8(BRV_SOURCE_DIR "/assets")}), {540, 960});
    GameSetup::installBackends(engine, host, 7);
    host.window().view().show();
    host.loop().setManual(true);
    ScreenTimer timer(engine, host);

    double slowest = -1;
    std::string slowestName;
    const bool detail = !qEnvironmentVariableIsEmpty("BRV_BENCH_DETAIL");
    auto measure = [&](const std::string& screen, const std::function<bool()>& open) {
        timer.openOnce(open);
        double ms = timer.openOnce(open);
        if (detail) std::fprintf(stderr, "  %s %.2f\n", screen.c_str(), ms);
        if (ms > slowest) slowest = ms, slowestName = screen;
    };
    std::set<std::string> covered;
    for (const ScreenEntry& screen : screenCatalog()) {
        covered.insert(screen.templatePath);
        measure(screen.templatePath, screen.open);
    }
    // A screen without its row yet: its template alone.
    for (const std::string& path : shippedScreens())
        if (!covered.count(path))
            measure(path + " (template)", [&] { return UiElement::instantiate(path) != nullptr; });
    if (detail) std::fprintf(stderr, "  slowest: %s\n", slowestName.c_str());
    EnergyControler::destroy();
    engine.quit();
    return slowest;
}

const bool kRegistered = add("screen_open_ms", slowestScreenMs);

}  // namespace
}  // namespace brv::bench
