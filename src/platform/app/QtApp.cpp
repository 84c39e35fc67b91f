/*
 * Brings up the toolkit application and then plugs the platform into an engine. The constructor
 * settles the data folder before it opens the log inside it, and install() later puts the settings
 * file in the same folder. install() builds the host before showing its window and starting its
 * loop. exec() then hands control to the toolkit's event loop, which drives the rest.
 */
#include "platform/app/QtApp.hpp"

#include <QFont>
#include <QFontDatabase>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <regex>

#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/Settings.hpp"
#include "platform/app/FrameLoop.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/app/QtMessages.hpp"
#include "platform/app/QtPlatformServices.hpp"

namespace brv {
namespace {
constexpr const char* kSettingsFile = "settings.json";
constexpr const char* kLogFile = "brevantis.log";
constexpr const char* kLatinFont = "Inter";
constexpr const char* kChineseFont = "WenQuanYi Micro Hei";
// The installed desktop entry's name without ".desktop": desktops match the window to it, and
// so to its icon.
constexpr const char* kDesktopEntry = "org.brevantis.Brevantis";
}  // namespace

bool QtApp::preparePlatform(bool headless) {
    if (headless) {
        // Qt reads this variable while the QGuiApplication is constructed, so setting it later
        // would have no effect.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return true;
    }
#if defined(__linux__) && !defined(__ANDROID__)
    bool chosen = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    bool display =
        qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    // A platform chosen through the environment is accepted even without a display variable.
    if (!chosen && !display) {
        std::fprintf(stderr,
                     "No display found: set DISPLAY (or run under xvfb-run), or pass "
                     "--headless.\n");
        return false;
    }
#endif
    return true;
}

std::optional<QSize> QtApp::parseSize(const std::string& text) {
    static const std::regex pattern(R"((\d{2,5})[xX](\d{2,5}))");
    std::smatch m;
    // The whole text has to match: "720x1280" gives 720 by 1280, while "7x1280" or "720x1280px"
    // gives nothing. The limit of five digits keeps std::stoi within the range of int.
    if (!std::regex_match(text, m, pattern)) return std::nullopt;
    return QSize(std::stoi(m[1]), std::stoi(m[2]));
}

std::filesystem::path QtApp::defaultDataDir() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return dir.isEmpty() ? std::filesystem::current_path() / "data"
                         : std::filesystem::path(dir.toStdString());
}

QtApp::QtApp(int& argc, char** argv, AppOptions options) : options_(std::move(options)) {
    // The name comes first because Qt makes it part of AppDataLocation, which defaultDataDir()
    // asks for below.
    QCoreApplication::setApplicationName(QStringLiteral("Brevantis"));
    QtMessages::routeToLog();
    app_ = std::make_unique<QGuiApplication>(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopEntry));
    dataDir_ = options_.dataDir.empty() ? defaultDataDir() : options_.dataDir;
    std::error_code ec;
    // The error code form does not throw, so a folder that cannot be made is logged and the start
    // goes on.
    std::filesystem::create_directories(dataDir_, ec);
    if (ec) log::error("cannot make the data folder {}: {}", dataDir_.string(), ec.message());
    log::openFile((dataDir_ / kLogFile).string());
    setUpFonts();
}

// The window and its items have to go while the QGuiApplication still exists.
QtApp::~QtApp() { host_.reset(); }

void QtApp::setUpFonts() {
    QStringList families = QFontDatabase::families();
    for (const char* family : {kLatinFont, kChineseFont})
        if (!families.contains(QLatin1String(family)))
            log::warn("font {} is not installed; texts fall back to the system font", family);
    // Chinese glyphs come from the second font wherever the first has none.
    QFont::insertSubstitution(QLatin1String(kLatinFont), QLatin1String(kChineseFont));
    QGuiApplication::setFont(QFont(QString::fromLatin1(kLatinFont)));
}

void QtApp::install(Engine& engine) {
    engine.setSettings(std::make_unique<Settings>(dataDir_ / kSettingsFile));
    engine.setPlatform(std::make_unique<QtPlatformServices>(dataDir_, options_.editorRun));
    QSize size = options_.window.value_or(GameWindow::fittingSize());
    host_ = std::make_unique<GameHost>(engine, QtAssets::fromEnvironment(), size);
    // The loop starts below whether or not the window is shown.
    if (options_.showWindow) host_->window().view().show();
    host_->loop().start();
}

int QtApp::exec() { return QGuiApplication::exec(); }

}  // namespace brv
