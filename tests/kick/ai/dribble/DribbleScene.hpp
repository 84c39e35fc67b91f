#pragma once
// A dribble level of the challenge table played headless, with a finger that times the slider:
// it presses once a slider is open, holds while the fill grows and lets go at a chosen point.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../input/KickInputScene.hpp"
#include "../StateTrail.hpp"
#include "base/random/Randomor.hpp"
#include "engine/core/Random.hpp"
#include "framework/sound/SoundManager.hpp"
#include "kick/ai/dribble/DefendDribblingAI.hpp"
#include "kick/ai/dribble/DribblingAI.hpp"
#include "kick/input/DSlider.hpp"
#include "kick/level/LevelManager.hpp"
#include "support/HeardSounds.hpp"

namespace brv::test {

inline constexpr int kTwoDefenderLevel = 15;
inline constexpr int kLessonLevel = 5;  // one defender, the slider's lesson

struct DribbleScene : KickInputScene {
    GameObject* kicker = nullptr;
    DribblingAI* run = nullptr;

    explicit DribbleScene(int level = kTwoDefenderLevel, std::optional<unsigned> seed = {})
        : KickInputScene(level, [seed](Engine& e) {
              // The mode's flow reloads the scene once an attempt has ended: to nothing here,
              // so the tests look at the attempt before that.
              e.defineScene("KickScene", [](Engine&) {});
              if (!seed) return;
              // What is drawn once per run (the sequences' table, the level table's winds)
              // is drawn first, so that the seed alone decides the run.
              Randomor::randomValues();
              LevelManager::instance();
              Random::seed(*seed);
          }) {
        kicker = session().teamMates.empty() ? nullptr : session().teamMates.front().get();
        run = kicker ? kicker->getComponent<DribblingAI>() : nullptr;
    }

    // What the scene plays from now on, clip by clip.
    std::shared_ptr<std::vector<HeardSounds::Play>> listen() {
        auto audio = std::make_unique<HeardSounds>();
        auto plays = audio->plays;
        engine.setAudio(std::move(audio));
        engine.createObject("SoundManager")
            ->addComponent<SoundManager>()
            ->loadClips(engine.audio());
        return plays;
    }
    static std::vector<float> pitchesOf(const std::vector<HeardSounds::Play>& plays,
                                        const std::string& clip) {
        std::vector<float> out;
        for (const auto& p : plays)
            if (p.clip == clip) out.push_back(p.pitch);
        return out;
    }

    DSlider* slider() const { return engine.findObjectOfType<DSlider>(); }
    template <class T>
    T* kickerState() const {
        for (T* s : kicker->getComponents<T>())
            if (!s->destroying()) return s;
        return nullptr;
    }
    bool over() const { return session().isWin() || session().isLose(); }
    // Frames until the referee has ended the attempt, at most the seconds.
    bool untilEnded(float seconds = 6.0f) {
        for (int i = 0; i < int(seconds * 60.0f) && !session().isEnd; ++i) engine.step();
        return session().isEnd;
    }

    // Frames until a slider has opened or the run is over; false if neither came in time.
    bool untilSliderOrEnd(float seconds = 10.0f) {
        for (int i = 0; i < int(seconds * 60.0f); ++i) {
            if ((slider() && slider()->started()) || over()) return true;
            engine.step();
        }
        return false;
    }
    // A press on the open slider, held until letGo(bar value) says so, then lifted. Holding on
    // regardless lets the fill run out. The finger is pressed after the slider's wait.
    void press(const std::function<bool(float)>& letGo) {
        engine.runFrames(12);
        const glm::vec2 at{360.0f, 300.0f};
        input().pointerDown(0, at);
        engine.step();
        for (int i = 0; i < 600; ++i) {
            DSlider* s = slider();
            if (!s || s->finished) return;
            if (letGo(s->barValue())) break;
            engine.step();
        }
        input().pointerUp(0, at);
        engine.step();
    }
    // Lets go as soon as the fill is inside the good zone.
    void hit() {
        DSlider* s = slider();
        press([s](float v) { return s->isSucess(v); });
    }
    // Holds until the fill has run past the zone and out.
    void holdOut() {
        press([](float) { return false; });
    }
    // Times every slider of the run with hits; true once the attempt is decided.
    bool playThrough(float seconds = 30.0f) {
        for (int n = 0; n < 12 && !over(); ++n) {
            if (!untilSliderOrEnd(seconds)) return false;
            if (over()) break;
            hit();
        }
        return over();
    }
};

}  // namespace brv::test
