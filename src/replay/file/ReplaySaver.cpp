/*
 * Takes a replay from memory to disk: create hands it to a new component, whose routine checks it,
 * names it, then serializes, packs and writes it. The name comes before the XML because it goes
 * into the record and also decides the path. Each way through to the end of the routine reports
 * once.
 */
#include "replay/file/ReplaySaver.hpp"

#include <filesystem>

#include "base/file/AtomicFile.hpp"
#include "engine/core/Engine.hpp"
#include "replay/file/CookieForReplay.hpp"

namespace brv {

ReplaySaver* ReplaySaver::create(std::shared_ptr<ReplayData> data,
                                 std::function<void(bool)> callBack) {
    auto* saver = Engine::current().createObject("ReplaySaver")->addComponent<ReplaySaver>();
    saver->data = std::move(data);
    saver->callBack = std::move(callBack);
    return saver;
}

void ReplaySaver::start() { startRoutine(save()); }

Routine ReplaySaver::save() {
    // Null is tested first, as the frame count is read through the pointer; 29 frames are refused,
    // 30 pass.
    if (!data || static_cast<int>(data->frames.size()) < kMinFrames) {
        report(false);
        co_return;
    }
    CompleteReplayData record;
    record.name = CookieForReplay::getName(ReplaySimpleData::REPLAY_VER, data->time, data->team1,
                                           data->team2, data->slot);
    record.data = data;
    const std::optional<std::filesystem::path> path = CookieForReplay::pathOf(record.name);
    if (!path) {
        report(false);
        co_return;
    }
    co_await nextFrame();
    const std::string xml = CookieForReplay::SerializeObject(record);
    co_await nextFrame();
    const std::string packed = CookieForReplay::pack(xml);
    co_await nextFrame();
    // Written beside and renamed over any replay of the same name, as every file of the game.
    report(!packed.empty() && writeFileAtomic(*path, packed));
}

void ReplaySaver::report(bool saved) {
    // Emptied before the call, so a second report, even from inside the callback, finds nothing to
    // run.
    auto call = std::move(callBack);
    callBack = nullptr;
    if (call) call(saved);
}

}  // namespace brv
