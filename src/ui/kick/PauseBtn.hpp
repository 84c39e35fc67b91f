#pragma once
// The pause button over the kick scene ("ui/kick/PauseBtn", button "btn"). It stops the clock:
// an academy run asks whether to leave (the practice run and the daily kick in their own
// words), every other mode opens the pause screen. League kicks and replays have no pause; the
// button goes once the attempt is won or decided.

#include "engine/core/Component.hpp"

namespace brv {

class PauseBtn : public Component {
public:
    static constexpr const char* kTemplate = "ui/kick/PauseBtn";
    static constexpr const char* kLeagueScene = "LeagueScene";

    // Builds the button over the running scene; null when the template cannot be built.
    static PauseBtn* create();

    void onClick();

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void askToLeaveAcademy();
};

}  // namespace brv
