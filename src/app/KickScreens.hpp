#pragma once
// The kick scene's screens as the game shows them: the loading overlay on the way into the
// scene, the lessons of the introductory levels, and the offers and result screens at the end
// of an attempt.

#include "kick/session/KickSceneScreens.hpp"

namespace brv {

class KickScreens final : public KickSceneScreens {
public:
    void openLoading() override;
    void resetDribbleTutorial() override;
    bool openDribbleTuto(std::function<void()> onClosed) override;
    bool openImageTuto(int type) override;
    bool openRewind() override;
    bool openRewindByAds() override;
    void openNewRecord() override;
    void openArcadeResult() override;
    void openNextLevel() override;
    void openTutoFinished() override;
    bool openBullEyeIntro() override;
};

}  // namespace brv
