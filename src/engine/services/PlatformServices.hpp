#pragma once
// Facts about the device and the folders the game may write to.

#include <filesystem>
#include <string>

namespace brv {

class PlatformServices {
public:
    virtual ~PlatformServices() = default;
    // The device language as an English name ("English", "ChineseSimplified", "Spanish", ...).
    virtual std::string systemLanguage() const = 0;
    // A stable id of this installation.
    virtual std::string deviceId() const = 0;
    // Where careers, replays, settings and logs live.
    virtual std::filesystem::path dataDir() const = 0;
    // Shows a web address in the device's browser; false when there is none to show it.
    virtual bool openUrl(const std::string& /*url*/) { return false; }
    // A development run, started by a developer to work on the game: the in-game debug aids
    // (kick-scene shortcuts, camera outline, ball-touch marker, match skip buttons) act only
    // then. A player's run never is one.
    virtual bool editorRun() const { return false; }
};

// Whether this process's engine runs a development run; false while no engine exists.
bool isEditorRun();

// Fixed answers, for tests and for a headless run with a given data folder.
class FixedPlatformServices final : public PlatformServices {
public:
    FixedPlatformServices(std::filesystem::path dataDir, std::string language = "English",
                          std::string deviceId = "local-device")
        : dataDir_(std::move(dataDir)), language_(std::move(language)), id_(std::move(deviceId)) {}
    std::string systemLanguage() const override { return language_; }
    std::string deviceId() const override { return id_; }
    std::filesystem::path dataDir() const override { return dataDir_; }
    void setSystemLanguage(std::string language) { language_ = std::move(language); }
    // Keeps the address instead of showing it.
    bool openUrl(const std::string& url) override {
        lastUrl_ = url;
        return true;
    }
    const std::string& lastOpenedUrl() const { return lastUrl_; }
    bool editorRun() const override { return editorRun_; }
    void setEditorRun(bool on) { editorRun_ = on; }

private:
    std::filesystem::path dataDir_;
    std::string language_;
    std::string id_;
    std::string lastUrl_;
    bool editorRun_ = false;
};

}  // namespace brv
