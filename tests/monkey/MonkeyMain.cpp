// football-monkey: a seeded run of random taps, drags, typed names and back keys over the game's
// real screens, in a real window, from an empty data folder, as a player's run (no development
// aids). It exits 0 when the run logged no error, never stopped drawing, never met a screen it
// could not leave, and left careers that load when the game starts again; 1 otherwise, 77
// without a display. The event log has one line an event, so a failing seed can be read
// through or run again:
//   xvfb-run -a football-monkey --seed 7 --events 100000 --screenshot-every 500
#include <dlfcn.h>
#include <link.h>

#include <CLI/CLI.hpp>
#include <QGuiApplication>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "base/log/Log.hpp"
#include "monkey/Monkey.hpp"
#include "monkey/MonkeyGame.hpp"
#include "platform/app/QtApp.hpp"
#include "platform/app/QtMessages.hpp"

namespace {

constexpr int kNoDisplay = 77;  // CTest's skip code

// Keeps every shared library loaded until the process ends. The toolkit unloads the GL driver
// when its window goes; what the driver still held is then reported by the leak checker with no
// library to name, so its suppressions could not match it.
void keepLibrariesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0] != '\0')
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

// Aborts the run with the event it was busy with when the game stops answering: a hang would
// otherwise hold a CI job until its own time-out, and say nothing.
class Watchdog {
public:
    Watchdog(const brv::Monkey& monkey, int limitSeconds)
        : monkey_(monkey), limit_(limitSeconds), thread_([this] { watch(); }) {}
    ~Watchdog() {
        done_ = true;
        thread_.join();
    }
    void beat() { last_ = now(); }

private:
    static int64_t now() {
        using namespace std::chrono;
        return duration_cast<seconds>(steady_clock::now().time_since_epoch()).count();
    }
    void watch() {
        while (!done_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (now() - last_ <= limit_) continue;
            std::cerr << "FAULT: the game did not answer for " << limit_
                      << " s; last event: " << monkey_.currentLine() << std::endl;
            std::abort();
        }
    }
    const brv::Monkey& monkey_;
    int64_t limit_;
    std::atomic<int64_t> last_ = now();
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

std::filesystem::path freshFolder(uint64_t seed) {
    auto dir = std::filesystem::temp_directory_path() /
               ("brv-monkey-" + std::to_string(seed) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"A seeded random-input run over the game's real screens"};
    brv::MonkeyOptions options;
    std::string eventLogPath;
    std::string shotDir = "monkey-screenshots";
    std::string window = "540x960";
    int hangSeconds = 300;
    bool keep = false;
    cli.add_option("--seed", options.seed, "Seed of the input and of the game's random numbers");
    cli.add_option("--events", options.events,
                   "Events to send (0: only read back the careers of --data-dir)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--screenshot-every", options.screenshotEvery,
                   "Save a screenshot every N events (0: only at faults)")
        ->check(CLI::NonNegativeNumber);
    cli.add_flag("--stop-on-fault", options.stopOnFault, "End the run at the first fault");
    cli.add_option("--stuck-after", options.stuckEvents,
                   "Events on one screen before every way out of it is tried")
        ->check(CLI::PositiveNumber);
    cli.add_option("--event-log", eventLogPath, "Event log file (default monkey-<seed>.log)");
    cli.add_option("--screenshots", shotDir, "Folder for screenshots");
    cli.add_option("--window", window, "Window size as WxH");
    cli.add_option("--hang-seconds", hangSeconds, "Real seconds without an answer that abort");
    cli.add_flag("--keep-data", keep, "Keep the data folder after the run");
    std::string givenDir;
    cli.add_option("--data-dir", givenDir,
                   "Play on this data folder, kept afterwards, instead of a fresh one");
    CLI11_PARSE(cli, argc, argv);
    if (eventLogPath.empty()) eventLogPath = "monkey-" + std::to_string(options.seed) + ".log";
    std::optional<QSize> size = brv::QtApp::parseSize(window);
    if (!size) {
        std::cerr << "--window expects WxH, such as 540x960\n";
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::cerr << "no X display: run under xvfb-run\n";
        return kNoDisplay;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // a silent device: the machine may have none
    qputenv("QT_QPA_PLATFORM", "xcb");

    const std::filesystem::path dataDir =
        givenDir.empty() ? freshFolder(options.seed) : std::filesystem::path(givenDir);
    keep = keep || !givenDir.empty();
    // Ctrl-C or a terminating signal ends the run after the event under way, and the careers
    // are still read back.
    std::signal(SIGINT, [](int) { brv::Monkey::requestStop(); });
    std::signal(SIGTERM, [](int) { brv::Monkey::requestStop(); });
    brv::QtMessages::routeToLog();
    QGuiApplication app(argc, argv);
    brv::QtApp::setUpFonts();
    brv::log::setConsoleLevel(brv::log::Level::Warning);
    brv::log::openFile((dataDir / "brevantis.log").string());
    std::ofstream eventLog(eventLogPath);

    const auto began = std::chrono::steady_clock::now();
    int careers = 0;
    int faults = 0;
    int sent = 0;
    {
        brv::MonkeyGame game(dataDir, shotDir, options.seed, *size);
        game.start();
        brv::Monkey monkey(game, options, eventLog);
        Watchdog watchdog(monkey, hangSeconds);
        monkey.setBeat([&watchdog] { watchdog.beat(); });
        monkey.run();
        keepLibrariesLoaded();
        sent = monkey.eventsSent();
        careers = monkey.checkCareersLoad();
        faults = monkey.faults();
        std::cout << "monkey seed " << options.seed << ": " << sent << " events, "
                  << monkey.restarts() << " restarts, " << monkey.screensSeen().size()
                  << " screens, " << careers << " careers saved, " << faults << " faults\n";
        std::cout << "screens:";
        for (const std::string& s : monkey.screensSeen()) std::cout << ' ' << s;
        std::cout << '\n';
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << "time " << seconds << " s, " << (sent > 0 ? 1000.0 * seconds / sent : 0.0)
              << " ms an event; event log " << eventLogPath << ", data folder " << dataDir.string()
              << std::endl;  // before the leak checker's report, which ends the process itself
    if (!keep && faults == 0) std::filesystem::remove_all(dataDir);
    return faults == 0 ? 0 : 1;
}
