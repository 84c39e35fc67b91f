#pragma once
// The kick scene's screens as the game shows them: the loading overlay on the way into the
// scene and the offers and result screens at the end of an attempt.

#include "kick/session/KickSceneScreens.hpp"

namespace brv {

class KickScreens final : public KickSceneScreens {
public:
    void openLoading() override;
    bool openRewind() override;
    bool openRewindByAds() override;
    void openNewRecord() override;
    void openArcadeResult() override;
    void openNextLevel() override;
    void openTutoFinished() override;
    bool openBullEyeIntro() override;
};

}  // namespace brv
