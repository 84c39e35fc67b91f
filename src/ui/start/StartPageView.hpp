#pragma once
// The title screen "ui/StartPageView": the game's name under the floodlights, the career
// buttons (continue the last career, a new career, the save slots) and a row of small buttons.
// Continue shows the last career's player, season and week; without a saved career only a new
// one can be started. Below them the kick-only ways in (StartView); a small button clears every
// stored setting. Every button leaves the page (input off, exit animation) and acts one
// second later, so a second tap meanwhile does nothing. The back key asks to quit the game.

#include <functional>

#include "engine/core/Component.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class StartPageView : public Component {
public:
    static constexpr const char* kTemplate = "ui/StartPageView";
    static constexpr const char* kVersion = "v 1.0.0";
    static constexpr float kLeaveDelay = 1.0f;  // s from a tap to the next screen
    static constexpr int kTutorialPage = 1;     // the challenge page of the introduction

    static StartPageView* create();
    // The page on screen, or null.
    static StartPageView* instance() { return instance_.get(); }

    // The continue button: the last career's line, or its plain caption.
    void refreshView();
    void onNew();
    void onContinue();
    void onLoad();
    // Forgets every stored setting (the saved careers stay on disk, no longer listed as last).
    void clearCache();
    // Input off, exit animation; the buttons do nothing from now on.
    void leave();
    // Leaves, then runs the action after kLeaveDelay and destroys the page.
    void leaveThen(std::function<void()> action);
    bool hiding() const { return _hiding; }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void setUpEffect();
    void showContinueLine(bool withCareer);
    void askQuit();

    static inline InstanceSlot<StartPageView> instance_;
    bool _hiding = false;
    bool _haveAlert = false;
};

}  // namespace brv
