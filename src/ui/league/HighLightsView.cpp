/*
 * Shows the match's replays in one list and its scorers in a second area that folds out. The data
 * arrives once the component has been added; awake looks up the parts and binds the buttons, and
 * start fills both lists and sets the folded heights. From then on showPlayerView flips
 * _isExpanded and tweens the heights toward kCollapsed or kExpanded, scaled by fit. For a replay
 * the object outlives the scene load, and the name of each loaded scene decides whether it is
 * visible.
 */
#include "ui/league/HighLightsView.hpp"

#include <algorithm>

#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiBackend.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/HighLightRender.hpp"
#include "ui/league/PlayerGoalAndAssitData.hpp"
#include "ui/league/PlayerHighLightsRender.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/list/SimpleVList.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {
namespace {

constexpr float kScreenMargin = 80.0f;  // points kept free above and below the panel

// Null both when the path is missing and when the object has no UiElement; the callers skip such
// an area.
UiElement* elementAt(const GameObject& root, std::string_view path) {
    GameObject* object = UiPath::find(root, path);
    return object ? object->getComponent<UiElement>() : nullptr;
}

}  // namespace

HighLightsView* HighLightsView::create(std::vector<LeagueReplayData> replays, MatchResult result) {
    if (instance()) return nullptr;  // a second tap on the button
    GameObject* root = ScreenTemplate::instantiate(kTemplate, PanelEntrance::Zoom);
    if (!root) return nullptr;
    auto* view = root->addComponent<HighLightsView>();
    view->replays = std::move(replays);
    view->result = std::move(result);
    return view;
}

void HighLightsView::awake() {
    instance_.set(this);
    const GameObject& root = gameObject();
    _backImg = UiPath::get<UiImage>(root, "Panel/backImg");
    _panelImg = elementAt(root, "Panel");
    _topScroll = elementAt(root, "Panel/top");
    _botScroll = elementAt(root, "Panel/mask");
    if (GameObject* list = UiPath::find(root, kScorerList)) {
        _topVList = list->addComponent<SimpleVList>();
        _topVList->renderTemplate =
            RenderTemplate::of<PlayerHighLightsRender>(PlayerHighLightsRender::kTemplate);
    }
    if (GameObject* list = UiPath::find(root, kReplayList)) {
        _replayList = list->addComponent<SimpleVList>();
        _replayList->renderTemplate =
            RenderTemplate::of<HighLightRender>(HighLightRender::kTemplate);
    }
    bindButton(*this, "Panel/head/closeBtn", [this] { close(); });
    bindButton(*this, "Panel/playerBtn", [this] { showPlayerView(); });
    auto* back = gameObject().addComponent<BackWhenClickESC>();
    back->disableWhenESC = false;
    back->callBack = [this] { close(); };
}

// Does the work that needs replays and result: create assigns them only after addComponent has
// returned, so awake must not read them.
void HighLightsView::start() {
    if (_replayList) _replayList->setDataProvider(DataProviderUtil::getDataProvier(replays));
    const auto& evo = LeagueSession::instance().evo();
    const auto& career = CookieForLeague::currentLeagueData();
    int myTeam = evo ? evo->myTeam() : (career ? career->myTeam : 0);
    auto rows = PlayerGoalAndAssitData::fromResult(result, myTeam,
                                                   career ? career->myPlayerName : std::string());
    if (_topVList) _topVList->setDataProvider(DataProviderUtil::getDataProvier(rows));
    if (auto* empty = UiPath::get<UiText>(gameObject(), "Panel/top/empty"))
        empty->gameObject().setActive(rows.empty());
    if (auto* empty = UiPath::get<UiText>(gameObject(), "Panel/mask/empty"))
        empty->gameObject().setActive(replays.empty());
    engine().sceneLoaded.connect(this, [this](const std::string& scene) { onSceneLoaded(scene); });
    // Collapsed at start, at once.
    float k = fit();
    // Sets the heights directly, without a tween. With k = 1 they are 700, 0 and 268 + 700 = 968;
    // with k = 0.5 they are 350, 0 and 268 + 350 = 618, since the chrome is not scaled.
    for (auto [area, height] : {std::pair{_botScroll, kCollapsed.replays * k},
                                std::pair{_topScroll, kCollapsed.scorers * k},
                                std::pair{_panelImg, kChrome + (kCollapsed.panel - kChrome) * k}})
        if (area) area->setSize({area->size().x, height});
    if (_topScroll) _topScroll->gameObject().setActive(false);
    if (_backImg) {
        _backImg->setFillAmount(0.0f);
        _backImg->gameObject().setActive(false);
    }
}

void HighLightsView::onDestroy() { instance_.clearIf(this); }

// The factor for both areas, at most 1. A layout 1080 points high leaves 1080 - 160 - 268 = 652
// points for the 900 of the expanded areas, so it is about 0.72; from 1328 points up it is 1. With
// no room left it falls back to 1, so heights never become negative.
float HighLightsView::fit() const {
    float room = engine().ui().layoutSize().y - 2.0f * kScreenMargin - kChrome;
    float areas = kExpanded.panel - kChrome;
    return room > 0.0f ? std::min(1.0f, room / areas) : 1.0f;
}

void HighLightsView::close() { UIZoomEffect::closeOnce(gameObject(), _closing); }

void HighLightsView::showPlayerView() {
    if (_closing) return;
    _isExpanded = !_isExpanded;
    if (_topScroll) _topScroll->gameObject().setActive(_isExpanded);
    // Must come before the new tweens and the delayed call: a leftover collapse would otherwise
    // pull the heights back and switch parts off in the middle of an expansion.
    engine().tweens().killTarget(this);
    if (_isExpanded) {
        // The background has to be active while its fill grows; on collapse it goes off only after
        // kResizeTime, when the fill has run out.
        if (_backImg) _backImg->gameObject().setActive(true);
    } else {
        delayedCall(this, kResizeTime, [this] {
            if (_topScroll) _topScroll->gameObject().setActive(false);
            if (_backImg) _backImg->gameObject().setActive(false);
        });
    }
    resizeTo(_isExpanded ? kExpanded : kCollapsed);
    UiSound::play("selectSomething");
}

void HighLightsView::resizeTo(const Layout& layout) {
    float k = fit();
    resize(_botScroll, layout.replays * k);
    resize(_topScroll, layout.scorers * k);
    resize(_panelImg, kChrome + (layout.panel - kChrome) * k);
    if (!_backImg) return;
    UiImage* back = _backImg;
    // The target fill follows _isExpanded, so the flag must be flipped before resizeTo is called.
    tweenTo<float>(
        this, [back] { return back->fillAmount(); }, [back](float v) { back->setFillAmount(v); },
        _isExpanded ? 1.0f : 0.0f, kResizeTime);
}

void HighLightsView::resize(UiElement* area, float height) {
    if (!area) return;
    tweenTo<float>(
        this, [area] { return area->size().y; },
        [area](float h) {
            // The width is read afresh at each step, so the tween changes the height alone.
            area->setSize({area->size().x, h});
        },
        height, kResizeTime);
}

// Reads the live sizes: during a tween these are in-between heights, and on a short screen the
// scaled ones. A missing part counts as 0.
HighLightsView::Layout HighLightsView::currentLayout() const {
    auto height = [](const UiElement* e) { return e ? e->size().y : 0.0f; };
    return {height(_botScroll), height(_topScroll), height(_panelImg)};
}

void HighLightsView::leaveForReplay() {
    setCanvasEnabled(false);
    gameObject().dontDestroyOnLoad();
}

void HighLightsView::onSceneLoaded(const std::string& scene) {
    setCanvasEnabled(scene == kMatchScene);
}

void HighLightsView::setCanvasEnabled(bool on) {
    UiCanvas::setInput(&gameObject(), on);
    // Only these two children are switched; the root object, which carries this component, is left
    // active.
    for (const char* part : {"viewBG", "Panel"})
        if (GameObject* object = UiPath::find(gameObject(), part)) object->setActive(on);
}

}  // namespace brv
