#pragma once
// One replay row of the highlights: its data is a LeagueReplayData. It shows the minute and
// what came of the attempt; a tap covers the screen and plays the replay in the kick scene.

#include "ui/widgets/list/ARender.hpp"

namespace brv {

struct LeagueReplayData;

class HighLightRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/league/HighLightRender";
    static constexpr float kLoadDelay = 0.05f;  // s from the tap to the scene load

    const LeagueReplayData* replay() const;
    void refreshView() override;
    void onClickRender() override;
    // The delayed half of the tap.
    void goKickScene();
};

}  // namespace brv
