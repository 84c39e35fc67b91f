/*
 * Shows one piece of news and then hands on to the level-up screen or the hub. start() looks the
 * news up; without any it destroys the view and calls next() at once, otherwise close() calls it
 * after the way out. Both paths set _hiding, so a view moves on only once.
 */
#include "ui/league/LeagueNewsView.hpp"

#include "base/log/Log.hpp"
#include "career/news/LeagueNews.hpp"
#include "career/player/ExpUtil.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/save/CookieForLeague.hpp"
#include "economy/gameservices/AchievementUtil.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/AssignSkillView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/ScreenLeave.hpp"
#include "ui/widgets/effect/SlideDirection.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {

LeagueNewsView* LeagueNewsView::create() {
    GameObject* root = ScreenTemplate::instantiate(kTemplate, PanelEntrance::Zoom);
    if (!root) return nullptr;
    if (GameObject* bottom = UiPath::find(*root, "bottom"))
        bottom->addComponent<UISlideEffect>()->showEffect = SlideDirection::bottomToTop;
    return root->addComponent<LeagueNewsView>();
}

void LeagueNewsView::next() {
    const auto& career = CookieForLeague::currentLeagueData();
    // With every skill full, points alone do not open the level-up screen, but a level not shown
    // yet does: 2 points, level 8 and lastLevelShowed 7 open it, and with lastLevelShowed 8 the
    // hub comes instead.
    bool points =
        career && StatisticsUtil::enableSkills() >= 1 &&
        (!StatisticsUtil::isSKillFull() || ExpUtil::currentLevel() > career->lastLevelShowed);
    if (points) {
        AssignSkillView::create();
    } else {
        LeagueMainView::create();
    }
}

void LeagueNewsView::awake() {
    GameObject& root = gameObject();
    for (const char* path : {"Panel/closeBtn", "bottom/continueBtn"})
        bindButton(*this, path, [this] { close(); });
    root.addComponent<BackWhenClickESC>()->callBack = [this] { close(); };
}

void LeagueNewsView::start() {
    const auto& career = CookieForLeague::currentLeagueData();
    std::optional<std::string> news;
    if (career) news = LeagueNews::getEnableNews(*career);
    if (!news || news->empty()) {
        log::warn("NO NEWS !");
        // Set here too, so that a close arriving before the object is really gone does not call
        // next() again.
        _hiding = true;
        engine().destroy(&gameObject());
        next();
        return;
    }
    if (auto* text = UiPath::get<UiText>(gameObject(), "Panel/Text")) text->setText(*news);
    UiSound::play("slide");
    // In the first round the bottom bar goes, and the continue button with it; the close button
    // and the back key still lead on.
    if (career->round == 1)
        if (GameObject* bottom = UiPath::find(gameObject(), "bottom")) bottom->setActive(false);
}

void LeagueNewsView::close() {
    if (_hiding) return;
    _hiding = true;
    const auto& career = CookieForLeague::currentLeagueData();
    if (career && career->season <= 1 && career->round == 1) AchievementUtil::unlock(kFirstContact);
    // next() is static and the callback captures nothing, so it does not depend on the view still
    // being there.
    ScreenLeave::run(*this, kHideDuration, [] { next(); });
}

}  // namespace brv
