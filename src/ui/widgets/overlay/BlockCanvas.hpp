#pragma once
// The input blocker kept for the whole run: its full-screen child "viewBG" swallows every tap
// while shown. Screens block input for a moment while they open; a new show restarts the time.
// The time is real time, so the blocker lifts even while the game clock stands still. A block
// that also holds the back key keeps the screens still standing from acting on it meanwhile.

#include "engine/core/Component.hpp"
#include "engine/tween/Tweens.hpp"

namespace brv {

class GameObject;

class BlockCanvas : public Component {
public:
    static constexpr const char* kTemplate = "ui/BlockCanvas";
    static constexpr float kDefaultTime = 0.135f;  // s, for a time of 0 or less
    static constexpr double kTopZ = 1000.0;        // over everything

    // Opens the blocker; a second one removes itself, so the first stays the instance.
    static BlockCanvas* create();
    static BlockCanvas* instance();

    void show(float time);
    // As show, and the back key does nothing until the blocker lifts.
    void showHoldingBackKey(float time);
    void hide();
    bool blocking() const;
    // Whether a back press must be ignored now.
    static bool holdsBackKey();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    GameObject* viewBG() const;
    bool _duplicate = false;
    bool _holdBackKey = false;
    Tween _pendingHide;
};

}  // namespace brv
