#pragma once
// The kick scene headless with its recorder, and a playback of a replay in it, loaded as the
// game loads "KickScene". The end panel is taken out of a recorded attempt, so that its flow
// to the next attempt does not end the scene before the recording does.

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "framework/sound/SoundManager.hpp"
#include "kick/input/KickInputScene.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/referee/TouchToContinue.hpp"
#include "kick/session/KickSceneEntry.hpp"
#include "kick/visual/SimpleAni.hpp"
#include "replay/ReplayManager.hpp"
#include "support/HeardSounds.hpp"

namespace brv::test {

// A challenge free kick with a keeper and a wall, by the table; -1 when there is none.
inline int freeKickWithKeeper() {
    GameSession::mode = GameMode::CHALLANGE;
    for (int n = 1; n <= 60; ++n) {
        const auto l = LevelManager::instance().getDataByLevel(n);
        if (l && l->isFreeKick() && l->haveKeeper && l->playerWallNum > 0 && !l->useModel &&
            l->camType == CamType::FORWARD)
            return n;
    }
    return -1;
}

struct RecordedScene : KickInputScene {
    ReplayManager* recorder = nullptr;

    explicit RecordedScene(int level = 1) : KickInputScene(level) {
        recorder = engine.find("kickScene")->addComponent<ReplayManager>();
        if (auto* panel = engine.findObjectOfType<TouchToContinue>()) engine.destroy(panel);
        engine.defineScene(KickSceneEntry::kKickScene,
                           [](Engine& e) { ReplayManager::buildScene(e); });
        engine.step();
    }

    // The attempt's session stays, as an instant replay keeps it, and the scene loads again.
    ReplayManager& playBack(std::shared_ptr<ReplayData> replay) {
        ReplayManager::data = std::move(replay);
        GameSession::keepForReplay();
        GameSession::isReplay = true;
        engine.loadScene(KickSceneEntry::kKickScene);
        engine.step();  // loads
        engine.step();  // starts: the scene is rebuilt from the first frame
        return *ReplayManager::instance;
    }

    // A sound manager whose plays are heard.
    std::shared_ptr<std::vector<HeardSounds::Play>> listen() {
        auto audio = std::make_unique<HeardSounds>();
        auto plays = audio->plays;
        engine.setAudio(std::move(audio));
        GameObject* manager = engine.createObject("SoundManager");
        manager->dontDestroyOnLoad();
        manager->addComponent<SoundManager>()->loadClips(engine.audio());
        return plays;
    }
};

// A free kick with a keeper and a wall recorded through the real input; the replay it left.
inline std::shared_ptr<ReplayData> recordAFreeKick() {
    RecordedScene s(freeKickWithKeeper());
    s.dragBack();
    s.engine.runFrames(30);
    s.tapAt(s.onBigBall({0.0f, 0.2f}));
    EXPECT_TRUE(s.runUntilStruck());
    s.engine.runFrames(200);
    return ReplayManager::data;
}

// The figure shows the recorded pose: place, turn, animation frame and mirror.
inline void expectShows(GameObject& figure, const ReplayObjectVO& pose) {
    EXPECT_NEAR(glm::length(figure.transform().position() - pose.pos), 0.0f, 1e-4f);
    EXPECT_NEAR(std::abs(glm::dot(figure.transform().rotation(), glm::normalize(pose.rotation))),
                1.0f, 1e-4f);
    auto* ani = figure.getComponentInChildren<SimpleAni>(true);
    ASSERT_NE(ani, nullptr);
    const auto& frames = ani->aniList.at(static_cast<size_t>(pose.aniDex)).list;
    const auto f = std::min<size_t>(static_cast<size_t>(pose.aniFrame), frames.size() - 1);
    EXPECT_EQ(ani->getCurrentAniObj(), frames.at(f).get());
    ASSERT_NE(ani->getCurrentAniParentObj(), nullptr);
    EXPECT_EQ(ani->getCurrentAniParentObj()->transform().localScale().x, pose.scaleX);
}

}  // namespace brv::test
