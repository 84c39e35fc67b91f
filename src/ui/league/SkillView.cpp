/*
 * Shows the skills beside what the shoes in use add, and leads on to the shoe shop. create()
 * prepares the rows before it adds the view itself; start() then draws and begins to listen to the
 * shop's signals. refreshView() sets the total and the shoe marks and passes the same flags to
 * animateBars(), which moves two bars per row. While the shop is shown this screen takes no input,
 * and it is redrawn when the shop hides. close() takes effect once and leads to the more menu or
 * the career scene.
 */
#include "ui/league/SkillView.hpp"

#include <cmath>

#include "base/log/Log.hpp"
#include "career/session/LeagueSession.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/config/GameConfig.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/items/ShoesVO.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/MoreView.hpp"
#include "ui/league/SkillFaqView.hpp"
#include "ui/league/SkillRender.hpp"
#include "ui/league/TopMainView.hpp"
#include "ui/shop/ItemView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/ScreenLeave.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/effect/UiTweens.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {
namespace {

constexpr const char* kCareerScene = "LeagueScene";
// The shoe flag of each skill, in skill order.
constexpr std::array<bool ShoesVO::*, SkillAssignment::kSkillCount> kShoeFlag = {
    &ShoesVO::power, &ShoesVO::spin, &ShoesVO::drop, &ShoesVO::volly, &ShoesVO::dribble};

}  // namespace

SkillView* SkillView::create(bool backToMoreView) {
    if (instance()) return nullptr;
    GameObject* root = ScreenTemplate::instantiate(kTemplate, PanelEntrance::Zoom);
    if (!root) return nullptr;
    if (GameObject* bottom = UiPath::find(*root, "bottom"))
        bottom->addComponent<UISlideEffect>()->showEffect = SlideDirection::bottomToTop;
    // The rows get their SkillRender before the view is added, because animateBars() looks the
    // component up on each row.
    if (GameObject* rows = UiPath::find(*root, kRows))
        for (size_t i = 0; i < rows->childCount(); ++i) rows->child(i)->addComponent<SkillRender>();
    auto* view = root->addComponent<SkillView>();
    // Set only after the component has been added, so awake() must not depend on it; start() and
    // later methods may.
    view->backToMoreView = backToMoreView;
    return view;
}

SkillView::ShoeFlags SkillView::shoeFlags() {
    // Starts all false, which is also the answer without a loaded career. Flags are combined over
    // all shoes in use: one pair with power and another with spin would set both.
    ShoeFlags flags{};
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return flags;
    for (const auto& owned : career->usingItems()) {
        // Items in use need not be shoes; the cast gives null for the others and they are skipped.
        const auto* shoes = owned ? dynamic_cast<const ShoesVO*>(owned->item()) : nullptr;
        if (!shoes) continue;
        for (size_t dex = 0; dex < flags.size(); ++dex)
            flags[dex] = flags[dex] || shoes->*kShoeFlag[dex];
    }
    return flags;
}

std::string SkillView::totalText() {
    // The stored sum counts kStep per point, so with a step of 5 a sum of 43 gives 8.6 and shows
    // as 9.
    float shown = static_cast<float>(StatisticsUtil::totalSkills()) / SkillAssignment::kStep;
    return LM::getText("skill") + " " + std::to_string(static_cast<int>(std::nearbyint(shown))) +
           "/" + std::to_string(GameConfig::MAX_SKILL_POINTS / SkillAssignment::kStep);
}

void SkillView::awake() {
    instance_.set(this);
    if (GameObject* rows = UiPath::find(gameObject(), kRows)) {
        for (size_t i = 0; i < rows->childCount(); ++i) {
            // The index is copied into the handler, as the loop variable is gone when the button
            // is pressed.
            int dex = static_cast<int>(i);
            bindButton(*this, *rows->child(i), "Panel/add", [this, dex] { addItem(dex); });
        }
    }
    bindButton(*this, "Panel/faqBtn", [this] { onFaq(); });
    // Both buttons are bound in either mode, though refreshView() shows the bottom bar only when
    // the screen came from the more menu.
    for (const char* path : {"Panel/closeBtn", "bottom/backBtn"})
        bindButton(*this, path, [this] { close(); });
    auto* back = gameObject().addComponent<BackWhenClickESC>();
    back->disableWhenESC = false;
    back->callBack = [this] {
        // An open help page has its own back key handler. Staying quiet here makes one press close
        // the page alone and not this screen as well.
        if (engine().findObjectsOfType<SkillFaqView>().empty()) close();
    };
}

void SkillView::start() {
    // The hub's top bar is hidden only when coming from the hub; from the more menu it is left as
    // it is.
    if (!backToMoreView)
        if (TopMainView* bar = TopMainView::instance()) bar->hide();
    refreshView();
    LeagueSession& session = LeagueSession::instance();
    session.onItemViewShow.connect(this, [this] { onShopShown(); });
    session.onItemViewHide.connect(this, [this] { onShopHidden(); });
}

void SkillView::onDestroy() { instance_.clearIf(this); }

void SkillView::refreshView() {
    const auto& career = CookieForLeague::currentLeagueData();
    // animateBars() dereferences the career unchecked, so the return here guards that call too.
    if (!career) {
        log::error("The skills overview opened without a loaded career");
        return;
    }
    if (GameObject* bottom = UiPath::find(gameObject(), "bottom"))
        bottom->setActive(backToMoreView);
    if (auto* title = UiPath::get<UiText>(gameObject(), "Panel/title/nameTxt"))
        title->setText(totalText());
    ShoeFlags flags = shoeFlags();
    GameObject* rows = UiPath::find(gameObject(), kRows);
    // Bounded by the row count and the flag count alike, so a template with more or fewer rows
    // than skills stays in range.
    for (size_t dex = 0; rows && dex < rows->childCount() && dex < flags.size(); ++dex) {
        const GameObject& row = *rows->child(dex);
        if (GameObject* icon = UiPath::find(row, "Panel/add/icon")) icon->setActive(flags[dex]);
        if (GameObject* none = UiPath::find(row, "Panel/add/noItem")) none->setActive(!flags[dex]);
    }
    animateBars(flags);
}

void SkillView::animateBars(const ShoeFlags& flags) {
    // Needs a loaded career; refreshView() has tested for it.
    const PlayerSkillVO& skills = *CookieForLeague::currentLeagueData()->skill;
    valueChanged = false;
    // The first draw waits 0.8 s and later ones 0.35 s; the flag is cleared at once, so only one
    // draw gets the long wait.
    float delay = _isFirstRefresh ? kFirstBarDelay : kBarDelay;
    _isFirstRefresh = false;
    GameObject* rows = UiPath::find(gameObject(), kRows);
    for (size_t dex = 0; rows && dex < rows->childCount() && dex < flags.size(); ++dex) {
        GameObject& row = *rows->child(dex);
        int value = SkillAssignment::value(skills, static_cast<int>(dex));
        // The second bar is all or nothing: full when some shoes in use raise the skill, empty
        // otherwise.
        int bonus = flags[dex] ? SkillAssignment::kMaxSkill : 0;
        // With 0 points the row's own add button stays disabled, since this screen assigns none.
        // The text shows the new value at once while the bar is still to grow.
        if (auto* render = row.getComponent<SkillRender>()) render->setTexts(value, 0);
        for (auto [path, target] : {std::pair{"Panel/Slider", value}, {"Panel/Slider2", bonus}}) {
            auto* bar = UiPath::get<UiSlider>(row, path);
            if (!bar) continue;
            float to = static_cast<float>(target) / SkillAssignment::kMaxSkill;
            // Compared before the tween starts. One point of 100 moves the bar by 0.01, twice the
            // limit, so real changes count while float rounding does not.
            if (std::abs(bar->value() - to) >= kChangeEpsilon) valueChanged = true;
            SkillRender::tweenBar(*this, *bar, target, delay);
        }
    }
    // One sound for all the bars, delayed to start with them, and none when nothing moved.
    if (valueChanged) UiSound::play("loading", delay);
}

void SkillView::addItem(int dex) {
    if (_closing) return;
    log::info("skill shoes {}", dex);
    UiSound::click();
    // The flag makes the shop come back here; a null shop leaves this screen open and usable.
    if (ItemView* shop = ItemView::create(ItemView::kShoesTab, false, true))
        shop->isBackToSkillView = true;
    else
        log::warn("skills: the shop is not there to open");
}

// However the shop was opened over this screen, closing it comes back here.
void SkillView::onShopShown() {
    // This screen stays alive under the shop, so its input is switched off until onShopHidden()
    // turns it on again.
    UiCanvas::setInput(&gameObject(), false);
    if (ItemView* shop = ItemView::instance()) shop->isBackToSkillView = true;
}

void SkillView::onShopHidden() {
    UiCanvas::setInput(&gameObject(), true);
    if (auto* element = gameObject().getComponent<UiElement>()) {
        // Starts from invisible so that the screen fades in rather than appearing at once.
        element->setAlpha(0.0f);
        UiTweens::fade(*this, *element, 1.0f, kShopReturnFade);
    }
    refreshView();  // new shoes may raise other skills
}

void SkillView::onFaq() {
    // While the screen is leaving, no help page may open over it.
    if (_closing) return;
    UiSound::click();
    SkillFaqView::create();
}

void SkillView::close() {
    if (_closing) return;
    _closing = true;
    // The engine pointer and the flag are copied because the callback runs after the leave, when
    // this view may be gone; it must not use this.
    Engine* e = &engine();
    bool toMore = backToMoreView;
    ScreenLeave::run(*this, kHideDuration, [e, toMore] {
        // If the more menu cannot be made, the career scene is loaded instead, so the player still
        // gets a screen.
        if (toMore && MoreView::create()) return;
        e->loadScene(kCareerScene);
    });
}

}  // namespace brv
