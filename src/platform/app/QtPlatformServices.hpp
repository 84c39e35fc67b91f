#pragma once
// Device facts from the toolkit: the system language by English name, and a stable
// installation id kept in the data folder; web addresses open in the desktop's browser. A
// development run is one started with --editor.

#include <filesystem>
#include <string>

#include "engine/services/PlatformServices.hpp"

namespace brv {

class QtPlatformServices final : public PlatformServices {
public:
    explicit QtPlatformServices(std::filesystem::path dataDir, bool editorRun = false);
    std::string systemLanguage() const override;
    std::string deviceId() const override { return deviceId_; }
    std::filesystem::path dataDir() const override { return dataDir_; }
    bool openUrl(const std::string& url) override;
    bool editorRun() const override { return editorRun_; }

private:
    std::filesystem::path dataDir_;
    std::string deviceId_;
    bool editorRun_;
};

}  // namespace brv
