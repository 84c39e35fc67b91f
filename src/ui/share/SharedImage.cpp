/*
 * Keeps one picture on disk and passes it to the share sheet. write() and share() are linked only
 * by the path from file(), so a share needs an earlier successful write. share() looks for the
 * file itself and does not rely on a remembered result.
 */
#include "ui/share/SharedImage.hpp"

#include "base/log/Log.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/services/ShareSheet.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv {

std::filesystem::path SharedImage::file() {
    return Engine::current().platform().dataDir() / kFileName;
}

bool SharedImage::write(const RgbImage* image) {
    if (!image || !image->valid()) {
        log::error("there is no picture to share");
        return false;
    }
    return image->writePng(file());
}

bool SharedImage::share(const std::string& message, const std::string& title) {
    // With an error code passed in, a failed lookup counts as "no file" and does not throw.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file(), ec)) {
        log::error("the picture to share was never written to {}", file().string());
        sayFailed();
        return false;
    }
    const ShareOutcome outcome = ShareSheet::current().share({file(), kMimeType, message, title});
    if (!outcome.handed) {
        sayFailed();
        return false;
    }
    // An empty keptAt means there is no place to tell the player about.
    if (!outcome.keptAt.empty())
        Alert::create(LM::getText("sharedTo", Alert::literal(outcome.keptAt.string())), nullptr,
                      nullptr, false);
    return true;
}

void SharedImage::sayFailed() { GameHint::create(LM::getText("shareFailed"), GameHint::kWarning); }

}  // namespace brv
