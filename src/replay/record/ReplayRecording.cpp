#include "replay/record/ReplayRecording.hpp"

#include "replay/ReplayManager.hpp"
#include "replay/record/ReplayEventData.hpp"

namespace brv {

std::shared_ptr<ReplayData> ReplayRecording::replay() const {
    const ReplayManager* recorder = ReplayManager::instance;
    // A replay of the attempt shows what was recorded of it.
    const bool made = recorder && (recorder->recording() || recorder->replaying());
    return made ? ReplayManager::data : nullptr;
}

int ReplayRecording::frames() const {
    const std::shared_ptr<ReplayData> data = replay();
    return data ? static_cast<int>(data->frames.size()) : 0;
}

void ReplayRecording::setMinute(int minute) {
    if (const std::shared_ptr<ReplayData> data = replay()) data->time = minute;
}

void ReplayRecording::addBullEyeHit() {
    const ReplayManager* recorder = ReplayManager::instance;
    if (!recorder || !recorder->recording() || !ReplayManager::data) return;
    // Nothing recorded yet gives -1, a frame playback never shows.
    const int last = static_cast<int>(ReplayManager::data->frames.size()) - 1;
    ReplayManager::addEvent({ReplayEventData::kBullEyeHit, last, std::nullopt, 1.0f});
}

}  // namespace brv
