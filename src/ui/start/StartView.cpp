/*
 * Binds two buttons to handlers that do nothing without a live StartPageView or while it is
 * already leaving. The challenge way hands its action to the page's delayed leave; the academy way
 * starts its command at once.
 */
#include "ui/start/StartView.hpp"

#include "data/config/GameConfig.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiButton.hpp"
#include "kick/session/StartAcademyCommand.hpp"
#include "ui/challenge/ChooseMissionView.hpp"
#include "ui/start/StartPageView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"

namespace brv {

void StartView::awake() {
    bindButton(*this, "challengeBtn", &StartView::goChallenge);
    bindButton(*this, "academyBtn", &StartView::goAcademy);
}

void StartView::start() { engine().setTargetFrameRate(GameConfig::FRAME_RATE); }

void StartView::goChallenge() {
    StartPageView* page = StartPageView::instance();
    if (!page || page->hiding()) return;
    page->leaveThen([] {
        // The old title page is on its way out, so a failed create opens a new one instead of
        // leaving no screen.
        if (!ChooseMissionView::create()) StartPageView::create();
    });
}

void StartView::goAcademy() {
    StartPageView* page = StartPageView::instance();
    if (!page || page->hiding()) return;
    UiSound::click();
    page->leave();  // the kick scene loads behind its overlay and takes the page with it
    StartAcademyCommand().excute();
}

}  // namespace brv
