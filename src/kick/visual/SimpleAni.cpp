/*
 * Steps a body through its frames with a coroutine: playAni picks an entry of aniList and starts
 * tick, which hands one frame after another to show and waits interval_ between them. dex_ and
 * frame_ hold the routine's position, and cor_ its id, with -1 for none. Replay playback goes
 * through forceSetAni, which calls show directly and leaves that position alone.
 */
#include "kick/visual/SimpleAni.hpp"

#include "engine/core/GameObject.hpp"
#include "kick/visual/ClothManager.hpp"
#include "kick/visual/PoseFrame.hpp"

namespace brv {

void SimpleAni::playAni(std::string_view name, bool loop, std::function<void()> onComplete) {
    int found = -1;
    for (int i = 0; i < static_cast<int>(aniList.size()); ++i)
        if (aniList[i].name == name) found = i;
    if (found < 0) return;  // the figure keeps what it plays
    playAni(found, loop, std::move(onComplete));
}

void SimpleAni::playAni(int dex, bool loop, std::function<void()> onComplete) {
    if (!currentAniObj_) hideAllAni();
    if (dex == dex_) return;
    if (dex < 0 || dex >= static_cast<int>(aniList.size())) return;
    paused = false;
    interval_ = aniList[dex].interval;
    onComplete_ = std::move(onComplete);
    loop_ = loop;
    dex_ = dex;
    frame_ = 0;
    // The old routine has to end first, or two of them would advance the same frame_.
    stopTick();
    cor_ = startRoutine(tick());
}

Routine SimpleAni::tick() {
    for (;;) {
        while (paused) co_await nextFrame();
        const auto& frames = aniList[dex_].list;
        if (frame_ < static_cast<int>(frames.size())) show(frames[frame_].get());
        // An animation without frames still waits one interval here before it loops or completes.
        co_await seconds(interval_);
        if (++frame_ < static_cast<int>(aniList[dex_].list.size())) continue;
        if (loop_) {
            frame_ = 0;
            continue;
        }
        // Cleared before the callback runs; otherwise a callback that calls playAni would make
        // stopTick stop this very routine.
        cor_ = -1;
        auto done = std::move(onComplete_);
        onComplete_ = {};
        if (done) done();
        co_return;
    }
}

void SimpleAni::show(GameObject* frame) {
    if (GameObject* old = currentAniObj_.get(); old && old != frame) old->setActive(false);
    currentAniObj_ = frame;
    if (frame) frame->setActive(true);
}

void SimpleAni::forceSetAni(int aniDex, int aniFrame) {
    if (aniDex < 0 || aniDex >= static_cast<int>(aniList.size())) return;
    const auto& frames = aniList[aniDex].list;
    if (frames.empty()) return;
    if (!currentAniObj_) hideAllAni();
    // With four frames, a request for frame 9 shows index 3 and one for -2 shows index 0.
    int f = std::min(std::max(aniFrame, 0), static_cast<int>(frames.size()) - 1);
    show(frames[f].get());
}

void SimpleAni::hideAllAni() {
    for (auto& snap : aniList)
        for (auto& f : snap.list)
            if (GameObject* o = f.get()) o->setActive(false);
}

void SimpleAni::stopTick() {
    if (cor_ >= 0) stopRoutine(cor_);
    cor_ = -1;
}

std::string SimpleAni::currentAniName() const {
    if (dex_ < 0 || dex_ >= static_cast<int>(aniList.size())) return {};
    return aniList[dex_].name;
}

GameObject* SimpleAni::getCurrentAniParentObj() const {
    GameObject* frame = currentAniObj_.get();
    if (!frame) return nullptr;
    bool bodyModel = frame->getComponent<PoseFrame>() || frame->getComponent<ClothManager>();
    GameObject* holder = frame->parent();
    // A frame directly under the object that carries SimpleAni has no holder of its own, so the
    // frame itself is returned.
    if (bodyModel && holder && !holder->getComponent<SimpleAni>()) return holder;
    return frame;
}

void SimpleAni::onDestroy() { onComplete_ = {}; }

}  // namespace brv
