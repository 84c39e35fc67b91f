/*
 * Offers a new career, the choice of a saved one or a return to the last one used. start sets the
 * league mode and fits the buttons to whether a last-used name exists. Every exit goes through
 * leaveThen, which blocks further taps, slides the screen out and runs the chosen step after
 * hideDuration, just before the screen is destroyed.
 */
#include "ui/league/LeagueCreateOrLoadView.hpp"

#include <optional>
#include <string>

#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/StartChallengeCommand.hpp"
#include "ui/league/ChooseDataSlotView.hpp"
#include "ui/league/DataSlotRender.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/start/StartPageView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {
namespace {

// Treats an empty saved name like a missing one, so callers have a single case to test.
std::optional<std::string> lastUsedName() {
    std::optional<std::string> name = CookieForLeague::lastUsedLeagueName();
    if (!name || name->empty()) return std::nullopt;
    return name;
}

}  // namespace

LeagueCreateOrLoadView* LeagueCreateOrLoadView::create() {
    return ScreenTemplate::open<LeagueCreateOrLoadView>(kTemplate, PanelEntrance::Slide);
}

void LeagueCreateOrLoadView::awake() {
    bindButton(*this, "Panel/newBtn", &LeagueCreateOrLoadView::onNew);
    bindButton(*this, kLoadBtn, &LeagueCreateOrLoadView::onLoad);
    bindButton(*this, kContinueBtn, &LeagueCreateOrLoadView::onContinue);
    bindButton(*this, "Panel/closeBtn", &LeagueCreateOrLoadView::close);
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { close(); };
}

void LeagueCreateOrLoadView::start() {
    GameSession::mode = GameMode::LEAGUE;
    if (!lastUsedName()) {
        // With no career used before, both buttons are disabled and the continue button is hidden
        // as well.
        for (const char* path : {kContinueBtn, kLoadBtn})
            if (auto* btn = UiPath::get<UiButton>(gameObject(), path)) btn->setInteractable(false);
        UiPath::show(gameObject(), kContinueBtn, false);
        return;
    }
    std::shared_ptr<LeagueStatusVO> career = CookieForLeague::getLeagueData(*lastUsedName());
    // If the save can't be read or its team is not in the tables, only the info text is left out;
    // the continue button keeps its state.
    if (!career || !TeamsConfigProxy::instance().getTeamVOByID(career->myTeam)) return;
    UiPath::setText(gameObject(), std::string(kContinueBtn) + "/infoTxt",
                    career->myPlayerName + "  " + DataSlotRender::roundLine(*career));
}

void LeagueCreateOrLoadView::hide(SlideDirection dir) {
    UISlideEffect::hideAll(gameObject(), dir);
    UiCanvas::setInput(&gameObject(), false);
}

void LeagueCreateOrLoadView::leaveThen(SlideDirection dir, std::function<void()> next) {
    // Set before the wait begins: the button handlers test it, so a second tap can't schedule a
    // second exit.
    _hiding = true;
    UiSound::click();
    hide(dir);
    delayedCall(this, hideDuration, [this, next = std::move(next)] {
        // Runs before the destroy because the step may use this screen, as the one from close does
        // to reach the engine.
        next();
        engine().destroy(&gameObject());
    });
}

void LeagueCreateOrLoadView::onNew() {
    if (_hiding) return;
    leaveThen(SlideDirection::leftToRight,
              [] { StartChallengeCommand().excute(StartPageView::kTutorialPage); });
}

void LeagueCreateOrLoadView::onLoad() {
    if (_hiding) return;
    leaveThen(SlideDirection::leftToRight, [] { ChooseDataSlotView::create(true); });
}

void LeagueCreateOrLoadView::onContinue() {
    std::optional<std::string> name = lastUsedName();
    if (_hiding || !name) return;
    // The name is copied into the step, which runs after onContinue has returned. The career is
    // made current before the main view is created, so that view opens with it already selected.
    leaveThen(SlideDirection::leftToRight, [name = *name] {
        CookieForLeague::setCurrentLeauge(name);
        LeagueMainView::create();
    });
}

void LeagueCreateOrLoadView::close() {
    if (_hiding) return;
    leaveThen(SlideDirection::rightToLeft, [this] { engine().loadScene("StartScene"); });
}

}  // namespace brv
