#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {
namespace {

// A body with animations of the given frame counts and intervals, named a0, a1, ...
struct Body {
    Engine engine;
    SimpleAni* ani = nullptr;
    GameObject* body = nullptr;

    explicit Body(std::initializer_list<std::pair<int, float>> anims) {
        body = engine.createObject("body");
        ani = body->addComponent<SimpleAni>();
        int i = 0;
        for (auto [frames, interval] : anims) {
            GameObject* holder = GameObject::create("a" + std::to_string(i), body);
            AniSnap snap{{}, "a" + std::to_string(i++), interval};
            for (int f = 0; f < frames; ++f)
                snap.list.emplace_back(GameObject::create(std::to_string(f), holder));
            ani->aniList.push_back(snap);
        }
    }
    int visibleCount() const {
        int n = 0;
        for (auto& s : ani->aniList)
            for (auto& f : s.list) n += f->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST(SimpleAni, FramesShowForTheirIntervalAndTheEndRunsOnceWithTheLastFrameShown) {
    Body b({{3, 0.2f}, {4, 0.05f}});
    int ended = 0;
    b.ani->playAni("a0", false, [&] { ++ended; });
    EXPECT_EQ(b.visibleCount(), 1);
    b.engine.runFor(0.55f);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(b.ani->getCurrentAniObj(), b.body->find("a0/2"));
    b.engine.runFor(0.1f);  // 0.6 s after the start
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(b.ani->getCurrentAniObj(), b.body->find("a0/2"));
    b.ani->playAni("a0", false, [&] { ++ended; });  // finished and asked again: nothing
    b.engine.runFor(1.0f);
    EXPECT_EQ(ended, 1);
    // A looping animation at its own, shorter interval wraps round.
    b.ani->playAni("a1", true);
    b.engine.runFor(0.26f);  // five intervals of 0.05 s: frame 1 of the second round
    EXPECT_EQ(b.ani->currentFrame(), 1);
    EXPECT_EQ(b.visibleCount(), 1);
    // A paused body holds its frame, and the next animation starts unpaused.
    b.ani->paused = true;
    GameObject* held = b.ani->getCurrentAniObj();
    b.engine.runFor(0.3f);
    EXPECT_EQ(b.ani->getCurrentAniObj(), held);
    b.ani->playAni("a0", false);
    EXPECT_FALSE(b.ani->paused);
    // Frozen game time freezes every body.
    b.engine.setTimeScale(0.0f);
    b.engine.runFor(1.0f);
    EXPECT_EQ(b.ani->currentFrame(), 0);
}

TEST(SimpleAni, ForcedFramesAndDuplicateNames) {
    Body b({{2, 0.2f}, {3, 0.2f}, {5, 0.2f}, {0, 0.2f}});
    b.ani->aniList[1].name = "a2";  // two share a name: the later one plays
    b.ani->playAni("a2");
    EXPECT_EQ(b.ani->currentAni(), 2);
    b.ani->forceSetAni(2, 99);
    EXPECT_EQ(b.ani->getCurrentAniObj(), b.body->find("a2/4"));
    for (auto [dex, frame] : {std::pair{-1, 0}, std::pair{4, 0}, std::pair{3, 0}}) {
        b.ani->forceSetAni(dex, frame);  // out of range, or no frames: ignored
        EXPECT_EQ(b.ani->getCurrentAniObj(), b.body->find("a2/4"));
    }
    EXPECT_EQ(b.ani->currentAni(), 2);  // a forced frame leaves the animation as it was
    EXPECT_EQ(b.visibleCount(), 1);
}

}  // namespace
}  // namespace brv
