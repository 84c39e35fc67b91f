/*
 * Joins the game's list of achievements to the percentages the services kept, and shows the result
 * as a list under a count of those unlocked. create stores the rows on the new view, awake wires
 * the list and the close button, and start fills the text, the bar and the list from the rows. The
 * rows are a snapshot taken at creation, so progress made later does not reach an open screen.
 */
#include "ui/gameservices/LocalAchievementsView.hpp"

#include <algorithm>
#include <string>

#include "data/text/LM.hpp"
#include "economy/gameservices/AchievementIDS.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/gameservices/LocalAchievementRender.hpp"
#include "ui/league/ResultListScreen.hpp"
#include "ui/widgets/InstanceSlot.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/list/SimpleVList.hpp"

namespace brv {
namespace {

InstanceSlot<LocalAchievementsView> g_instance("LocalAchievementsView");

}  // namespace

LocalAchievementsView* LocalAchievementsView::create(
    const std::vector<GameServices::Achievement>& kept) {
    if (g_instance) return nullptr;
    GameObject* root = ScreenTemplate::instantiate(kTemplate, PanelEntrance::Zoom);
    if (!root) return nullptr;
    auto* view = root->addComponent<LocalAchievementsView>();
    // awake may already have run by now, so it must not count on the rows; start is where they are
    // first read.
    view->_rows = rows(kept);
    return view;
}

std::vector<LocalAchievementRow> LocalAchievementsView::rows(
    const std::vector<GameServices::Achievement>& kept) {
    std::vector<LocalAchievementRow> out;
    for (const std::string& key : AchievementIDS::all()) {
        std::string id = AchievementIDS::GpgIdMap(key);
        // If kept holds an id twice the first entry wins, and an entry whose id matches no key
        // gets no row.
        auto it = std::find_if(kept.begin(), kept.end(),
                               [&](const GameServices::Achievement& a) { return a.id == id; });
        out.push_back({key, it == kept.end() ? 0.0 : it->percent});
    }
    return out;
}

void LocalAchievementsView::awake() {
    g_instance.set(this);
    _list = ResultListScreen::bind(
        *this, RenderTemplate::of<LocalAchievementRender>(LocalAchievementRender::kTemplate),
        "Panel/closeBtn", [this] { close(); });
    if (_list) _list->rowsPerFrame = kRowsPerFrame;
}

void LocalAchievementsView::start() {
    auto unlocked = std::count_if(_rows.begin(), _rows.end(),
                                  [](const LocalAchievementRow& r) { return r.unlocked(); });
    UiPath::setText(
        gameObject(), "Panel/countTxt",
        LM::getText("achUnlocked", {std::to_string(unlocked), std::to_string(_rows.size())}));
    // With 3 of 12 unlocked the bar stands at 0.25; an empty list gives 0 instead of dividing by
    // zero.
    if (auto* bar = UiPath::get<UiSlider>(gameObject(), "Panel/countBar"))
        bar->setValue(
            _rows.empty() ? 0.0f : static_cast<float>(unlocked) / static_cast<float>(_rows.size()));
    if (_list) _list->setDataProvider(DataProviderUtil::getDataProvier(_rows));
}

void LocalAchievementsView::onDestroy() { g_instance.clearIf(this); }

void LocalAchievementsView::close() { UIZoomEffect::closeOnce(gameObject(), _closing); }

}  // namespace brv
