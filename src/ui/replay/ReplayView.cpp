/*
 * Lists the replay files of a career slot and turns a chosen set of them into playback. awake()
 * builds the rows and buttons, start() fills the list and subscribes to scene loads and slot
 * changes, and playing reads the files afresh, sets the GameSession mode and passes the list to
 * ReplayAllControler. The root outlives scene loads, so onSceneLoaded() switches it off in the
 * kick scene and on elsewhere. Closing and the cloud button both go through leaveThen(), which
 * runs the hiding effects before the next screen opens.
 */
#include "ui/replay/ReplayView.hpp"

#include <algorithm>

#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneEntry.hpp"
#include "replay/file/CookieForReplay.hpp"
#include "ui/league/AddReplaySlotsView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/replay/ReplayAllControler.hpp"
#include "ui/replay/ReplayCloudView.hpp"
#include "ui/replay/ReplayRender.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/RenderAppearEffect.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/list/DataProviderUtil.hpp"
#include "ui/widgets/list/SimpleVList.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv {

namespace {
constexpr const char* kList = "Panel/list/Content";
constexpr const char* kHint = "Panel/hint";
constexpr glm::vec4 kRed{1.0f, 0.353f, 0.373f, 1.0f};  // the theme's lost red

// The start alpha is set at once, so the old alpha is not seen before the tween's first step.
void fade(GameObject* object, float from, float to, float time) {
    UiElement* e = object ? object->getComponent<UiElement>() : nullptr;
    if (!e) return;
    e->setAlpha(from);
    tweenFromTo<float>(e, from, to, time, [e](float a) { e->setAlpha(a); });
}
}  // namespace

// create() refuses to open without a career, so the 0 matters only if the career goes away while
// the screen is up.
int ReplayView::slot() {
    const auto& career = CookieForLeague::currentLeagueData();
    return career ? career->saveSlotID : 0;
}

ReplayView* ReplayView::create(bool autoShowAddView) {
    if (!CookieForLeague::currentLeagueData()) return nullptr;
    GameObject* root = ScreenTemplate::instantiate(kTemplate);
    if (!root) return nullptr;
    root->dontDestroyOnLoad();
    auto* view = root->addComponent<ReplayView>();
    // start() reads this, so it must be set before start() runs; awake() cannot count on it.
    view->autoShowAddView = autoShowAddView;
    return view;
}

void ReplayView::awake() {
    instance_.takeOver(*this);
    const GameObject& root = gameObject();
    if (GameObject* list = UiPath::find(root, kList)) {
        _list = list->addComponent<SimpleVList>();
        // The lambda wires one row: its buttons, and the appear effect that hide() and
        // hideDuration() later look up among the children.
        _list->renderTemplate =
            RenderTemplate::of<ReplayRender>(ReplayRender::kTemplate, [](ReplayRender& row) {
                row.gameObject().addComponent<RenderAppearEffect>();
                bindButton(row, "Panel/control/playBtn", &ReplayRender::play);
                bindButton(row, "Panel/control/delBtn", &ReplayRender::deleteReplay);
            });
    }
    bindButton(*this, "Panel/closeBtn", &ReplayView::onClose);
    bindButton(*this, "Panel/btns/playAllBtn", &ReplayView::playAll);
    bindButton(*this, "Panel/btns/addBtn", &ReplayView::addMoreSlots);
    bindButton(*this, "Panel/btns/cloudBtn", &ReplayView::onCloud);
    if (GameObject* panel = UiPath::find(root, "Panel")) panel->addComponent<UISlideEffect>();
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { onClose(); };
}

void ReplayView::start() {
    refreshView();
    if (autoShowAddView) AddReplaySlotsView::create();
    engine().sceneLoaded.connect(this, [this](const std::string& s) { onSceneLoaded(s); });
    // The handler re-reads the limit and leaves the rows alone, since more slots do not change the
    // files.
    if (LeagueSession::hasInstance())
        LeagueSession::instance().onReplaySlotChange.connect(this, [this] { refreshReplayNum(); });
}

void ReplayView::onDestroy() {
    // Playing from here sets the mode to REPLAY, so the end of the screen puts LEAGUE back,
    // whichever way it closes.
    GameSession::mode = GameMode::LEAGUE;
    instance_.clearIf(this);
}

void ReplayView::refreshView() {
    const std::vector<ReplaySimpleData> replays = CookieForReplay::getReplayList(slot());
    if (_list) _list->setDataProvider(DataProviderUtil::getDataProvier(replays));
    // Counts every file, playable or not, and must be set before refreshReplayNum() prints it.
    num = static_cast<int>(replays.size());
    refreshReplayNum();
}

// Shows num against the career's limit, so 3 files with a limit of 10 read "(3/10)". num is not
// recounted here, but the hint is decided from a fresh listing.
void ReplayView::refreshReplayNum() {
    const auto& career = CookieForLeague::currentLeagueData();
    const int most = career ? career->maxReplays : CookieForReplay::kDefaultMaxReplays;
    if (auto* top = UiPath::get<UiText>(gameObject(), "Panel/top"))
        top->setText(LM::getText("replays") + "(" + std::to_string(num) + "/" +
                     std::to_string(most) + ")");
    const std::vector<ReplaySimpleData> replays = CookieForReplay::getReplayList(slot());
    // The hint depends on playable files, not on the count: two files that are both not avialiable
    // still show as 2, with the hint below. An empty list gives false too.
    const bool playable = std::any_of(replays.begin(), replays.end(),
                                      [](const ReplaySimpleData& r) { return r.avialiable(); });
    GameObject* hint = UiPath::find(gameObject(), kHint);
    if (!hint) return;
    hint->setActive(!playable);
    if (!playable) fade(hint, 0.0f, 1.0f, kFadeIn);
}

void ReplayView::onSceneLoaded(const std::string& scene) {
    const bool shown = scene != KickSceneEntry::kKickScene;
    gameObject().setActive(shown);
    if (shown) fade(&gameObject(), 0.0f, 1.0f, kFadeIn);
}

void ReplayView::playAll() {
    if (num <= 0) {
        GameHint::create(LM::getText("noReplayHint"), kRed);
        return;
    }
    std::vector<ReplaySimpleData> playable;
    // Only avialiable files go on, although num counts the others: 5 files with 2 of them not
    // avialiable pass on 3.
    for (ReplaySimpleData& r : CookieForReplay::getReplayList(slot()))
        if (r.avialiable()) playable.push_back(std::move(r));
    // Set before the controller is created, so whatever it starts already sees replay mode.
    GameSession::mode = GameMode::REPLAY;
    GameSession::isReplay = true;
    ReplayAllControler::create(std::move(playable));
    UiSound::click();
}

// Hands over a list here too, so a single replay takes the same route through ReplayAllControler
// as playing them all.
void ReplayView::playSingle(const std::string& name) {
    std::vector<ReplaySimpleData> one;
    for (ReplaySimpleData& r : CookieForReplay::getReplayList(slot()))
        if (r.name == name) one.push_back(std::move(r));
    GameSession::mode = GameMode::REPLAY;
    GameSession::isReplay = true;
    ReplayAllControler::create(std::move(one));
}

void ReplayView::addMoreSlots() { AddReplaySlotsView::create(); }

void ReplayView::onClose() {
    UiSound::click();
    leaveThen([] { LeagueMainView::create(); });
}

void ReplayView::onCloud() {
    UiSound::play("selectSomething");
    leaveThen([] { ReplayCloudView::create(); });
}

// Takes a plain function pointer, so the next step cannot capture this view, which is destroyed
// before it runs. _leaving is never reset: a second press during the delay would otherwise open
// the next screen twice.
void ReplayView::leaveThen(void (*next)()) {
    if (_leaving) return;
    _leaving = true;
    hide();
    // The handle is checked when the delay ends, so a root that is already gone is not destroyed
    // again.
    Handle<GameObject> self(&gameObject());
    delayedCall(this, hideDuration(), [self, next] {
        if (GameObject* o = self.get()) o->engine().destroy(o);
        next();
    });
}

void ReplayView::hide() {
    if (GameObject* hint = UiPath::find(gameObject(), kHint)) fade(hint, 1.0f, 0.0f, kFadeIn);
    // Input goes off before the slides and rows start to move, so presses do not reach a screen
    // that is leaving.
    UiCanvas::setInput(&gameObject(), false);
    for (UISlideEffect* slide : gameObject().getComponentsInChildren<UISlideEffect>())
        slide->hide(false);
    for (RenderAppearEffect* row : gameObject().getComponentsInChildren<RenderAppearEffect>())
        row->disappear();
    if (auto* scroll = UiPath::get<UiScrollView>(gameObject(), "Panel/list"))
        scroll->setNormalizedPosition({0.0f, 0.0f});  // the top
    if (LeagueSession::hasInstance()) LeagueSession::instance().slidingUI();
}

float ReplayView::hideDurationFor(int rowEffects) {
    return std::clamp(kRowHideStep * static_cast<float>(rowEffects), kMinHide, kMaxHide);
}

float ReplayView::hideDuration() const {
    return hideDurationFor(
        static_cast<int>(gameObject().getComponentsInChildren<RenderAppearEffect>().size()));
}

}  // namespace brv
