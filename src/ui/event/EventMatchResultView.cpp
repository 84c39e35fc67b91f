/*
 * Shows the outcome of an event match and, when the player continues, settles it and moves on.
 * create stores the result, start fills the texts from it and from the session's event, and
 * onClose pays a win before the popup leaves. The next screen is opened by a delayed call that
 * does not depend on the view. The session's encounter is read afresh through event and isWin, so
 * it has to stay in place until onClose has run.
 */
#include "ui/event/EventMatchResultView.hpp"

#include <algorithm>

#include "career/player/ExpUtil.hpp"
#include "career/session/LeagueSession.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "economy/events/EventConfProxy.hpp"
#include "economy/money/CoinUtil.hpp"
#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/activity/EventView.hpp"
#include "ui/league/AssignSkillView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/TopMainView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {
namespace {

void setText(const GameObject& root, std::string_view path, const std::string& text) {
    if (auto* label = UiPath::get<UiText>(root, path)) label->setText(text);
}

void show(const GameObject& root, std::string_view path, bool on) {
    if (GameObject* object = UiPath::find(root, path)) object->setActive(on);
}

// The skill screen when points wait and a skill can still rise or a new level is still to be
// shown; otherwise nothing is due there.
bool skillsDue(const LeagueStatusVO& career) {
    // Having skills full is not enough to skip the screen: at level 12 with lastLevelShowed at 11
    // it is still due, and at 12 it is not. A retired career or one without points to spend never
    // gets there.
    if (career.retired || StatisticsUtil::enableSkills() <= 0) return false;
    return !(StatisticsUtil::isSKillFull() && career.lastLevelShowed >= ExpUtil::currentLevel());
}

}  // namespace

EventMatchResultView* EventMatchResultView::create(const MatchResult& result) {
    if (instance()) return nullptr;
    GameObject* root = ScreenTemplate::instantiate(kTemplate, PanelEntrance::Zoom);
    if (!root) return nullptr;
    auto* view = root->addComponent<EventMatchResultView>();
    // Stored after the component has been added, so awake must not read the result; start does.
    view->_result = result;
    return view;
}

void EventMatchResultView::awake() {
    // A view that fails to claim the slot is marked as a duplicate, and awake and start then leave
    // it without buttons or texts.
    _duplicate = !instance_.claimOrDestroy(*this);
    if (_duplicate) return;
    bindButton(*this, "Panel/okBtn", [this] { onClose(); });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { onClose(); };
}

void EventMatchResultView::onDestroy() { instance_.clearIf(this); }

// Null when the session has no encounter or it is not an event, so callers have to test it.
const EventVO* EventMatchResultView::event() const {
    const auto& evo = LeagueSession::instance().evo();
    return evo && evo->isEvent() ? evo->eventVO.get() : nullptr;
}

// False without an event encounter, which means that nothing is paid in that case.
bool EventMatchResultView::isWin() const {
    const auto& evo = LeagueSession::instance().evo();
    return evo && evo->isEvent() && _result.isWin(evo->myTeam());
}

void EventMatchResultView::start() {
    if (_duplicate) return;
    TopMainView::create();
    const GameObject& root = gameObject();
    const bool win = isWin();
    const EventVO* e = event();
    show(root, "Panel/awardObj", win);
    setText(root, "Panel/resTxt", LM::getText(win ? "win" : "uncomplete"));
    // Without an event the amounts read 0 instead of failing.
    setText(root, "Panel/awardObj/awardTxt", std::to_string(e ? e->awardCoins : 0));
    setText(root, "Panel/awardObj/expTxt", std::to_string(e ? e->exp : 0));
    setText(root, "Panel/score",
            std::to_string(_result.team1Goals) + " : " + std::to_string(_result.team2Goals));
    show(root, "Panel/loseHint", !win);
    if (!win)
        if (auto* banner = UiPath::get<UiImage>(root, "Panel/res")) banner->setColor(loseColor);
}

void EventMatchResultView::onClose() {
    if (_closed) return;
    // Set before anything is paid, so the button and the back key together cannot pay the reward
    // twice.
    _closed = true;
    UiSound::click();
    UiCanvas::setInput(&gameObject(), false);
    LeagueSession::instance().slidingUI();
    const EventVO* e = event();
    if (isWin() && e) payWin(*e);
    UIZoomEffect::leave(gameObject());
    // Tied to no owner, and the callback captures nothing, so the next screen opens even though
    // this view may be gone by then.
    delayedCall(nullptr, kNextDelay, [] { openNext(); });
}

// The caller has already checked isWin, which guarantees the encounter read here. Without a loaded
// career nothing is paid. Coins, record and experience are all changed before the one save at the
// end, so the saved career holds the whole reward; each signal is sent after the change it
// reports.
void EventMatchResultView::payWin(const EventVO& e) {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return;
    LeagueSession& session = LeagueSession::instance();
    CoinUtil::changeCoin(e.awardCoins, false);
    recordWin(*career, e, _result, session.evo()->myTeam());
    session.onCoinChange.emit();
    ExpUtil::addExp(e.exp, false);
    session.onExpChange.emit();
    CookieForLeague::saveCurrentLeague();
}

void EventMatchResultView::recordWin(LeagueStatusVO& career, const EventVO& e,
                                     const MatchResult& result, int myTeam) {
    const EventConfProxy& table = EventConfProxy::instance();
    // Pruning comes before the append, so the record just won is kept whatever the table lists.
    std::erase_if(career.finishedEvents,
                  [&table](const EventMatchResultVO& r) { return !table.getEventVO(r.id); });
    career.finishedEvents.push_back({e.id, result.team1Goals, result.team2Goals, myTeam});
}

void EventMatchResultView::openNext() {
    const auto& career = CookieForLeague::currentLeagueData();
    if (career && skillsDue(*career)) {
        // If the skill screen cannot be created, control falls through to the events screen, and
        // if that does not open either, to the main view, so the player is not left without a
        // screen.
        if (AssignSkillView* skills = AssignSkillView::create()) {
            skills->backToEventView = true;
            return;
        }
    }
    if (!EventView::open()) LeagueMainView::create();
}

}  // namespace brv
