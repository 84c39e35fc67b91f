#pragma once
// The title screen's entrance and exit: the logo pops up, then the big buttons slide in from
// the side one after another; on leaving the logo shrinks away, the small button row zooms out
// and the buttons slide back out. The exit only plays once the entrance has finished, so a tap
// during the entrance leaves everything where it is.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class GameObject;

class StartPageTweenEffect : public Component {
public:
    static constexpr float kLogoIn = 1.2f;      // s
    static constexpr float kLogoOut = 0.75f;    // s
    static constexpr float kButtonIn = 1.0f;    // s
    static constexpr float kButtonOut = 0.8f;   // s
    static constexpr float kButtonStep = 0.2f;  // s between one button and the next
    static constexpr float kLogoLead = 0.05f;   // s from the logo's start to the first button

    // The big buttons and the x offsets (points) of their off-screen and resting places.
    std::vector<Handle<GameObject>> btnArr;
    std::vector<float> btnStartPosArr;
    std::vector<float> btnEndPosArr;

    bool appeared() const { return _appeared; }
    // Starts the exit once the entrance has finished; otherwise does nothing.
    void hide();

protected:
    void start() override;
    void update() override;

private:
    void playEntrance();
    void slideButtons(const std::vector<float>& targets, float duration);

    int _framesToEntrance = 2;  // the logo stays hidden for two frames first
    bool _appeared = false;
};

}  // namespace brv
