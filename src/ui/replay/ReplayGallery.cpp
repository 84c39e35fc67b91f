/*
 * Keeps one installed gallery for the whole program and forwards likes and uploads to AWSManager
 * when it has a store.
 */
#include "ui/replay/ReplayGallery.hpp"

#include "replay/cloud/AWSManager.hpp"
#include "ui/replay/UploadReplayView.hpp"

namespace brv {

namespace {
std::unique_ptr<ReplayGallery>& slot() {
    // Made on first use and never left null, so current() can dereference it.
    static std::unique_ptr<ReplayGallery> gallery = std::make_unique<NoReplayGallery>();
    return gallery;
}
}  // namespace

ReplayGallery& ReplayGallery::current() { return *slot(); }

void ReplayGallery::install(std::unique_ptr<ReplayGallery> gallery) {
    // Destroys the gallery it replaces, so a reference from current() must not be held across this
    // call.
    slot() = gallery ? std::move(gallery) : std::make_unique<NoReplayGallery>();
}

ReplayGallery::Answer CloudReplayGallery::like(const std::string& galleryName) {
    AWSManager& service = AWSManager::instance();
    if (!service.hasStore() || galleryName.empty()) return Answer::NotAvailable;
    // Done says that the like was handed on, not that it was counted.
    service.like(galleryName);
    return Answer::Done;
}

// The form shares the file being played; the controls name it only to say which one that is.
ReplayGallery::Answer CloudReplayGallery::openUpload(const std::string& /*replayFile*/,
                                                     std::function<void()> onClose) {
    if (!AWSManager::instance().hasStore()) return Answer::NotAvailable;
    return UploadReplayView::create(std::move(onClose)) ? Answer::Done : Answer::NotAvailable;
}

}  // namespace brv
