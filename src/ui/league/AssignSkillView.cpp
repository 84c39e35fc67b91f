/*
 * Lets the player spend skill points on the level-up screen. A row's add button sends a message
 * that awake turns into addSkill; SkillAssignment applies the point, and refreshView and drawRows
 * show the result. The screen closes by itself after the last point, or when points remain but the
 * skills are full, with its input off while it waits. close then leads to the event view or the
 * career scene.
 */
#include "ui/league/AssignSkillView.hpp"

#include "base/log/Log.hpp"
#include "career/player/ExpUtil.hpp"
#include "career/player/SkillAssignment.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/config/GameConfig.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "economy/analytics/AM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/activity/EventView.hpp"
#include "ui/league/SkillFaqView.hpp"
#include "ui/league/SkillRender.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/ScreenLeave.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {
namespace {

constexpr const char* kCareerScene = "LeagueScene";
constexpr float kOpenSoundDelay = 0.1f;  // s
constexpr float kOpenSoundVolume = 0.75f;

}  // namespace

AssignSkillView* AssignSkillView::create() {
    if (instance()) return nullptr;
    GameObject* root = ScreenTemplate::instantiate(kTemplate, PanelEntrance::Zoom);
    if (!root) return nullptr;
    // Rows get their SkillRender before the view is added, because row() yields null for a child
    // without one and the drawing would skip it.
    if (GameObject* rows = UiPath::find(*root, kRows))
        for (size_t i = 0; i < rows->childCount(); ++i) rows->child(i)->addComponent<SkillRender>();
    return root->addComponent<AssignSkillView>();
}

void AssignSkillView::awake() {
    _duplicate = !instance_.claimOrDestroy(*this);
    if (_duplicate) return;
    // The rows' add buttons report here with their 1-based skill number.
    onMessage("onClickRenderAdd", [this](const std::any& arg) {
        // Number 1 becomes dex 0, the counting used by addSkill and row. A message that carries
        // anything but an int is dropped.
        if (const int* number = std::any_cast<int>(&arg)) addSkill(*number - 1);
    });
    bindButton(*this, "Panel/faqBtn", [this] { onFaq(); });
    // The key stays with the screen while the help page (which takes it itself) is up.
    auto* back = gameObject().addComponent<BackWhenClickESC>();
    back->disableWhenESC = false;
    back->callBack = [this] {
        if (engine().findObjectsOfType<SkillFaqView>().empty()) close();
    };
}

void AssignSkillView::start() {
    if (_duplicate) return;
    refreshView();
    UiSound::play("assignSkill", kOpenSoundDelay, kOpenSoundVolume);
    AM::log("levelUp", "no_set_action", std::to_string(ExpUtil::currentLevel()), 0);
}

void AssignSkillView::onDestroy() { instance_.clearIf(this); }

// Null for an index outside the rows the template has, so callers test the result and pass over
// missing rows.
SkillRender* AssignSkillView::row(int dex) const {
    GameObject* rows = UiPath::find(gameObject(), kRows);
    if (!rows || dex < 0 || static_cast<size_t>(dex) >= rows->childCount()) return nullptr;
    return rows->child(static_cast<size_t>(dex))->getComponent<SkillRender>();
}

void AssignSkillView::refreshView() {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) {
        log::error("The level-up screen opened without a loaded career");
        return;
    }
    // The result is stored back in the career before drawRows picks the offered rows from it, so
    // the saved value and the rows on screen agree.
    career->lastAddSKillDex = SkillAssignment::rotation(career->lastAddSKillDex);
    int points = StatisticsUtil::enableSkills();
    if (auto* level = UiPath::get<UiText>(gameObject(), "Panel/levelUp/icon/Text"))
        level->setText(std::to_string(ExpUtil::currentLevel()));
    // A negative count is shown as 0, while drawRows still receives the number as it is.
    if (auto* left = UiPath::get<UiText>(gameObject(), "Panel/levelUp/pointsTxt"))
        left->setText(LM::getText("skillPointsLeft", std::max(0, points)));
    drawRows(points);
    if (points > 0 && StatisticsUtil::isSKillFull()) {
        // Nothing left to raise: the level is shown once, then the screen goes.
        for (int dex = 0; dex < SkillAssignment::kSkillCount; ++dex)
            if (SkillRender* r = row(dex)) r->gameObject().setActive(dex < 2);
        SkillAssignment::markLevelShown();
        closeLater(kCloseWhenFull);
    }
}

void AssignSkillView::drawRows(int points) {
    const auto& career = CookieForLeague::currentLeagueData();
    const PlayerSkillVO& skills = *career->skill;
    SkillAssignment::Rows offered = SkillAssignment::offeredRows(skills, career->lastAddSKillDex);
    // The bars wait kFirstBarDelay on the first drawing alone; redraws after a spent point move at
    // once.
    float delay = _isFirstRefresh ? kFirstBarDelay : 0.0f;
    _isFirstRefresh = false;
    for (int dex = 0; dex < SkillAssignment::kSkillCount; ++dex) {
        SkillRender* r = row(dex);
        if (!r) continue;
        // With no points left the visibility stays as it was, so the row that took the last point
        // remains in view while its bar moves.
        if (points > 0) r->gameObject().setActive(offered[static_cast<size_t>(dex)]);
        r->animateTo(SkillAssignment::value(skills, dex), points, delay);
    }
}

void AssignSkillView::addSkill(int dex) {
    if (finishing()) return;  // the last point is spent, or the screen is leaving
    SkillAssignment::Added added = SkillAssignment::addSkill(dex);
    if (added == SkillAssignment::Added::NoPoint) return;
    if (added == SkillAssignment::Added::Raised) {
        refreshView();
        UiSound::play("loading");
        if (SkillRender* r = row(dex)) r->showEffect();
    }
    // Reached for each answer but NoPoint, so the end is also noticed when the tap raised nothing.
    if (SkillAssignment::done()) closeLater(kCloseAfterLast);
}

void AssignSkillView::closeLater(float delay) {
    // _inputOff also marks that a close is already scheduled, and the first delay wins. When one
    // tap brings both refreshView's full-skills case and addSkill's own check here, the second
    // call changes nothing.
    if (_inputOff) return;
    _inputOff = true;
    UiCanvas::setInput(&gameObject(), false);
    delayedCall(this, delay, [this] { close(); });
}

// dex counts from 0 and the text keys from 1, so dex 0 shows skillTuto1.
void AssignSkillView::showHelp(int dex) {
    Alert::create(LM::getText("skillTuto" + std::to_string(dex + 1)), nullptr, nullptr, false);
}

void AssignSkillView::onFaq() {
    if (finishing()) return;
    UiSound::click();
    SkillFaqView::create();
}

void AssignSkillView::close() {
    if (_closing) return;
    _closing = true;
    Engine* e = &engine();
    // The callback holds the engine and a copy of backToEventView instead of this, so it does not
    // depend on the view still existing when it runs. If the event view does not open, the career
    // scene loads instead; under AUTO_PLAY neither happens.
    ScreenLeave::run(*this, kHideDuration, [e, toEvents = backToEventView] {
        if (GameConfig::AUTO_PLAY()) return;
        if (toEvents && EventView::open()) return;
        e->loadScene(kCareerScene);
    });
}

}  // namespace brv
