#include "ui/replay/ReplayGallery.hpp"

namespace brv {

namespace {
std::unique_ptr<ReplayGallery>& slot() {
    static std::unique_ptr<ReplayGallery> gallery = std::make_unique<NoReplayGallery>();
    return gallery;
}
}  // namespace

ReplayGallery& ReplayGallery::current() { return *slot(); }

void ReplayGallery::install(std::unique_ptr<ReplayGallery> gallery) {
    slot() = gallery ? std::move(gallery) : std::make_unique<NoReplayGallery>();
}

}  // namespace brv
