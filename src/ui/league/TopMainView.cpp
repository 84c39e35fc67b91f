/*
 * Keeps the coin, gem, energy and experience displays in step with the loaded career, across scene
 * changes. start() records the current values and draws them; afterwards update() polls, and
 * updateNow() redraws what differs from the recorded values. Session signals mostly just bring the
 * next poll forward. Coins and gems count up or down by tween with a shaking icon, and the buttons
 * open the shops or flash a small panel. Hiding the bar also pauses the polling.
 */
#include "ui/league/TopMainView.hpp"

#include <algorithm>

#include "base/log/Log.hpp"
#include "career/session/LeagueSession.hpp"
#include "career/session/QuitLeagueCommand.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "match/simulator/MatchSimulator.hpp"
#include "ui/activity/DailyAwardView.hpp"
#include "ui/energy/AddEnergyView.hpp"
#include "ui/energy/EnergyTimePanel.hpp"
#include "ui/energy/Energybar.hpp"
#include "ui/event/EventMatchResultView.hpp"
#include "ui/league/AllMatchResultView.hpp"
#include "ui/league/AssignSkillView.hpp"
#include "ui/league/ContractListView.hpp"
#include "ui/league/ContractResultView.hpp"
#include "ui/league/ExpBar.hpp"
#include "ui/league/MyMatchResultView.hpp"
#include "ui/league/SimpleLeaderboardView.hpp"
#include "ui/shop/ItemView.hpp"
#include "ui/shop/ShowBuyCoinViewCommand.hpp"
#include "ui/shop/ShowBuyExpViewCommand.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/effect/UiTweens.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv {
namespace {

constexpr const char* kKickScene = "KickScene";
constexpr float kShakeStrength = 7.0f;  // points
constexpr int kShakeVibrato = 40;
// The energy slots in the theme's energy colour, lit and dark.
constexpr glm::vec4 kEnergyLit{0.2078f, 0.7843f, 1.0f, 1.0f};
constexpr glm::vec4 kEnergyDark{0.1f, 0.2f, 0.28f, 1.0f};
constexpr float kShakeRandomness = 90.0f;  // degrees

// Null when no career is loaded. The methods here ask again on each use and do not store the
// pointer, since the career can go away while the bar exists.
const LeagueStatusVO* career() { return CookieForLeague::currentLeagueData().get(); }

// From the daily award and the match to the contract screens of the season end, energy cannot
// be bought: the refill would land in the middle of what the round is paying out.
bool matchDayScreenOpen() {
    return DailyAwardView::instance() || MatchSimulator::instance() ||
           MyMatchResultView::instance() || AllMatchResultView::instance() ||
           SimpleLeaderboardView::instance() || ContractListView::instance() ||
           ContractResultView::instance();
}

template <class T>
T* part(const GameObject& root, std::string_view path) {
    return UiPath::get<T>(root, path);
}

}  // namespace

TopMainView* TopMainView::create() {
    if (instance()) return nullptr;
    return ScreenTemplate::open<TopMainView>(kTemplate, PanelEntrance::None);
}

void TopMainView::awake() {
    // The losing copy returns before it looks up any widget, and start() checks the same flag so
    // that it neither draws nor subscribes.
    _duplicate = !instance_.claimOrDestroy(*this);
    if (_duplicate) return;
    // The bar outlives the scene it was made in, which is why subscribe() has to react to each
    // loaded scene.
    gameObject().dontDestroyOnLoad();
    const GameObject& root = gameObject();
    _coinTxt = part<UiText>(root, "Panel/coinBtn/coinTxt");
    _gemTxt = part<UiText>(root, "Panel/gemBtn/gemTxt");
    _energyTxt = part<UiText>(root, "Panel/energyBtn/energyTxt");
    _coinIcon = part<UiElement>(root, "Panel/coinBtn/coinIcon");
    _gemIcon = part<UiElement>(root, "Panel/gemBtn/gemIcon");
    if (GameObject* bar = UiPath::find(root, "Panel/expBar")) _expBar = bar->addComponent<ExpBar>();
    if (GameObject* slots = UiPath::find(root, "Panel/energyBtn/energyBar")) {
        _energyBar = slots->addComponent<Energybar>();
        _energyBar->enableColor = kEnergyLit;
        _energyBar->disableColor = kEnergyDark;
    }
    if (GameObject* panel = UiPath::find(root, "energyTimePanel"))
        _energyTime = panel->addComponent<EnergyTimePanel>();
    if (GameObject* panel = UiPath::find(root, "Panel")) {
        // Hide() and Show() look this effect up again by type, so it must sit on the bar or below
        // it.
        auto* slide = panel->addComponent<UISlideEffect>();
        slide->showEffect = SlideDirection::topToBottom;
    }
    bindButtons();
}

void TopMainView::bindButtons() {
    bindButton(*this, "Panel/coinBtn", &TopMainView::onAddCoins);
    bindButton(*this, "Panel/gemBtn", &TopMainView::onAddGems);
    bindButton(*this, "Panel/energyBtn", &TopMainView::onAddEnergy);
    bindButton(*this, "Panel/expBar", &TopMainView::onExp);
}

void TopMainView::start() {
    if (_duplicate) return;
    _started = true;
    const LeagueStatusVO* vo = career();
    if (!vo) {
        engine().destroy(&gameObject());
        return;
    }
    // Recording the values before the first update() means the first poll finds nothing changed
    // and starts no animation.
    _lastCoin = vo->coin;
    _lastEnergy = vo->energy;
    _lastGem = vo->gems;
    _lastExp = vo->exp;
    drawCoins();
    drawGems();
    if (_expBar) _expBar->setValue(_lastExp, 0);
    drawEnergy();
    // The resting places are read before any shake can move the icons, as the first drawing above
    // only writes the numbers. shake() later returns the icons to these offsets.
    if (_coinIcon) _coinIconOrgPos = _coinIcon->offset();
    if (_gemIcon) _gemIconOrgPos = _gemIcon->offset();
    for (const char* path : {"sliderPanel", "energyTimePanel", "loadingBlocker"})
        if (GameObject* panel = UiPath::find(gameObject(), path)) panel->setActive(false);
    subscribe();
}

void TopMainView::subscribe() {
    LeagueSession& session = LeagueSession::instance();
    // The handlers draw nothing themselves. Setting the counter to 0 makes the next update() poll,
    // so several changes within one frame lead to a single redraw.
    for (Signal<>* change : {&session.onCoinChange, &session.onGemChange, &session.onEnergyChange,
                             &session.onExpChange})
        change->connect(this, [this] { _frame = 0; });
    // Drawn directly, because updateNow() compares only the energy number and would miss an
    // unlimited-energy item that comes or goes while the number stays the same.
    session.onItemExpire.connect(this, [this] { drawEnergy(); });
    session.onItemAdd.connect(this, [this] { drawEnergy(); });
    QuitLeagueCommand::hideTopBar.connect(this, [this] { hide(); });
    engine().sceneLoaded.connect(this, [this](const std::string& scene) {
        // The bar lives only while a career is loaded: one that outlived a quit career (its
        // slide out cut short) would open the shop over the title.
        if (!career()) {
            engine().destroy(&gameObject());
            return;
        }
        bool kick = scene == kKickScene;
        gameObject().setActive(!kick);
        // The gem figure also depends on the gems used in the match, which updateNow() does not
        // compare, so it is drawn again on each scene other than the kick scene.
        if (!kick) drawGems();
    });
}

void TopMainView::onEnable() {
    // Being enabled before start() must draw nothing, as the first values are written there.
    if (!_started || !career()) return;
    drawCoins();
    drawGems();
}

void TopMainView::onDestroy() { instance_.clearIf(this); }

void TopMainView::update() {
    // The counter stands still while the bar is hidden, so a signal that arrives then still leads
    // to a poll on the first update after Show().
    if (_hide || !_started) return;
    // The counter is tested before it is raised: 0 polls at once, and the next poll follows
    // kPollFrames updates later.
    if (_frame++ % kPollFrames == 0) updateNow();
}

void TopMainView::updateNow() {
    const LeagueStatusVO* vo = career();
    if (!vo) return;
    if (vo->coin != _lastCoin) {
        // The new value is recorded whether or not the widget exists, so one change is handled
        // once. The other three values follow the same pattern.
        _lastCoin = vo->coin;
        drawCoins();
    }
    if (vo->gems != _lastGem) {
        _lastGem = vo->gems;
        drawGems();
    }
    if (vo->exp != _lastExp) {
        _lastExp = vo->exp;
        if (_expBar) _expBar->setNewValue(_lastExp);
    }
    if (vo->energy != _lastEnergy) {
        _lastEnergy = vo->energy;
        drawEnergy();
    }
}

// Reads the number on the label, which during a count is the passing figure and not the career's
// total. Text that does not begin with a number gives 0.
int TopMainView::shownCoins() const { return _coinTxt ? std::atoi(_coinTxt->text().c_str()) : 0; }
int TopMainView::shownGems() const { return _gemTxt ? std::atoi(_gemTxt->text().c_str()) : 0; }

void TopMainView::drawCoins() {
    const LeagueStatusVO* vo = career();
    if (!vo || !_coinTxt) return;
    // Read before countTo(), which may rewrite the label.
    int shown = shownCoins();
    // The time grows with the total and not with the change: 12 coins take 0.4 s, 3 are raised to
    // 0.2 s, and 18 or more stay at 0.6 s.
    float duration = std::clamp(static_cast<float>(vo->coin) / 30.0f, 0.2f, 0.6f);
    // Copied because countTo() clears the flag through its reference; testing the member
    // afterwards would let the first drawing shake and play the sound.
    bool first = _firstTimeForCoin;
    countTo(_coinTxt, vo->coin, duration, _firstTimeForCoin);
    if (first) return;
    if (shown != vo->coin) shake(_coinIcon, _coinIconOrgPos, 1.5f * duration);
    // Only a rise plays the sound; spending just counts down and shakes.
    if (shown < vo->coin) UiSound::play("coin");
}

void TopMainView::drawGems() {
    const LeagueStatusVO* vo = career();
    if (!vo || !_gemTxt) return;
    MatchSimulator* match = MatchSimulator::instance();
    int used = match ? match->result.usedGems : 0;
    // Gems used in the running match are taken off the career's figure for display: 10 owned and 3
    // used shows 7, and the result does not drop below 0.
    int target = used > 0 ? std::max(0, vo->gems - used) : vo->gems;
    int shown = shownGems();
    const bool first = _firstTimeForGem;  // the first drawing only writes the number
    // With no gems used, changes in both directions are animated. Once some are used, only a rise
    // is: a label at 10 with a target of 7 goes to the other branch.
    if (first || used == 0 || shown < target) {
        float duration = std::clamp(static_cast<float>(target) / 10.0f, 0.2f, 0.6f);
        countTo(_gemTxt, target, duration, _firstTimeForGem);
        if (!first && shown != target) shake(_gemIcon, _gemIconOrgPos, 1.5f * duration);
    } else {
        // A count still running would write its next number over the text set below.
        _gemCount.kill();
        _gemTxt->setText(std::to_string(target));  // a fall during a match shows at once
    }
    if (!first && shown < target) UiSound::play("coin");
}

// Each label has its own tween, so coins and gems can count at the same time. A new count replaces
// the running one and starts from the number then on the label, so the figure does not jump.
void TopMainView::countTo(UiText* label, int target, float duration, bool& first) {
    Tween& count = label == _coinTxt ? _coinCount : _gemCount;
    count.kill();
    if (first) {
        first = false;
        label->setText(std::to_string(target));
        return;
    }
    int from = std::atoi(label->text().c_str());
    count = tweenCount(this, from, target, duration,
                       [label](int v) { label->setText(std::to_string(v)); });
}

// Stopping a shake midway can leave the icon off its place, so it is put back home first. Each
// step is added to home and not to the current offset, which keeps repeated shakes from drifting.
void TopMainView::shake(UiElement* icon, glm::vec2 home, float duration) {
    if (!icon) return;
    Tween& tween = icon == _coinIcon ? _coinShake : _gemShake;
    tween.kill();
    icon->setOffset(home);
    tween = tweenShake(
        this, duration, {kShakeStrength, kShakeStrength, 0.0f}, kShakeVibrato, kShakeRandomness,
        [icon, home](glm::vec3 offset) { icon->setOffset(home + glm::vec2(offset.x, offset.y)); });
}

void TopMainView::drawEnergy() {
    const LeagueStatusVO* vo = career();
    if (!vo) return;
    // Unlimited energy makes the number and the slots fully transparent and shows the mark
    // instead. Both are still given the current energy, so they are right when the item expires.
    bool unlimited = vo->haveNoLimitEnergyItem;
    if (_energyTxt)
        _energyTxt->setText(std::to_string(vo->energy) + "/" + std::to_string(kFullEnergy));
    if (_energyBar) {
        _energyBar->setEnergy(vo->energy);
        if (auto* e = _energyBar->gameObject().getComponent<UiElement>())
            e->setAlpha(unlimited ? 0.0f : 1.0f);
    }
    if (_energyTxt) _energyTxt->element().setAlpha(unlimited ? 0.0f : 1.0f);
    if (GameObject* mark = UiPath::find(gameObject(), "Panel/energyBtn/noEnergyLimit"))
        mark->setActive(unlimited);
}

void TopMainView::Hide(bool isDestroy) {
    // Set before the slide starts, so that no poll redraws the bar on its way out.
    _hide = true;
    if (auto* slide = gameObject().getComponentInChildren<UISlideEffect>(true))
        slide->hide(SlideDirection::topToBottom, isDestroy);
    else if (isDestroy)
        engine().destroy(&gameObject());
}

void TopMainView::Show() {
    // Polling resumes here, so changes made while the bar was hidden are picked up by the next
    // poll.
    _hide = false;
    if (auto* slide = gameObject().getComponentInChildren<UISlideEffect>(true))
        slide->show(SlideDirection::topToBottom);
}

void TopMainView::SetLoadingBlocker(bool value) {
    if (GameObject* blocker = UiPath::find(gameObject(), "loadingBlocker"))
        blocker->setActive(value);
}

void TopMainView::onAddCoins() {
    UiSound::click();
    ShowBuyCoinViewCommand().excute(false, false);
}

void TopMainView::onAddGems() {
    UiSound::click();
    ShowBuyCoinViewCommand().excute(false, true);
}

void TopMainView::onExp() {
    UiSound::click();
    ShowBuyExpViewCommand().excute();
    flashPanel("sliderPanel", _t);
}

void TopMainView::onAddEnergy() {
    UiSound::click();
    const LeagueStatusVO* vo = career();
    if (!vo) return;
    // The order of the tests matters. Unlimited energy comes first, so its panel can be shown on
    // match day too; the screens that forbid buying come before the energy level, so a full bar
    // there still gets the match-day hint.
    if (vo->haveNoLimitEnergyItem) {
        if (_energyTime) _energyTime->tick();
        flashPanel("energyTimePanel", _t2);
    } else if (matchDayScreenOpen()) {
        GameHint::create(LM::getText("addEnergyDisable"), {1.0f, 0.0f, 0.0f, 1.0f});
    } else if (EventMatchResultView::instance() || AssignSkillView::instance() ||
               LeagueSession::instance().isSlideUI()) {
        return;  // a screen that pays out, or one still sliding
    } else if (vo->energy < kFullEnergy) {
        AddEnergyView::create();
    } else {
        GameHint::create(LM::getText("energyIsFull"), {1.0f, 1.0f, 1.0f, 1.0f});
    }
}

// The tween is taken by reference and captured that way in the callback, so it must be a member
// that outlives the fades. Each panel has its own, which keeps one from cutting the other short.
void TopMainView::flashPanel(const char* path, Tween& tween) {
    GameObject* panel = UiPath::find(gameObject(), path);
    auto* e = panel ? panel->getComponent<UiElement>() : nullptr;
    if (!e) return;
    // The experience text is written at the tap, from the bar's current value cut to a whole
    // number, and is not updated while the panel is visible.
    if (std::string_view(path) == "sliderPanel") {
        if (auto* txt = part<UiText>(gameObject(), "sliderPanel/expTxt"); txt && _expBar)
            txt->setText(std::to_string(static_cast<int>(_expBar->currentValue())) + " / " +
                         std::to_string(_expBar->range()));
    }
    // A second tap drops the running sequence, including a pending fade out, and starts again from
    // transparent.
    tween.kill();
    panel->setActive(true);
    e->setAlpha(0.0f);
    tween = UiTweens::fade(*this, *e, 1.0f, kPanelIn);
    // The steps are chained: once fully visible the panel waits kPanelStay, fades over kPanelOut
    // and is then switched off. Switching it off earlier would cut the fade.
    tween.onComplete([this, e, panel, &tween] {
        tween = UiTweens::fade(*this, *e, 0.0f, kPanelOut).delay(kPanelStay);
        tween.onComplete([panel] { panel->setActive(false); });
    });
}

}  // namespace brv
