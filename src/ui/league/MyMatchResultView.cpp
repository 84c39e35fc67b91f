/*
 * Builds the reward screen from a finished match and runs it on one timetable. create stores the
 * result, awake claims the single instance slot and wires the buttons, and start computes
 * _rewards, then draws the lines and totals. _renderIndex, raised for each line built, sets the
 * next line's delay and, through _maxDelay, when showButtons may offer the video and enables OK. A
 * finished video adds its bonus to _rewards and recounts the coins, and onOk pays whatever
 * _rewards then holds. _paid and _adShown keep either from happening twice, while g_watchAdRound
 * outlives the screen to space the offers by career weeks.
 */
#include "ui/league/MyMatchResultView.hpp"

#include <algorithm>
#include <array>
#include <charconv>

#include "base/log/Log.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "data/text/LM.hpp"
#include "economy/ads/ShowAwardADCommand.hpp"
#include "economy/analytics/AM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "framework/time/DelayCall.hpp"
#include "ui/league/AllMatchResultView.hpp"
#include "ui/league/MatchDayInfo.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/InstanceSlot.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/TText.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/effect/UiTweens.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/AsynLoadingView.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv {
namespace {

using Line = MatchRewards::Line;

InstanceSlot<MyMatchResultView> g_instance("MyMatchResultView");
// Starts at -2 so that even career week 0 passes the test in showButtons: 0 - (-2) = 2, which is
// more than kAdWeeksApart.
int g_watchAdRound = -2;  // kept for the run only
const bool registered =
    GlobalState::add("MyMatchResultView.watchAdRound", [] { g_watchAdRound = -2; });

constexpr float kRowSmall = 0.5f;           // a line's scale as it starts to zoom in
constexpr glm::vec2 kAdSmall{0.2f, 0.3f};   // the video button's scale as it starts
constexpr float kWoongPitchStep = 0.0001f;  // per update of the coin count
constexpr int kWoongEvery = 4;              // updates
// The test is strictly greater: after a bonus in week 10, week 11 gives 1 and no offer, week 12
// gives 2 and may offer again.
constexpr int kAdWeeksApart = 1;            // weeks that must lie between two video bonuses

constexpr const char* kList = "Panel/content";  // the column the lines are built in
constexpr const char* kCoin = "Panel/total/coin/";
constexpr const char* kExp = "Panel/total/expBar/";
constexpr const char* kAdBtn = "Panel/total/coin/adBtn";
constexpr const char* kCloseBtn = "Panel/bottom/closeBtn";

constexpr const char* kRowTemplate = "ui/league/RewardRow";

// How a line looks: its name (also its badge), which figures it shows, and the language key of
// its text when that is fixed.
struct LineLook {
    const char* name;
    bool coins;
    bool exp;
    const char* descKey;
};
// Indexed by the value of Line, so the entries must stand in the enum's order. A missing last
// entry would still compile but leave a null name, which buildRow turns into a std::string.
constexpr std::array<LineLook, MatchRewards::kLineCount> kLooks = {{
    {"goal", true, true, ""},
    {"assist", true, true, ""},
    {"salary", true, false, "rewardSalary"},
    {"win", true, false, "rewardWin"},
    {"bullEye", true, false, "rewardBullEye"},
    {"match", false, true, "rewardMatch"},
    {"pass", false, true, ""},
    {"dribble", false, true, ""},
    {"man", false, true, "rewardMan"},
}};

const LineLook& lookOf(Line line) { return kLooks[static_cast<size_t>(line)]; }
const char* lineName(Line line) { return lookOf(line).name; }

// The language key of a line counted by a figure ("goal" x 3); null for the others.
const char* countKey(Line line) {
    // These four have an empty descKey in kLooks because fillRow writes their text with the count;
    // a new counted line has to be entered in both places.
    switch (line) {
        case Line::goal:
        case Line::assist:
        case Line::pass:
        case Line::dribble:
            return lineName(line);
        default:
            return nullptr;
    }
}

// The number a label shows, "+" allowed; 0 for anything else.
int shownNumber(const UiText& label) {
    // from_chars accepts no leading plus, so it is skipped by hand: "+15" gives 15. Empty text,
    // trailing characters as in "12a", or a number too large for int give 0.
    std::string text = label.text();
    size_t from = !text.empty() && text[0] == '+' ? 1 : 0;
    int value = 0;
    auto [end, error] = std::from_chars(text.data() + from, text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void setText(const GameObject& root, const std::string& path, const std::string& text) {
    if (auto* label = UiPath::get<UiText>(root, path)) label->setText(text);
}

}  // namespace

MyMatchResultView* MyMatchResultView::instance() { return g_instance.get(); }

int MyMatchResultView::watchAdRound() { return g_watchAdRound; }

MyMatchResultView* MyMatchResultView::create(const MatchResult& result) {
    if (g_instance) return nullptr;
    // drawScore dereferences the career data without a check of its own, so the screen must not
    // open without it.
    if (!CookieForLeague::currentLeagueData()) {
        log::error("The match result screen opened without a loaded career");
        return nullptr;
    }
    GameObject* root = ScreenTemplate::instantiate(kTemplate);
    if (!root) return nullptr;
    auto* view = root->addComponent<MyMatchResultView>();
    view->_result = result;
    return view;
}

void MyMatchResultView::awake() {
    // A second instance that fails to claim the slot stays marked, so that start neither computes
    // rewards nor starts routines for it.
    _duplicate = !g_instance.claimOrDestroy(*this);
    if (_duplicate) return;
    if (GameObject* panel = UiPath::find(gameObject(), "Panel")) {
        // While the overlay covers the game the panel gets no zoom effect yet;
        // showPanelAfterLoading adds it later. Until then the screen has no UIZoomEffect from
        // here, a case onOk allows for.
        if (AsynLoadingView::covering(engine())) {
            _heldPanel = panel;
            panel->getComponent<UiElement>()->setAlpha(0.0f);
        } else {
            panel->addComponent<UIZoomEffect>();
        }
    }
    auto* back = gameObject().addComponent<BackWhenClickESC>();
    back->disableWhenESC = false;
    // The back key takes the same path as the button, so every check in onOk holds for it too.
    back->callBack = [this] { onOk(); };
    bindButtons();
}

void MyMatchResultView::bindButtons() {
    bindButton(*this, kCloseBtn, &MyMatchResultView::onOk);
    bindButton(*this, kAdBtn, &MyMatchResultView::watchAD);
    bindButton(*this, std::string(kExp) + "extra", &MyMatchResultView::onClickExpBoost);
    bindButton(*this, std::string(kCoin) + "extra", &MyMatchResultView::onClickCoinBoost);
}

void MyMatchResultView::start() {
    if (_duplicate) return;
    // The order matters from here: fillRows and fillTotals read _rewards, fillTotals needs the
    // final _renderIndex, and showButtons needs the _maxDelay that fillRows sets.
    _rewards.emplace(_result);
    drawScore();
    fillRows();
    fillTotals();
    // onOk tests this same flag, so disabling the button also blocks the back key until
    // showButtons enables it.
    if (auto* ok = UiPath::get<UiButton>(gameObject(), kCloseBtn)) ok->setInteractable(false);
    setActive(kAdBtn, false);
    startRoutine(showButtons());
    if (_heldPanel) startRoutine(showPanelAfterLoading());
}

Routine MyMatchResultView::showPanelAfterLoading() {
    Engine& game = engine();
    auto uncovered = [&game] { return !AsynLoadingView::covering(game); };
    co_await until(uncovered);
    // The panel is held by a Handle because it may be destroyed while the routine waits.
    if (_heldPanel) _heldPanel->addComponent<UIZoomEffect>();
}

void MyMatchResultView::onDestroy() {
    _destroyed = true;
    // A refused duplicate is destroyed through here as well, so the slot is cleared by identity
    // and not outright.
    g_instance.clearIf(this);
}

void MyMatchResultView::drawScore() {
    const GameObject& root = gameObject();
    const auto& evo = LeagueSession::instance().evo();
    setText(root, "Panel/top/title", evo ? MatchDayInfo::title(*evo) : std::string());
    for (int side = 1; side <= 2; ++side) {
        int team = side == 1 ? _result.team1 : _result.team2;
        std::string t = "Panel/top/t" + std::to_string(side) + "/";
        setText(root, t + "name", MatchDayInfo::teamName(team));
        if (auto* crest = UiPath::get<UiImage>(root, t + "crest"))
            crest->setSource(MatchDayInfo::crest(team));
    }
    setText(root, "Panel/top/score",
            std::to_string(_result.team1Goals) + " - " + std::to_string(_result.team2Goals));
    // A shoot-out is recognised by its goals alone: if both counts are 0 the penalty line stays
    // empty.
    bool shootOut = _result.team1PenGoals != 0 || _result.team2PenGoals != 0;
    setText(root, "Panel/top/pens",
            shootOut ? LM::getText("penalties_", {std::to_string(_result.team1PenGoals),
                                                  std::to_string(_result.team2PenGoals)})
                     : std::string());
    int side = MatchRewards::playerSide(_result, *CookieForLeague::currentLeagueData());
    // 1 for a win, -1 for a loss, 0 for a draw, seen from the player's side and not from team 1's.
    // The badge and the text below both follow this value.
    int outcome = _result.isWin(side) ? 1 : _result.isLose(side) ? -1 : 0;
    if (auto* badge = UiPath::get<UiElement>(root, "Panel/top/outcome"))
        badge->set("result", outcome);
    setText(root, "Panel/top/outcome/Text",
            LM::getText(outcome > 0   ? "resultWin"
                        : outcome < 0 ? "resultLoss"
                                      : "resultDraw"));
}

void MyMatchResultView::fillRows() {
    const auto& rows = _rewards->rows();
    GameObject* list = UiPath::find(gameObject(), kList);
    if (auto* element = list ? list->getComponent<UiElement>() : nullptr) {
        // The lines share the list's height by their number, known before the first is built.
        auto shown = std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r.shown; });
        element->set("lines", static_cast<int>(shown));
    }
    // Hidden rewards take no place in the timetable, and neither does a row that could not be
    // built, because fillRow raises _renderIndex only at its end.
    for (const MatchRewards::Row& row : rows)
        if (row.shown && list) fillRow(row, buildRow(*list, row.line));
    // One step past the start of the last line. With five lines, the last starts at 1.0 + 0.3 * 4
    // = 2.2 s and _maxDelay is 1.0 + 0.3 * 5 = 2.5 s. With no lines it is kFirstDelay.
    _maxDelay = kFirstDelay + kLineStep * static_cast<float>(_renderIndex);
}

GameObject* MyMatchResultView::buildRow(GameObject& list, Line line) {
    GameObject* row = UiElement::instantiate(kRowTemplate, &list);
    auto* element = row ? row->getComponent<UiElement>() : nullptr;
    if (!element) return nullptr;
    const LineLook& look = lookOf(line);
    row->setName(look.name);
    element->set("objectName", std::string(look.name));
    element->set("badge", std::string(look.name));
    element->set("coins", look.coins);
    element->set("exp", look.exp);
    element->set("descKey", std::string(look.descKey));
    TText::bindAll(*row);
    return row;
}

void MyMatchResultView::fillRow(const MatchRewards::Row& row, GameObject* object) {
    if (!object) return;
    // Only counted lines get their text here, for example the translated "goal" followed by " x
    // 3"; the others rely on the descKey given in buildRow.
    if (const char* key = countKey(row.line))
        setText(*object, "desc", LM::getText(key) + " x " + std::to_string(row.count));
    // This line's coins are written at once, without a count-up, and its experience label is left
    // alone.
    if (row.line == Line::bullEye) {
        setText(*object, "coin/Text", std::to_string(row.coins));
    } else {
        countTo(UiPath::get<UiText>(*object, "coin/Text"), row.coins, 0.0f);
        countTo(UiPath::get<UiText>(*object, "exp/Text"), row.exp, 0.0f);
    }
    auto* element = object->getComponent<UiElement>();
    if (!element) return;
    // Uses the index before it is raised, so the first line comes in at 1.0 s, the second at 1.3 s
    // and the third at 1.6 s.
    float delay = kFirstDelay + kLineStep * static_cast<float>(_renderIndex);
    element->setAlpha(0.0f);
    element->setScale(kRowSmall);
    UiTweens::fade(*this, *element, 1.0f, kLineShow).delay(delay);
    // The pitch is read as the line starts to zoom, when every line has been counted.
    UiTweens::scale(*this, *element, 1.0f, kLineShow)
        .ease(Ease::OutBack)
        .delay(delay)
        .onStart([this] {
            // With five lines built, each "dong" plays at 1.0 + 0.02 * 5 = 1.1, so the pitch tells
            // how many lines there are and does not climb from line to line.
            UiSound::play("dong", 0.0f, 1.0f, 1.0f + kPitchStep * static_cast<float>(_renderIndex));
        });
    ++_renderIndex;
}

void MyMatchResultView::fillTotals() {
    const GameObject& root = gameObject();
    const MatchRewards& r = *_rewards;
    // The same sum as _maxDelay: the totals start counting one step after the last line started.
    float delay = kFirstDelay + kLineStep * static_cast<float>(_renderIndex);
    countTo(UiPath::get<UiText>(root, std::string(kExp) + "Text"), r.totalExp(), delay);
    countTo(UiPath::get<UiText>(root, std::string(kExp) + "extra/Text"), r.extraExp(), delay, "+");
    if (auto* box = UiPath::get<UiElement>(root, std::string(kExp) + "extra"))
        box->setAlpha(r.extraExp() > 0 ? 1.0f : kGreyed);
    if (auto* energy = UiPath::get<UiElement>(root, std::string(kExp) + "energy")) {
        energy->setAlpha(0.0f);
        // The energy mark was made invisible just above, so without free energy it simply stays
        // unseen.
        if (r.freeEnergy()) UiTweens::fade(*this, *energy, 1.0f, kFadeIn).delay(delay);
    }
    countCoins(delay, true);
    countTo(UiPath::get<UiText>(root, std::string(kCoin) + "extra/Text"), r.extraCoin(), delay,
            "+");
    if (auto* box = UiPath::get<UiElement>(root, std::string(kCoin) + "extra"))
        box->setAlpha(r.extraCoin() > 0 ? 1.0f : kGreyed);
}

void MyMatchResultView::countCoins(float delay, bool ringing) {
    // Ends a count still under way, or two tweens would write different numbers into the same
    // label.
    _coinCount.kill();
    std::function<void(int, float)> ring;
    if (ringing) {
        ring = [](int updates, float share) {
            // Sounds on every fourth update during the first 40% of the count. The pitch rises
            // very slightly with the updates: update 8 plays at 1.0008.
            if (share >= kWoongShare || updates % kWoongEvery != 0) return;
            UiSound::play("woong", 0.0f, kWoongVolume,
                          1.0f + kWoongPitchStep * static_cast<float>(updates));
        };
    }
    _coinCount = countTo(UiPath::get<UiText>(gameObject(), std::string(kCoin) + "Text"),
                         _rewards->totalCoin(), delay, {}, std::move(ring));
}

Tween MyMatchResultView::countTo(UiText* label, int to, float delay, const std::string& prefix,
                                 std::function<void(int, float)> onStep) {
    if (!label) return {};
    // The label may be destroyed before the tween ends, so both callbacks check this handle before
    // they touch it.
    Handle<UiText> target(label);
    // Shared because one callback writes the starting number and the other reads it. Taking it
    // from the label when the count starts lets a recount go on from the figure shown, not from 0.
    auto from = std::make_shared<int>(0);
    auto updates = std::make_shared<int>(0);
    return engine()
        .tweens()
        .add(
            this, time, [target, from] { *from = target ? shownNumber(*target) : 0; },
            [target, from, to, prefix, onStep = std::move(onStep), updates](float, float raw) {
                if (!target) return;
                // The cast drops the fraction: from 0 to 7 at half time shows 3. From 120 to 180
                // at half time shows 150.
                int value = *from + static_cast<int>(static_cast<float>(to - *from) * raw);
                // The last update writes the target itself, so rounding in the float arithmetic
                // can't leave the final number off by one.
                target->setText(prefix + std::to_string(raw >= 1.0f ? to : value));
                ++*updates;
                if (onStep) onStep(*updates, raw);
            })
        .delay(delay);
}

Routine MyMatchResultView::showButtons() {
    // With five lines this is 2.5 + 0.2 = 2.7 s, just when the last line's fade ends (2.2 + 0.5).
    // OK follows 0.75 s later, whether or not a video is offered.
    co_await seconds(_maxDelay + kAdDelay);
    // Read after the wait, so the pointer is not kept across it and the week is the current one.
    const LeagueStatusVO* career = CookieForLeague::currentLeagueData().get();
    if (career && ShowAwardADCommand::haveRewardAds() &&
        career->totalWeeks - g_watchAdRound > kAdWeeksApart)
        showAdButton();
    // Cleared for each match, whether the button shows or not; only onAdComplete sets it to true
    // here.
    LeagueSession::instance().showAwardAD = false;
    co_await seconds(kOkDelay);
    if (auto* ok = UiPath::get<UiButton>(gameObject(), kCloseBtn)) ok->setInteractable(true);
    UiSound::play("btnLight");
}

void MyMatchResultView::showAdButton() {
    setActive(kAdBtn, true);
    auto* button = UiPath::get<UiElement>(gameObject(), kAdBtn);
    if (!button) return;
    button->setAlpha(0.0f);
    UiTweens::fade(*this, *button, 1.0f, kFadeIn);
    button->setScale(kAdSmall);
    UiTweens::scale(*this, *button, 1.0f, kFadeIn).ease(Ease::OutBack);
    AM::log("matchAdsShow", "no_set_action", "", 0);
}

void MyMatchResultView::watchAD() {
    // Refuses the video once the bonus is in or the rewards are paid, since a bonus added after
    // pay would not be paid out.
    if (_adShown || _paid) return;
    if (!ShowAwardADCommand::haveRewardAds()) {
        Alert::create(LM::getText("noAdsForNow"), nullptr, nullptr, false);
        return;
    }
    AM::log("matchAdsClick", "no_set_action", "", 0);
    UiSound::click();
    // Hidden before the video starts, so the same offer can't be tapped a second time.
    setActive(kAdBtn, false);
    // The screen can be gone when the video ends; the handle then turns the callback into nothing.
    Handle<MyMatchResultView> self(this);
    ShowAwardADCommand::excute(
        [self] {
            if (self) self->onAdComplete();
        },
        0.0f);
}

void MyMatchResultView::onAdComplete() {
    // Checked again because the state may have changed since watchAD: OK can be pressed or a first
    // callback may already have added the bonus.
    if (_destroyed || _adShown || _paid) return;
    // Must come before countCoins, which reads the new total from _rewards.
    _rewards->addAdBonus();
    countCoins(0.0f, false);
    UiSound::play("woong", 0.0f, kWoongVolume);
    _adShown = true;
    AM::log("matchAdsFinish", "no_set_action", "", 0);
    LeagueSession::instance().showAwardAD = true;
    if (const auto& career = CookieForLeague::currentLeagueData())
        g_watchAdRound = career->totalWeeks;
}

void MyMatchResultView::onOk() {
    // _rewards is empty until start has run, while the button and back key are wired in awake, so
    // a press in between is ignored here.
    if (_paid || !_rewards) return;
    auto* ok = UiPath::get<UiButton>(gameObject(), kCloseBtn);
    if (!ok || !ok->interactable()) return;    // the lines are still counting
    if (SaveLeagueThread::instance()) return;  // the player presses again once it is written
    // Set before paying, so no later press or video callback can change or pay the rewards again.
    _paid = true;
    _rewards->pay(_result);
    // The callback captures nothing of this screen, which may be destroyed before kNextDelay is
    // over.
    DelayCall::call([] { AllMatchResultView::create(); }, kNextDelay);
    // No effect is found when OK comes while the panel still waits for the overlay; the screen is
    // then destroyed without an animation.
    if (auto* zoom = gameObject().getComponentInChildren<UIZoomEffect>()) {
        zoom->hide(true);
    } else {
        engine().destroy(&gameObject());
    }
    UiSound::click();
}

void MyMatchResultView::onClickExpBoost() {
    GameHint::create(LM::getText("needExpBoost"), glm::vec4(1.0f));
}

void MyMatchResultView::onClickCoinBoost() {
    GameHint::create(LM::getText("needCoinBoost"), glm::vec4(1.0f));
}

void MyMatchResultView::setActive(const char* path, bool on) {
    if (GameObject* object = UiPath::find(gameObject(), path)) object->setActive(on);
}

}  // namespace brv
