// The kick scene in its busiest layout (the generated league level with the most figures):
//   kick_frame_us  99th percentile of one logic frame (logic and physics, no window) while the
//                  figures wait, a full-power shot flies and the scene settles;
//   kick_load_ms   the second load of the scene in a 540 x 960 window: its build and first
//                  logic frame;
//   kick_fps       frames that window draws a second under software rendering, ball in flight;
//   peak_rss_mb    the most memory resident while the scene is loaded twice and drawn.
// The window figures need an X display (./run bench provides one); they are -1 without.
// BRV_BENCH_DETAIL=1 prints the frame times of kick_frame_us on the error stream: the median
// and the slowest frames, each with its number (the shot leaves at frame 60).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickView>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "BenchRegistry.hpp"
#include "data/career/LeagueStatusVO.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/NullRender.hpp"
#include "engine/services/Resources.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "kick/setup/KickSceneBuilder.hpp"
#include "kick/shot/Shoot.hpp"
#include "platform/app/FrameLoop.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/render/QtRenderBackend.hpp"

namespace brv {
namespace {

constexpr int kWaitFrames = 60;     // the figures stand before the kick
constexpr int kFlightFrames = 240;  // the shot, its rebound and the settling
constexpr double kFpsSeconds = 4.0;
constexpr int kSettleMs = 500;         // drawing settles before the shot and the count
constexpr int kFirstVisitFrames = 30;  // the first load is drawn a while before it is left
const QSize kWindow(540, 960);

// A league chance, as a career match draws it.
struct Chance {
    uint64_t seed = 1;
    KickType kind = KickType::FREEKICK;
};

// Late in a career, in the hardest league: the most defenders the generator puts out.
void leagueCareer() {
    auto career = std::make_shared<LeagueStatusVO>();
    career->season = 3;
    career->round = 20;
    const auto& leagues = LeagueConfProxy::instance().getLeagueVOList();
    auto hardest = std::max_element(leagues.begin(), leagues.end(),
                                    [](auto& a, auto& b) { return a.difficulty < b.difficulty; });
    career->myLeagueIndex = hardest->index;
    CookieForLeague::setCurrentLeagueData(career);
    GameSession::mode = GameMode::LEAGUE;
}

void generate(const Chance& c) {
    Random::seed(c.seed);
    LevelDataCondition condition;
    condition.kickType = c.kind;
    LeagueLevelManager::generate(condition);
}

int figures(const LevelData& l) {
    return static_cast<int>(l.friends.size() + l.enemeys.size()) + l.playerWallNum;
}

// The chance whose level puts the most figures on the pitch.
const Chance& busiest() {
    static const Chance found = [] {
        Resources::install(std::make_unique<FolderResources>(BRV_SOURCE_DIR "/assets"));
        leagueCareer();
        Chance best;
        int most = -1;
        for (KickType kind : {KickType::NORMAL, KickType::FREEKICK, KickType::CORNOR,
                              KickType::SLIDELINE, KickType::PASS})
            for (uint64_t seed = 1; seed <= 60; ++seed) {
                generate({seed, kind});
                int n = figures(*LeagueLevelManager::current());
                if (n > most) most = n, best = {seed, kind};
            }
        return best;
    }();
    return found;
}

// A full-power drive at the far post.
void shoot() {
    GameObject* ball = KickSceneObjects::ball();
    auto* shot = ball ? ball->getComponent<Shoot>() : nullptr;
    if (!shot) return;
    glm::vec3 at = ball->transform().position(), post(2.5f, 0.0f, 50.5f);
    glm::vec3 dir = glm::normalize(glm::vec3(post.x - at.x, 0.0f, post.z - at.z));
    shot->shoot(dir, 1.0f, {0.4f, 0.1f});
}

// The median frame and the slowest ones, for finding where a high percentile comes from.
void printFrameDetail(const std::vector<double>& us) {
    std::vector<size_t> order(us.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return us[a] > us[b]; });
    std::fprintf(stderr, "kick_frame_us median %.1f, slowest:", us[order[order.size() / 2]]);
    for (size_t i = 0; i < std::min<size_t>(8, order.size()); ++i)
        std::fprintf(stderr, " %.0f (frame %zu)", us[order[i]], order[i]);
    std::fprintf(stderr, "\n");
}

double frameP99Us() {
    generate(busiest());
    Engine engine;
    auto render = std::make_unique<NullRenderBackend>();
    render->setViewSize({540.0f, 960.0f});
    engine.setRender(std::move(render));
    KickSceneBuilder::build(engine);
    std::vector<double> us;
    for (int frame = 0; frame < kWaitFrames + kFlightFrames; ++frame) {
        if (frame == kWaitFrames) shoot();
        auto start = std::chrono::steady_clock::now();
        engine.step();
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    if (std::getenv("BRV_BENCH_DETAIL")) printFrameDetail(us);
    std::sort(us.begin(), us.end());
    return us[static_cast<size_t>(0.99 * static_cast<double>(us.size() - 1))];
}

// Resident memory now and at its peak since the last reset, megabytes.
double rssMb(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(std::string(field).size())) / 1024;
    return -1;
}

void resetPeakRss() { std::ofstream("/proc/self/clear_refs") << "5"; }

struct Windowed {
    double loadMs = -1;
    double fps = -1;
    double peakMb = -1;
};

double loadMs(Engine& engine) {
    generate(busiest());
    auto start = std::chrono::steady_clock::now();
    engine.loadScene("KickScene");
    engine.step();  // the load happens at the end of this frame, the next starts the scene
    engine.step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

Windowed measureWindowed() {
    Windowed out;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return out;
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    static int argc = 1;
    static char name[] = "brv-bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    busiest();
    resetPeakRss();
    auto owned = std::make_unique<Engine>();
    Engine& engine = *owned;
    auto hostOwned =
        std::make_unique<GameHost>(engine, QtAssets({QString(BRV_SOURCE_DIR "/assets")}), kWindow);
    GameHost& host = *hostOwned;
    engine.setRender(std::make_unique<QtRenderBackend>(host.window().layer3d()));
    engine.defineScene("KickScene", [](Engine& e) { KickSceneBuilder::build(e); });
    engine.defineScene("Empty", [](Engine&) {});
    host.loop().setManual(true);
    host.window().view().show();
    loadMs(engine);
    for (int i = 0; i < kFirstVisitFrames; ++i) host.loop().stepOnce();
    engine.loadScene("Empty");
    host.loop().stepOnce();
    out.loadMs = loadMs(engine);

    int swapped = 0;
    QObject::connect(&host.window().view(), &QQuickWindow::frameSwapped, [&] { ++swapped; });
    host.loop().setManual(false);
    host.loop().start();
    QElapsedTimer timer;
    timer.start();
    bool shot = false;
    int first = swapped;
    while (timer.elapsed() < kFpsSeconds * 1000) {
        if (!shot && timer.elapsed() > kSettleMs) {
            shoot();
            shot = true;
            first = swapped;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    out.fps = (swapped - first) / ((double(timer.elapsed()) - kSettleMs) / 1000.0);
    out.peakMb = rssMb("VmHWM:");
    // As the game closes: drawing stops, the engine goes while its window still stands.
    host.loop().setManual(true);
    engine.quit();
    host.window().view().hide();
    QCoreApplication::processEvents();
    owned.reset();
    hostOwned.reset();
    return out;
}

const Windowed& windowed() {
    static const Windowed w = measureWindowed();
    return w;
}

const bool registered = bench::add("kick_frame_us", frameP99Us) &&
                        bench::add("kick_load_ms", [] { return windowed().loadMs; }) &&
                        bench::add("kick_fps", [] { return windowed().fps; }) &&
                        bench::add("peak_rss_mb", [] { return windowed().peakMb; });

}  // namespace
}  // namespace brv
