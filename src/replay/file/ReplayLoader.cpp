/*
 * Loads a local replay in three steps, reading, unpacking and parsing, with a frame between them
 * to spread the work. create fills the fields, start sets load going, and report passes on the
 * outcome: the data with its stored bytes, or null and none.
 */
#include "replay/file/ReplayLoader.hpp"

#include "base/gzip/GZip.hpp"
#include "engine/core/Engine.hpp"
#include "kick/session/KickSceneScreens.hpp"
#include "replay/file/CookieForReplay.hpp"

namespace brv {

ReplayLoader* ReplayLoader::create(std::string replayName, Done callBack) {
    auto* loader = Engine::current().createObject("ReplayLoader")->addComponent<ReplayLoader>();
    // load reads both fields, so they must be in place when start runs.
    loader->replayName = std::move(replayName);
    loader->callBack = std::move(callBack);
    return loader;
}

void ReplayLoader::start() { startRoutine(load()); }

Routine ReplayLoader::load() {
    // The overlay keeps the list from taking taps meanwhile; it goes with the scene loaded
    // next, which the caller loads whatever the outcome.
    KickSceneScreens::current().openLoading();
    std::optional<std::string> stored = CookieForReplay::readStored(replayName);
    if (!stored) {
        report(nullptr, std::nullopt);
        co_return;
    }
    co_await nextFrame();
    std::optional<std::string> xml = GZip::Decompress(*stored, CookieForReplay::kMaxContentBytes);
    if (!xml) {
        report(nullptr, std::nullopt);
        co_return;
    }
    co_await nextFrame();
    std::optional<CompleteReplayData> record = CookieForReplay::DeserializeObject(*xml);
    if (!record) {
        report(nullptr, std::nullopt);
        co_return;
    }
    report(record->data, std::move(stored));
}

void ReplayLoader::report(std::shared_ptr<ReplayData> data, std::optional<std::string> raw) {
    // Taken out of the member first, so a second report calls nothing and the function lives in a
    // local while it runs.
    auto call = std::move(callBack);
    callBack = nullptr;
    if (call) call(std::move(data), std::move(raw));
}

}  // namespace brv
