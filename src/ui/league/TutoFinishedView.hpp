#pragma once
// The end of the introductory levels, "ui/league/TutoFinishedView": a chime and the goal
// confetti over the kick scene, and one button on to the career. OK acts once: an interstitial
// advert unless adverts were removed, then, 0.03 s later, the current career is forgotten and
// the career scene loads, which starts a new career with the nation chooser.

#include "engine/core/Component.hpp"

namespace brv {

class TutoFinishedView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/TutoFinishedView";
    static constexpr float kGoDelay = 0.03f;  // game seconds between OK and the career scene

    static TutoFinishedView* create();

    void onOk();
    // Forgets the current career and loads the career scene.
    static void go();
    bool hiding() const { return _hiding; }

protected:
    void start() override;

private:
    bool _hiding = false;
};

}  // namespace brv
