/*
 * Gathers the seasons of the current career and shows them as pages behind a loading mask. awake
 * builds the pager and its list, and start runs the open routine, which raises the mask, hands the
 * seasons to the list, waits for the pages to fill and then moves to the last one. Closing can
 * happen during these waits, so the routine checks the closed flag after each of them. close then
 * hides the pages and leaves the screen, and the same flag blocks a second close or a late score
 * submission.
 */
#include "ui/league/LeagueHistoryView.hpp"

#include "base/log/Log.hpp"
#include "career/history/MakeHistroyVOUtil.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/save/CookieForHistory.hpp"
#include "data/save/CookieForLeague.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/LeagueHistoryRender.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/MoreView.hpp"
#include "ui/league/SubmitScoreView.hpp"
#include "ui/league/SumbitScoreHint.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/ScreenLeave.hpp"
#include "ui/widgets/effect/SlideDirection.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/effect/UiTweens.hpp"
#include "ui/widgets/list/SimpleVList.hpp"
#include "ui/widgets/list/ViewFlipper.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {
namespace {

constexpr const char* kLoading = "mask/loading";

// The history's page rows take the theme's tab colours: quiet for the tab that can be chosen,
// the gold of titles for the one shown.
constexpr glm::vec4 kChoosableTab{0x9D / 255.0f, 0xB4 / 255.0f, 0xD0 / 255.0f, 1.0f};
constexpr glm::vec4 kShownTab{0xFF / 255.0f, 0xC5 / 255.0f, 0x31 / 255.0f, 1.0f};

}  // namespace

// Returns null when the template cannot be built. The view is added last, after the header panels
// have been given their slide from the top.
LeagueHistoryView* LeagueHistoryView::create() {
    GameObject* root = ScreenTemplate::instantiate(kTemplate);
    if (!root) return nullptr;
    for (const char* part : {"Panel/top", "Panel/totalInfo"})
        if (GameObject* panel = UiPath::find(*root, part))
            panel->addComponent<UISlideEffect>()->showEffect = SlideDirection::topToBottom;
    return root->addComponent<LeagueHistoryView>();
}

// The result is a fresh list on each call and is empty without a career. With three stored seasons
// and an active career it has four entries, the last made from the career as it stands now.
std::vector<HistroyVO> LeagueHistoryView::seasons() {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return {};
    auto stored = CookieForHistory::getHistory(career->saveSlotID);
    std::vector<HistroyVO> list = stored ? std::move(*stored) : std::vector<HistroyVO>{};
    if (!career->retired) list.push_back(MakeHistroyVOUtil::make(*career));
    return list;
}

void LeagueHistoryView::awake() {
    GameObject& root = gameObject();
    bindButton(*this, "Panel/top/closeBtn", [this] { close(); });
    bindButton(*this, "Panel/top/scoreBtn", [this] { submitScore(); });
    if (GameObject* ring = UiPath::find(root, "Panel/top/scoreHint")) {
        auto* hint = ring->addComponent<SumbitScoreHint>();
        bindButton(*hint, root, "Panel/top/scoreBtn", [hint] { hint->onClick(); });
    }
    root.addComponent<BackWhenClickESC>()->callBack = [this] { close(); };
    // The template may lack these nodes, in which case the handles stay empty; the open routine
    // tests them before use.
    if (GameObject* view = UiPath::find(root, kPages)) {
        _pager = view->addComponent<ViewFlipper>();
        if (GameObject* content = UiPath::find(*view, "content")) {
            _list = content->addComponent<SimpleVList>();
            // A long career's pages come a few a frame while the loading mask covers them.
            _list->rowsPerFrame = kPagesPerFrame;
            _list->renderTemplate = RenderTemplate::of<LeagueHistoryRender>(
                LeagueHistoryRender::kTemplate, [](LeagueHistoryRender& page) {
                    page.activeColor = kChoosableTab;
                    page.inactiveColor = kShownTab;
                });
        }
    }
}

void LeagueHistoryView::start() {
    // Without a career nothing is loaded and the mask is not raised, but the buttons bound in
    // awake still work, so the player can leave.
    if (!CookieForLeague::currentLeagueData()) {
        log::error("The career history opened without a career");
        return;
    }
    startRoutine(open());
}

Routine LeagueHistoryView::open() {
    std::vector<HistroyVO> list = seasons();
    writeTotals();
    showLoading(true);
    // Gives the mask a frame of its own before the work of building the pages begins.
    co_await nextFrame();
    if (!_closed && _list) {
        _list->setDataProvider(DataProviderUtil::getDataProvier(list));
        // The wait is longer than both the mask's fade of 0.85 s and the longest fill delay of a
        // page, 0.99 s, so the mask is fully shown and the pages have time to fill under it.
        co_await seconds(kBuildTime);
    }
    // Positions count from 0, so with five seasons the pager goes to 4, the latest. This comes
    // after the wait because the pages must exist first.
    if (!_closed && _pager) _pager->setCurrentRenderDex(static_cast<int>(list.size()) - 1);
    showLoading(false);
}

void LeagueHistoryView::writeTotals() {
    TotalLeagueRecordInfo totals = StatisticsUtil::getTotalRecordInfo();
    const GameObject& root = gameObject();
    if (auto* titles = UiPath::get<UiText>(root, "Panel/totalInfo/downInfo/cupInfo/text"))
        titles->setText("x" + std::to_string(totals.champions()));
    if (auto* scorer = UiPath::get<UiText>(root, "Panel/totalInfo/downInfo/scorerInfo/text"))
        scorer->setText("x" + std::to_string(totals.topScorers()));
}

// Switching off takes effect at once. Switching on starts from alpha 0 and fades in, so the mask
// does not flash up.
void LeagueHistoryView::showLoading(bool on) {
    GameObject* loading = UiPath::find(gameObject(), kLoading);
    if (!loading) return;
    loading->setActive(on);
    auto* element = loading->getComponent<UiElement>();
    if (!on || !element) return;
    element->setAlpha(0.0f);
    UiTweens::fade(*this, *element, 1.0f, kMaskFade);
}

void LeagueHistoryView::close() {
    if (_closed) return;
    _closed = true;
    // Each page also drops its pending fill here, as the screen stays alive for hideDuration while
    // it leaves.
    for (auto* page : gameObject().getComponentsInChildren<LeagueHistoryRender>()) page->hide();
    showLoading(false);
    if (auto* scroll = UiPath::get<UiScrollView>(gameObject(), kPages))
        scroll->setNormalizedPosition({scroll->normalizedPosition().x, 0.0f});
    ScreenLeave::run(*this, hideDuration, [] {
        // If the more menu cannot be built the main view opens instead, so the player is not left
        // without a screen.
        if (!MoreView::create()) LeagueMainView::create();
    });
}

void LeagueHistoryView::submitScore() {
    if (_closed) return;
    if (!SubmitScoreView::create()) log::error("The career scores screen could not be built");
}

}  // namespace brv
