#pragma once
// Plays a body's frame animations: exactly one frame object of the body shows at a time, each
// for its animation's interval of game time. Sits on a figure's child "body"; each animation is
// a child of "body" named after it, whose children are the frames. The position of an
// animation in aniList is its identity in replays.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/routine/Routine.hpp"
#include "kick/visual/AniSnap.hpp"

namespace brv {

class SimpleAni : public Component {
public:
    std::vector<AniSnap> aniList;
    // While set the running animation holds its frame; starting another clears it.
    bool paused = false;

    // Plays the animation of that name (the last one of the name wins); an unknown name
    // changes nothing. Asking for the current animation neither restarts nor reconfigures it.
    void playAni(std::string_view name, bool loop = false, std::function<void()> onComplete = {});
    void playAni(int dex, bool loop = false, std::function<void()> onComplete = {});
    // Shows one frame at once without timing (replay playback); the running animation's
    // index, frame and routine are left as they are.
    void forceSetAni(int aniDex, int aniFrame);
    void hideAllAni();
    void stopTick();

    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    int currentAni() const { return dex_; }
    std::string currentAniName() const;
    int currentFrame() const { return frame_; }
    float interval() const { return interval_; }
    GameObject* getCurrentAniObj() const { return currentAniObj_.get(); }
    // The object whose horizontal scale a replay records: the holder of a body-model frame,
    // else the frame itself; null while nothing shows.
    GameObject* getCurrentAniParentObj() const;

    void onDestroy() override;

private:
    Routine tick();
    void show(GameObject* frame);

    int dex_ = -1;
    int frame_ = 0;
    bool loop_ = false;
    float interval_ = 0.1f;
    std::function<void()> onComplete_;
    Handle<GameObject> currentAniObj_;
    int cor_ = -1;
};

}  // namespace brv
