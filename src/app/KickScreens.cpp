/*
 * Answers each request of the kick scene with one call to a screen's own class and keeps no
 * pointer to what it opened. Where the caller has to know whether a screen came up, the create
 * result is turned into a bool, false meaning that no view was made; the other openers drop the
 * result.
 */
#include "app/KickScreens.hpp"

#include "ui/academy/ArcadeResultView.hpp"
#include "ui/academy/BullEyeIntroView.hpp"
#include "ui/academy/NewRecordView.hpp"
#include "ui/challenge/NextLevelView.hpp"
#include "ui/kick/RewindByAdsView.hpp"
#include "ui/kick/RewindView.hpp"
#include "ui/kick/TutoImageView.hpp"
#include "ui/league/DribbleTutoView.hpp"
#include "ui/league/TutoFinishedView.hpp"
#include "ui/widgets/overlay/StageLoading.hpp"

namespace brv {

void KickScreens::openLoading() { StageLoading::create(""); }

// The counter is static, so it outlives each tutorial view and can be cleared while none is open.
void KickScreens::resetDribbleTutorial() { DribbleTutoView::retryTime = 0; }

bool KickScreens::openDribbleTuto(std::function<void()> onClosed) {
    return DribbleTutoView::create(std::move(onClosed)) != nullptr;
}

bool KickScreens::openImageTuto(int type) { return TutoImageView::create(type) != nullptr; }

bool KickScreens::openRewind() { return RewindView::create() != nullptr; }

bool KickScreens::openRewindByAds() { return RewindByAdsView::create() != nullptr; }

void KickScreens::openNewRecord() { NewRecordView::create(); }

void KickScreens::openArcadeResult() { ArcadeResultView::create(); }

void KickScreens::openNextLevel() { NextLevelView::create(); }

void KickScreens::openTutoFinished() { TutoFinishedView::create(); }

bool KickScreens::openBullEyeIntro() { return BullEyeIntroView::create() != nullptr; }

}  // namespace brv
