/*
 * Builds the title page from its template, shows the last used career on the continue button and
 * leads to a new, loaded or continued career. The three career buttons go through leaveThen, which
 * plays the exit, runs the chosen action after a delay and destroys the page. OtherBtns calls
 * leave() directly and destroys the page itself. Once set, _hiding turns away further taps and the
 * back key, so one exit leads to one next screen.
 */
#include "ui/start/StartPageView.hpp"

#include "base/log/Log.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "data/config/GameConfig.hpp"
#include "data/save/Cookie.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "economy/ads/AdMediationService.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/services/Settings.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiText.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/StartChallengeCommand.hpp"
#include "ui/league/ChooseDataSlotView.hpp"
#include "ui/start/OtherBtns.hpp"
#include "ui/start/StartPageTweenEffect.hpp"
#include "ui/start/StartView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/QuitAlert.hpp"

namespace brv {
namespace {

// The order matters twice: awake and refreshView pick buttons by index (0 continue, 1 new, 2
// load), and the entrance slides them in from first to last.
constexpr const char* kButtons[] = {"Panel/btns/continueBtn", "Panel/btns/newBtn",
                                    "Panel/btns/loadBtn", "Panel/btns/StartView"};
constexpr float kOffScreen = -900.0f;  // points left of the resting place, past any edge

}  // namespace

StartPageView* StartPageView::create() {
    GameObject* root = ScreenTemplate::instantiate(kTemplate);
    if (!root) return nullptr;
    // The zoom effects go on the single buttons, because OtherBtns::hideNow looks for them among
    // the row's children.
    if (GameObject* row = UiPath::find(*root, "Panel/OtherBtns")) {
        for (const char* name : {"replayBtn", "gplayBtn", "likeBtn", "removeAdsBtn", "langBtn",
                                 "soundBtnOn", "soundBtnOff"})
            if (GameObject* b = UiPath::find(*row, name)) b->addComponent<UIZoomEffect>();
        row->addComponent<OtherBtns>();
    }
    if (GameObject* kick = UiPath::find(*root, "Panel/btns/StartView"))
        kick->addComponent<StartView>();
    // Added before the page component, whose awake looks it up to fill in the buttons.
    root->addComponent<StartPageTweenEffect>();
    return root->addComponent<StartPageView>();
}

void StartPageView::awake() {
    bindButton(*this, kButtons[0], &StartPageView::onContinue);
    bindButton(*this, kButtons[1], &StartPageView::onNew);
    bindButton(*this, kButtons[2], &StartPageView::onLoad);
    bindButton(*this, "Panel/clearCacheBtn", &StartPageView::clearCache);
    setUpEffect();
}

// Hands the buttons to the effect in three parallel lists. A button missing from the template is
// skipped in all three, so the indexes stay matched.
void StartPageView::setUpEffect() {
    auto* effect = gameObject().getComponent<StartPageTweenEffect>();
    if (!effect) return;
    for (const char* path : kButtons) {
        GameObject* b = UiPath::find(gameObject(), path);
        if (!b) continue;
        effect->btnArr.emplace_back(b);
        // Relative to the resting place: a button starts at x = -900 and slides to 0.
        effect->btnStartPosArr.push_back(kOffScreen);
        effect->btnEndPosArr.push_back(0.0f);
    }
}

void StartPageView::start() {
    engine().setTargetFrameRate(GameConfig::FRAME_RATE);
    instance_.set(this);
    GameSession::mode = GameMode::CHALLANGE;
    UiSound::play("slide");
    QuickSimulateMatchUtil::initRandom();
    if (auto* ver = UiPath::get<UiText>(gameObject(), "Panel/verTxt")) ver->setText(kVersion);
    refreshView();
    // The flag is stored right after the event is logged, so later starts skip it for as long as
    // the flag is kept.
    if (!Cookie::gameFirstStart()) {
        log::info("game_first_start");  // the analytics event of a first start
        Cookie::setGameFirstStart(true);
    }
    AdMediationService::Instance()->SetInterstitialEnabled(!Cookie::noAds());
}

// Clears the instance if it still points here. A replacement page may have registered itself
// before this one is destroyed, and its entry must survive.
void StartPageView::onDestroy() { instance_.clearIf(this); }

// Switches between the button's plain text and the panel with the career details, so that one of
// the two shows.
void StartPageView::showContinueLine(bool withCareer) {
    if (GameObject* t = UiPath::find(gameObject(), "Panel/btns/continueBtn/Text"))
        t->setActive(!withCareer);
    if (GameObject* p = UiPath::find(gameObject(), "Panel/btns/continueBtn/Panel"))
        p->setActive(withCareer);
}

// Works through three cases. Without a last used career, continue and load are disabled and the
// plain text shows. If the career's team is not found in the team table, the plain text shows too.
// Otherwise the panel shows the player's name, season and round.
void StartPageView::refreshView() {
    std::optional<std::string> last = CookieForLeague::lastUsedLeagueName();
    bool noCareer = !last || last->empty();
    // The new-career button carries the "main" property while there is no career to continue.
    if (GameObject* newBtn = UiPath::find(gameObject(), kButtons[1]))
        newBtn->getComponent<UiElement>()->set("main", noCareer);
    if (noCareer) {
        for (const char* path : {kButtons[0], kButtons[2]})
            if (auto* b = UiPath::get<UiButton>(gameObject(), path)) b->setInteractable(false);
        showContinueLine(false);
        return;
    }
    std::shared_ptr<LeagueStatusVO> career = CookieForLeague::getLeagueData(*last);
    if (!career) return;  // unreadable: the page stays as its template drew it
    if (!TeamsConfigProxy::instance().getTeamVOByID(career->myTeam)) {
        showContinueLine(false);
        return;
    }
    showContinueLine(true);
    std::string line = career->myPlayerName + "  " +
                       LM::getText("roundAndSeasonInfo", career->season, career->round);
    if (auto* info = UiPath::get<UiText>(gameObject(), "Panel/btns/continueBtn/Panel/infoTxt"))
        info->setText(line);
}

// Shared by this page's buttons and by OtherBtns. It starts the exit but does not destroy the
// page, which is left to the caller.
void StartPageView::leave() {
    if (_hiding) return;
    _hiding = true;
    UiCanvas::setInput(&gameObject(), false);
    // Does nothing visible if the entrance has not finished, yet the page still counts as leaving
    // because _hiding is already set.
    if (auto* effect = gameObject().getComponent<StartPageTweenEffect>()) effect->hide();
}

void StartPageView::leaveThen(std::function<void()> action) {
    UiSound::click();
    leave();
    // The action runs while the page still exists, so it may use the page, as onContinue does for
    // engine(). The page is destroyed straight afterwards.
    delayedCall(this, kLeaveDelay, [this, action = std::move(action)] {
        action();
        engine().destroy(&gameObject());
    });
}

void StartPageView::onNew() {
    if (_hiding) return;
    // Happens at the tap, before the exit delay, so no current career is left by the time the
    // introductory levels start.
    CookieForLeague::clearCurrentLeagueData();
    // A new career begins with the introductory levels; their end leads into its creation.
    leaveThen([] { StartChallengeCommand().excute(kTutorialPage); });
}

void StartPageView::onLoad() {
    if (_hiding) return;
    leaveThen([] { ChooseDataSlotView::create(true); });
}

void StartPageView::onContinue() {
    if (_hiding) return;
    std::optional<std::string> last = CookieForLeague::lastUsedLeagueName();
    if (!last || last->empty()) return;
    // The name is copied into the action, because the local it comes from is gone when the delay
    // ends.
    leaveThen([this, name = *last] {
        // The career is made current before the scene that plays it is loaded.
        CookieForLeague::setCurrentLeauge(name);
        engine().loadScene("LeagueScene");
    });
}

void StartPageView::clearCache() {
    if (_hiding) return;
    UiSound::click();
    // Wipes every stored setting, not just those of this page. The sound key goes too and a
    // missing key reads as on, so the button row is redrawn along with the page.
    engine().settings().deleteAll();
    engine().settings().save();
    refreshView();
    if (auto* row = gameObject().getComponentInChildren<OtherBtns>()) row->refreshView();
}

void StartPageView::update() {
    // A page on its way out leaves the key to the screen coming next.
    if (!engine().input().backPressed() || _hiding || _haveAlert || Alert::instance()) return;
    // Reached when back is pressed on a page that is staying and neither the quit question nor
    // another alert is open.
    askQuit();
}

void StartPageView::askQuit() {
    // Set before the alert is created, so that further back presses do not stack a second
    // question. The second callback clears it, which lets a later press ask again.
    _haveAlert = true;
    Handle<StartPageView> self(this);  // the alert may outlive the page
    QuitAlert::create(
        LM::getText("quitGameAlert"), [] { Engine::current().quit(); },
        [self] {
            if (self) self->_haveAlert = false;
        },
        true);
}

}  // namespace brv
