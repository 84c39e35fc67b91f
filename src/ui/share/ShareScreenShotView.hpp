#pragma once
// The screen that offers a screenshot for sharing ("ui/league/ShareScreenShotView"): a white
// flash, the picture sliding in, and its buttons popping up one after another. Opening writes
// the picture to the shared file; share hands that file on, save confirms it is kept and
// where, close frees the picture. Without a picture, or when the file could not be written,
// nothing is shown as shared or saved: both buttons say it failed.

#include <filesystem>
#include <optional>
#include <string>

#include "base/image/RgbImage.hpp"
#include "engine/core/Component.hpp"

namespace brv {

class ShareScreenShotView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/ShareScreenShotView";
    static constexpr float kFlashSeconds = 0.2f;
    static constexpr float kShotDrop = 160.0f;  // points above its place where the shot starts
    static constexpr float kShotStartScale = 1.15f;
    static constexpr float kShotSeconds = 0.45f;
    static constexpr float kButtonDelay = 0.5f;  // s before the first button
    static constexpr float kButtonStep = 0.07f;  // s between buttons
    static constexpr float kButtonSeconds = 0.35f;
    static constexpr float kButtonStartScale = 0.1f;

    // The view for the picture; tex may be empty (a capture that failed).
    static ShareScreenShotView* create(std::optional<RgbImage> tex);

    std::filesystem::path filePath;
    std::optional<RgbImage> tex;

    void share();
    void saveToLocal();
    void Close();
    // The picture is in filePath, written by this view.
    bool written() const { return _written; }

protected:
    void awake() override;
    void start() override;

private:
    void flash();
    void showShot();
    void popButtons();

    bool _written = false;
    bool _closing = false;
};

}  // namespace brv
