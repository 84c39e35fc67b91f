/*
 * Judges the contract once at the start, then plays the result out over time. checkIsDone settles
 * the verdict and schedules a pop for each mark; as the mark of a missed target starts to pop,
 * onMarkShown cuts _coins and the label counts down to it. Continue opens only after the last
 * mark, when _coins has taken its cuts, and then pays, records and saves before the screen leaves.
 */
#include "ui/league/ContractResultView.hpp"

#include <algorithm>
#include <charconv>

#include "base/log/Log.hpp"
#include "base/math/Rounding.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/config/GameConfig.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupVO.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "economy/money/CoinUtil.hpp"
#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/ContractLines.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/InstanceSlot.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/ScreenLeave.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/effect/UiTweens.hpp"

namespace brv {
namespace {

InstanceSlot<ContractResultView> g_instance("ContractResultView");

constexpr const char* kTargets = "Panel/expection/";
constexpr const char* kCoinText = "Panel/award/Panel/coin/Text";
constexpr const char* kContinue = "Panel/bottom/continueBtn";

LeagueStatusVO* career() { return CookieForLeague::currentLeagueData().get(); }

// The number a label shows, 0 when it shows none.
int shownNumber(const UiText* label) {
    // The whole text must be a plain number: "850" gives 850, while "850 x" or an empty label
    // gives 0.
    if (!label) return 0;
    const std::string text = label->text();
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

ContractResultView* ContractResultView::instance() { return g_instance.get(); }

// Every refusal comes before the template is built, so a null result leaves no half-made screen
// behind.
ContractResultView* ContractResultView::create(std::shared_ptr<ContractVO> cvo) {
    if (instance()) return nullptr;
    const LeagueStatusVO* vo = career();
    if (!vo) {
        log::error("The contract result opened without a loaded career");
        return nullptr;
    }
    if (vo->finalAwardGot) {
        log::warn("You have got final award !");
        return nullptr;
    }
    if (!cvo) cvo = vo->myContract;
    if (!cvo) {
        log::error("The contract result has no contract to judge");
        return nullptr;
    }
    GameObject* root = ScreenTemplate::instantiate(kTemplate, PanelEntrance::Slide);
    if (!root) return nullptr;
    auto* view = root->addComponent<ContractResultView>();
    // Set after the component is added: awake must not read the contract, while start depends on
    // it.
    view->contract = std::move(cvo);
    return view;
}

int ContractResultView::afterMiss(int coins, int finalAward) {
    // The cut is a share of the full award, not of what is left, and loses its fraction. With an
    // award of 1000, two misses go 1000, 850, 700; with 333 the cut is 49, leaving 284.
    return std::max(0, coins - truncToInt(kMissCut * static_cast<float>(finalAward)));
}

void ContractResultView::awake() {
    g_instance.set(this);
    bindButton(*this, kContinue, [this] { onContinue(); });
}

void ContractResultView::start() {
    // The label starts at the full award, and the cuts follow one by one with the marks.
    _coins = contract->finalAward;
    auto club = TeamsConfigProxy::instance().getTeamVOByID(career()->myTeam);
    setLine("Panel/top", club ? club->name : std::string());
    drawTargets();
    setLine(kCoinText, std::to_string(_coins));
    // Must run before drawStatus, which picks its text and background by the _isAllDone found
    // here.
    checkIsDone();
    drawStatus();
}

void ContractResultView::onDestroy() { g_instance.clearIf(this); }

void ContractResultView::setLine(std::string_view path, const std::string& text) {
    if (auto* label = UiPath::get<UiText>(gameObject(), path)) label->setText(text);
}

void ContractResultView::setShown(std::string_view path, bool on) {
    if (GameObject* object = UiPath::find(gameObject(), path)) object->setActive(on);
}

void ContractResultView::drawTargets() {
    for (const ContractLines::Line& line : ContractLines::targets(*contract))
        setLine(std::string(kTargets) + line.row + "/Text", line.text);
}

void ContractResultView::checkIsDone() {
    setShown("Panel/status", false);
    if (auto* btn = UiPath::get<UiButton>(gameObject(), kContinue)) btn->setInteractable(false);
    // All targets are judged at once; only the showing of the marks is staggered.
    _judgement = ContractTargets::judge(*contract, *career());
    for (int t = 0; t < ContractTargets::kCount; ++t) {
        const std::string row = std::string(kTargets) + kRows[static_cast<size_t>(t)];
        // The cup target counts only when the judgement has a cup for it. Otherwise its row is
        // hidden, and it can neither fail the contract nor cost coins.
        const bool counted = t != ContractTargets::CUP_ORDER || _judgement.cupCounted;
        const bool met = _judgement.met[static_cast<size_t>(t)];
        setShown(row, counted);
        GameObject* done = UiPath::find(gameObject(), row + "/result/done");
        GameObject* undone = UiPath::find(gameObject(), row + "/result/undone");
        if (!done || !undone) continue;
        done->setActive(counted && met);
        undone->setActive(counted && !met);
        if (counted && !met) _isAllDone = false;
        // Both marks get a tween, though at most one of them is active; onMarkShown ignores the
        // other.
        show(*done, kDelays[static_cast<size_t>(t)]);
        show(*undone, kDelays[static_cast<size_t>(t)]);
    }
    // Comes after drawTargets, so the line with the cup's name is the one that stays.
    if (_judgement.cupCounted && _judgement.cup && _judgement.cup->info())
        setLine(std::string(kTargets) + "cupOrder/Text",
                ContractLines::cupOrder(*contract, _judgement.cup->info()->name));
    setShown("Panel/award/Panel/gem", false);
    // The last mark starts at 4.4 s and pops for 0.35 s, so Continue opens at 4.75 s. The cuts
    // fall at the start of each pop, so they are over by then.
    delayedCall(this, kReadyAfter, [this] {
        _ready = true;
        if (auto* btn = UiPath::get<UiButton>(gameObject(), kContinue)) btn->setInteractable(true);
        // The verdict shows once the last mark stands.
        setShown("Panel/status", true);
        UiSound::play("tab");
    });
}

void ContractResultView::show(GameObject& mark, float delay) {
    auto* element = mark.getComponent<UiElement>();
    if (!element) return;
    // Scaled to nothing at once, or the mark would be visible during its delay.
    element->setScale(0.0f);
    Handle<GameObject> held(&mark);
    UiTweens::scale(*this, *element, 1.0f, kMarkPopTime)
        .ease(Ease::OutBack)
        .delay(delay)
        .onStart([this, held] {
            // The handle guards against a mark destroyed before its delay has run out.
            if (held) onMarkShown(*held);
        });
}

void ContractResultView::onMarkShown(GameObject& mark) {
    // Hidden marks pass through here too; without this test a met target would also cost coins
    // through its inactive "undone" mark.
    if (!mark.activeInHierarchy()) return;
    // The test looks for "undone", since "done" is part of both names.
    if (mark.name().find("undone") == std::string::npos) {
        UiSound::play("dong");
        return;
    }
    UiSound::play("error", 0.0f, kMissVolume);
    _coins = afterMiss(_coins, contract->finalAward);
    refreshCoin();
}

void ContractResultView::refreshCoin() {
    auto* label = UiPath::get<UiText>(gameObject(), kCoinText);
    if (!label) return;
    Handle<UiText> held(label);
    // Counts from the number on the label to _coins. Only the label lags behind; _coins already
    // holds the new amount.
    tweenCount(this, shownNumber(label), _coins, kCoinCountTime, [held](int value) {
        if (held) held->setText(std::to_string(value));
    });
}

void ContractResultView::drawStatus() {
    if (auto* bg = UiPath::get<UiImage>(gameObject(), "Panel/status/bg"))
        bg->setSource(_isAllDone ? doneSprite : undoneSprite);
    setLine("Panel/status/Text", LM::getText(_isAllDone ? "allContractDone" : "allContractUnDone"));
}

void ContractResultView::onContinue() {
    // _hiding lets just one tap through, and _ready holds back a tap made before the cuts are
    // complete.
    if (_hiding || !_ready) return;
    _hiding = true;
    if (LeagueStatusVO* vo = career()) {
        // The coins and the verdict are booked only while the award is still open; the flag set
        // below closes it, and the save then stores both together.
        if (!vo->finalAwardGot) {
            CoinUtil::changeCoin(_coins, false);
            vo->finishContract = _isAllDone;
            LeagueSession::instance().onCoinChange.emit();
        }
        vo->finalAwardGot = true;
        CookieForLeague::saveCurrentLeague();
    }
    if (auto* slide = UiPath::get<UISlideEffect>(gameObject(), "Panel"))
        slide->showEffect = SlideDirection::leftToRight;
    // The callback captures nothing, so it does not rely on this screen still existing when the
    // hub is due.
    ScreenLeave::run(*this, kHubDelay, [] {
        if (!LeagueMainView::instance() && !GameConfig::AUTO_PLAY()) LeagueMainView::create();
    });
}

}  // namespace brv
