/*
 * Chains replays by loading the kick scene for each one and watching its playback from outside.
 * playNext passes a cloud replay straight to play, or has ReplayLoader read the current file
 * first; play puts the data in ReplayManager's statics and loads the scene. From then on update
 * waits for the last frame, and onReplayDone steps the index and starts the next file when the
 * list has more than one.
 */
#include "ui/replay/ReplayAllControler.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "kick/session/KickSceneEntry.hpp"
#include "replay/ReplayManager.hpp"
#include "replay/file/ReplayLoader.hpp"

namespace brv {

namespace {
constexpr const char* kLeagueScene = "LeagueScene";

ReplayAllControler* make() {
    GameObject* object = GameObject::create("ReplayAllControler");
    object->dontDestroyOnLoad();
    return object->addComponent<ReplayAllControler>();
}
}  // namespace

ReplayAllControler* ReplayAllControler::create(std::vector<ReplaySimpleData> list) {
    ReplayAllControler* player = make();
    // The list goes in after the component is added, so awake cannot rely on it; start is the
    // first to read it.
    player->replayList = std::move(list);
    return player;
}

ReplayAllControler* ReplayAllControler::createForCloud(std::shared_ptr<ReplayData> replay,
                                                       std::string name) {
    ReplayAllControler* player = make();
    player->cloudReplayData = std::move(replay);
    player->cloudReplayName = std::move(name);
    return player;
}

void ReplayAllControler::awake() { instance_.takeOver(*this); }

void ReplayAllControler::onDestroy() { instance_.clearIf(this); }

void ReplayAllControler::start() {
    _currentIndex = 0;
    engine().sceneLoaded.connect(this, [this](const std::string& s) { onSceneLoaded(s); });
    if (cloudReplayData || !replayList.empty())
        playNext();
    else
        engine().loadScene(kLeagueScene);
}

void ReplayAllControler::playNext() {
    if (ReplayManager* m = ReplayManager::instance) {
        // The manager still in place is halted first, so that it does not play on while the next
        // file is read.
        m->stopAllRoutines();
        m->setEnabled(false);
    }
    if (cloudReplayData) {
        play(cloudReplayData, std::nullopt);
        return;
    }
    const std::string name = replayList[static_cast<size_t>(_currentIndex)].name;
    Handle<ReplayAllControler> self(this);
    ReplayLoader::create(
        name, [self, name](std::shared_ptr<ReplayData> replay, std::optional<std::string> raw) {
            // The player may have been destroyed before the file was read.
            if (!self) return;
            if (!replay) {
                self->engine().loadScene(kLeagueScene);
                return;
            }
            ReplayManager::replayName = name;
            self->play(std::move(replay), std::move(raw));
        });
}

void ReplayAllControler::play(std::shared_ptr<ReplayData> replay, std::optional<std::string> raw) {
    ReplayManager::data = std::move(replay);
    if (raw) ReplayManager::rawData = std::move(raw);
    engine().loadScene(KickSceneEntry::kKickScene);
    _watching = true;
    // The watch starts a frame later, since the manager seen in this frame may still be the one
    // that stands on its last frame.
    _watchFrom = engine().clock().frameCount + 1;
}

void ReplayAllControler::update() {
    if (!_watching || engine().clock().frameCount < _watchFrom) return;
    const ReplayManager* m = ReplayManager::instance;
    if (!m || !ReplayManager::data || m->isDraging) return;
    // With 300 frames the end is reached at frame 299, as 299 + 1 is no longer below 300.
    if (m->currentFrame() + 1 < static_cast<int>(ReplayManager::data->frames.size())) return;
    // Cleared so that one ending is acted on once; play sets it again.
    _watching = false;
    onReplayDone();
}

void ReplayAllControler::onReplayDone() {
    const int count = static_cast<int>(replayList.size());
    // Three files give 0, 1, 2 and then (2 + 1) % 3 = 0. The test on count avoids a remainder by
    // zero when the list is empty, as for a cloud replay.
    _currentIndex = count > 0 ? (_currentIndex + 1) % count : 0;
    if (count > 1) playNext();
}

void ReplayAllControler::onSceneLoaded(const std::string& scene) {
    if (scene != KickSceneEntry::kKickScene) engine().destroy(&gameObject());
}

}  // namespace brv
