/*
 * Shows how a challenge page ended, stores its stars and leads on to the title scene or a replay.
 * start takes level and lives from the game session, saves the stars and calls refreshView, which
 * sets the texts and buttons and starts the star animation as a routine. Both ways out call hide
 * first and then act after a short delay.
 */
#include "ui/challenge/NextLevelView.hpp"

#include <string>

#include "data/save/Cookie.hpp"
#include "data/text/LM.hpp"
#include "economy/analytics/AM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiText.hpp"
#include "kick/level/LevelData.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/StartChallengeCommand.hpp"
#include "ui/share/ReviewPop.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/overlay/GameHint.hpp"
#include "ui/widgets/overlay/StageLoading.hpp"

namespace brv {
namespace {

constexpr glm::vec4 kFailed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kCleared{0.0f, 1.0f, 0.0f, 1.0f};
constexpr int kStars = 3;

// Without a session the lives count as 0, so the card shows a failed page.
int lifeLeft() { return GameSession::instance ? GameSession::instance->life() : 0; }

std::string starPath(const char* what, int i) {
    return std::string("Panel/stars/") + what + std::to_string(i);
}

}  // namespace

NextLevelView* NextLevelView::create() {
    GameObject* root = ScreenTemplate::instantiate(kTemplate);
    if (!root) return nullptr;
    auto* view = root->addComponent<NextLevelView>();
    root->addComponent<ReviewPop>();
    bindButton(*view, "Panel/btns/menuBtn", [view] { view->onMenu(); });
    bindButton(*view, "Panel/btns/replayBtn", [view] { view->onReplay(); });
    return view;
}

int NextLevelView::getStar(int life) {
    if (life <= 0) return 0;
    if (life <= 2) return 1;
    if (life <= 4) return 2;
    return 3;
}

void NextLevelView::start() {
    LevelData level;
    level.level = GameSession::level();
    _page = level.page();
    _star = getStar(lifeLeft());
    // Must be read before setPageStar, because storing stars can be what unlocks the league page;
    // comparing before and after keeps the hint to the moment of unlocking.
    const bool leagueWasLocked = !Cookie::unlocked(kLeaguePage);
    Cookie::setPageStar(_page, _star);
    // The stars are hidden before refreshView starts showStar, which turns on just those that were
    // won.
    for (int i = 1; i <= kStars; ++i)
        if (GameObject* s = UiPath::find(gameObject(), starPath("star", i))) s->setActive(false);
    refreshView();
    if (leagueWasLocked && Cookie::unlocked(kLeaguePage))
        GameHint::create(LM::getText("leagueUnlocked"), kCleared);
}

// Reads the lives afresh but uses the star count fixed in start. Each call also starts a star
// routine and logs a win or loss, so it is more than a redraw.
void NextLevelView::refreshView() {
    const bool lives = lifeLeft() > 0;
    if (GameObject* stars = UiPath::find(gameObject(), "Panel/stars")) stars->setActive(lives);
    if (auto* text = UiPath::get<UiText>(gameObject(), "Panel/Text")) {
        text->setText(LM::getText(lives ? "levelComplete" : "levelFail", _page));
        text->setColor(lives ? kCleared : kFailed);
    }
    for (const char* button : {"Panel/btns/nextBtn", "Panel/btns/shareBtn"})
        if (GameObject* b = UiPath::find(gameObject(), button)) b->setActive(lives);
    startRoutine(showStar());
    AM::log("challenge", lives ? "levelWin" : "levelLose", "", _page);
}

// Reveals the stars one after another: after the opening delay each takes one frame plus
// kStarSeconds before the next begins. With _star at 0 the loop body does not run.
Routine NextLevelView::showStar() {
    co_await seconds(kStarsDelay);
    for (int i = 1; i <= kStars && _star >= i; ++i) {
        GameObject* s = UiPath::find(gameObject(), starPath("star", i));
        auto* e = s ? s->getComponent<UiElement>() : nullptr;
        if (e) {
            s->setActive(true);
            tweenFromTo<float>(this, 0.0f, 1.0f, kStarSeconds, [e](float t) {
                // The star shrinks from kStarStartScale to 1 while it fades in: halfway, at t =
                // 0.5, the scale is 3 + (1 - 3) * 0.5 = 2 and the alpha 0.5.
                e->setScale(kStarStartScale + (1.0f - kStarStartScale) * t);
                e->setAlpha(t);
            });
        }
        co_await nextFrame();
        if (GameObject* p = UiPath::find(gameObject(), starPath("starParticle", i)))
            p->setActive(true);
        // The last argument climbs with the star: 0.8, 0.9, then 1.0.
        UiSound::play("star", 0.0f, 1.0f, 0.7f + 0.1f * static_cast<float>(i));
        co_await seconds(kStarSeconds);
    }
}

void NextLevelView::hide() {
    // Both button handlers test this flag, so a second press during the delay cannot start another
    // change of scene.
    _hidden = true;
    UiCanvas::setInput(&gameObject(), false);
    if (auto* e = gameObject().getComponent<UiElement>()) e->setAlpha(0.0f);
    // Stops the star sequence, which would otherwise go on lighting stars and playing sounds
    // behind the loading screen.
    stopAllRoutines();
    StageLoading::create("");
    for (const char* tag : {"ParticleCamera", "EffectCamera"})
        for (GameObject* o : engine().findAllWithTag(tag)) o->setActive(false);
}

void NextLevelView::onMenu() {
    if (_hidden) return;
    UiSound::click();
    hide();
    delayedCall(nullptr, kMenuDelay, [] { Engine::current().loadScene("StartScene"); });
}

void NextLevelView::onReplay() {
    if (_hidden) return;
    UiSound::click();
    hide();
    // Copied to a local so that the delayed callback holds the number and not the view.
    const int page = _page;
    delayedCall(nullptr, kReplayDelay, [page] { StartChallengeCommand().excute(page); });
}

}  // namespace brv
