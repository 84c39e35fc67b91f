#pragma once
// The desktop and phone application around the engine: the toolkit, the data folder with its
// settings and log, the window, the input feed, the UI backend and the frame loop.
//   QtApp::preparePlatform(headless);   // before anything touches the toolkit
//   QtApp app(argc, argv, options);
//   Engine engine;
//   app.install(engine);                 // settings, device facts, UI, input, loop
//   return app.exec();

#include <QGuiApplication>
#include <QSize>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace brv {

class Engine;
class GameHost;

struct AppOptions {
    std::filesystem::path dataDir;  // empty: the platform's usual folder
    std::optional<QSize> window;    // empty: fits the desktop
    bool headless = false;          // offscreen platform, nothing on screen
    bool showWindow = true;
    bool editorRun = false;  // a development run: the in-game debug aids act
};

class QtApp {
public:
    // Picks the offscreen platform for a headless run. False, with one line on stderr, when a
    // window is wanted and there is no display to open it on.
    static bool preparePlatform(bool headless);
    // "WxH" as a size; empty for anything else.
    static std::optional<QSize> parseSize(const std::string& text);
    // The platform's usual folder for the game's data.
    static std::filesystem::path defaultDataDir();

    QtApp(int& argc, char** argv, AppOptions options);
    ~QtApp();

    // Inter for Latin texts, with WenQuanYi Micro Hei behind it for Chinese.
    static void setUpFonts();

    // Installs the platform's services into the engine and opens the window.
    void install(Engine& engine);
    int exec();

    GameHost& host() { return *host_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    AppOptions options_;
    std::unique_ptr<QGuiApplication> app_;
    std::filesystem::path dataDir_;
    std::unique_ptr<GameHost> host_;
};

}  // namespace brv
