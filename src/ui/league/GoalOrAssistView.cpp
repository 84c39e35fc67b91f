/*
 * Puts up a short notice for a moment just won, picks what it says from three flags and takes it
 * down on a timer. create sets the flags after adding the component, and start is where they are
 * first read. start takes the match count from the simulator and hands it to the text and the
 * achievements, then shows the icon, plays a sound and sets two timers. The object survives scene
 * loads, and the instance slot lets create remove an earlier notice.
 */
#include "ui/league/GoalOrAssistView.hpp"

#include "career/history/HistoryParser.hpp"
#include "career/history/MakeHistroyVOUtil.hpp"
#include "career/player/CareerAchievements.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "match/simulator/MatchSimulator.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"

namespace brv {
namespace {

constexpr float kHideTime = UIZoomEffect::kHideTime;  // s, the zoom-out before it is gone

int matchCount(GoalOrAssistView::Kind kind, const MatchResult& result) {
    switch (kind) {
        case GoalOrAssistView::Kind::Dribble:
            return result.dribbleSucess;
        case GoalOrAssistView::Kind::Pass:
            return result.passSucess;
        case GoalOrAssistView::Kind::Goal:
            return result.playerGoals;
        case GoalOrAssistView::Kind::Assist:
            return result.playerAssist;
    }
    return 0;
}

const char* textKey(GoalOrAssistView::Kind kind) {
    switch (kind) {
        case GoalOrAssistView::Kind::Dribble:
            return "dribbleadd_";
        case GoalOrAssistView::Kind::Pass:
            return "passadd_";
        case GoalOrAssistView::Kind::Goal:
            return "goaladd_";
        case GoalOrAssistView::Kind::Assist:
            return "assistadd_";
    }
    return "";
}

// The running season as it stands, this match not yet counted.
HistoryParser season() {
    // Without a current career an empty record stands in.
    const auto& career = CookieForLeague::currentLeagueData();
    return HistoryParser(career ? MakeHistroyVOUtil::make(*career) : HistroyVO());
}

void unlock(const char* name) { CareerAchievements::unlock(name); }

}  // namespace

GoalOrAssistView* GoalOrAssistView::create(bool isGoal, bool isPass, bool isDribble) {
    if (GoalOrAssistView* old = instance()) old->engine().destroy(&old->gameObject());
    GameObject* root = UiElement::instantiate(kTemplate);
    if (!root) return nullptr;
    root->dontDestroyOnLoad();
    if (GameObject* panel = UiPath::find(*root, "Panel")) panel->addComponent<UIZoomEffect>();
    auto* view = root->addComponent<GoalOrAssistView>();
    view->_isGoal = isGoal;
    view->_isPass = isPass;
    view->_isDribble = isDribble;
    return view;
}

GoalOrAssistView::Kind GoalOrAssistView::kind() const {
    // The order decides when several flags are set: dribble beats pass, and _isGoal, true by
    // default, counts just when neither is set.
    if (_isDribble) return Kind::Dribble;
    if (_isPass) return Kind::Pass;
    return _isGoal ? Kind::Goal : Kind::Assist;
}

void GoalOrAssistView::awake() {
    instance_.set(this);
    const GameObject& root = gameObject();
    goalIcon = UiPath::find(root, "Panel/icons/goalIcon");
    assistIcon = UiPath::find(root, "Panel/icons/assistIcon");
    passIcon = UiPath::find(root, "Panel/icons/passIcon");
    dribbleIcon = UiPath::find(root, "Panel/icons/dribbleIcon");
}

// Passes itself, so that an old view destroyed after create has made the next one does not empty
// the slot for it.
void GoalOrAssistView::onDestroy() { instance_.clearIf(this); }

void GoalOrAssistView::start() {
    const MatchSimulator* sim = MatchSimulator::instance();
    if (!sim) {
        engine().destroy(&gameObject());
        return;
    }
    Kind k = kind();
    // The simulator counts the moment once the match is back: this is the count before it.
    int count = matchCount(k, sim->result);
    showText(k, count);
    unlockAchievements(k, count);
    showIcon(k);
    UiSound::play(k == Kind::Goal ? "cheerSound" : "addPointSound");
    leaveLater();
}

void GoalOrAssistView::showText(Kind k, int count) {
    // A first goal finds a count of 0 and shows 1.
    if (auto* text = UiPath::get<UiText>(gameObject(), "Panel/Text"))
        text->setText(LM::getText(textKey(k), {std::to_string(count + 1)}));
}

void GoalOrAssistView::unlockAchievements(Kind k, int count) const {
    // start has already left when there is no simulator, so the instance is there.
    const MatchSimulator& sim = *MatchSimulator::instance();
    switch (k) {
        case Kind::Dribble:
            // The season total must pass the limit: 18 unlocks nothing, 19 does.
            if (season().sucessDribbles() > kSeasonDribbles) unlock("unstopable");
            return;
        case Kind::Pass:
            if (season().sucessPasses() > kSeasonPasses) unlock("passmaster");
            return;
        case Kind::Goal: {
            // The count is from before this goal, so 2 means the third of the match and 0 the
            // first; a fourth unlocks neither.
            if (count == 2)
                unlock("hattrick");
            else if (count == 0)
                unlock("firstgoal");
            // There may be no current event, and then the goal does not count as a free kick.
            const MatchEventVO* now = sim.currentMatchEvent();
            bool freeKick = now && now->action == KickType::FREEKICK;
            if (freeKick && season().playerFreeKickGoals() > kSeasonFreeKicks)
                unlock("freekickmaster");
            // Both tests are needed, as a first-half minute such as 45 would also pass the first
            // one.
            if (sim.currentTime() > kKeyMinute && !sim.isFirstHalf()) unlock("keyman");
            return;
        }
        case Kind::Assist:
            if (count == 0) unlock("firstassist");
            return;
    }
}

void GoalOrAssistView::showIcon(Kind k) {
    // One table serves all four: the matching icon is switched on and the rest off, and one the
    // template lacks is skipped.
    const std::pair<GameObject*, Kind> icons[] = {{goalIcon, Kind::Goal},
                                                  {assistIcon, Kind::Assist},
                                                  {passIcon, Kind::Pass},
                                                  {dribbleIcon, Kind::Dribble}};
    for (const auto& [icon, its] : icons)
        if (icon) icon->setActive(its == k);
}

void GoalOrAssistView::leaveLater() {
    // The zoom-out starts kHideTime early so that it ends as the object goes; the destroy has its
    // own timer and does not depend on the effect.
    delayedCall(this, kLifetime - kHideTime, [this] {
        if (auto* zoom = gameObject().getComponentInChildren<UIZoomEffect>()) zoom->hide(false);
    });
    engine().destroy(&gameObject(), kLifetime);
}

}  // namespace brv
