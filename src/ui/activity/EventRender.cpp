/*
 * Fills one row of the events list from the event pointer the row carries and keeps its countdown
 * running. refreshView redraws the row from that data and ends either in the final score or in a
 * new countdown routine, whose id sits in _countdown. The routine reads the event again on each
 * tick, and at closing time it tells EventView before it destroys the row. A button press goes
 * through startMatch, which packs the choice into an EncounterVO for EventView, where the price is
 * checked.
 */
#include "ui/activity/EventRender.hpp"

#include <cmath>

#include "data/tables/league/NationConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "data/text/NationNames.hpp"
#include "data/text/TimeUtil.hpp"
#include "economy/events/EventConfProxy.hpp"
#include "economy/events/EventUtil.hpp"
#include "engine/core/Engine.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/activity/EventView.hpp"
#include "ui/pickers/TeamStarBar.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/TText.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/RenderAppearEffect.hpp"

namespace brv {
namespace {

constexpr const char* kButtons = "btnsObj";

void setText(const GameObject& row, std::string_view path, const std::string& text) {
    // A template without this label is simply skipped.
    if (auto* label = UiPath::get<UiText>(row, path)) label->setText(text);
}

std::string side(int number) { return "team" + std::to_string(number); }

}  // namespace

const EventVO* EventRender::event() const {
    // Two things can be absent here: the row's data, or the event inside the pointer. Both come
    // out as null.
    const auto* e = dataAs<EventConfProxy::EventPtr>();
    return e ? e->get() : nullptr;
}

const EventMatchResultVO* EventRender::result() const {
    const EventVO* e = event();
    return e ? EventUtil::wonRecord(*e) : nullptr;
}

bool EventRender::isOutDate() const {
    const EventVO* e = event();
    // The exact end second already counts as closed, since zero seconds left passes the test.
    return e && e->endSeconds - EventUtil::serverNow() <= 0.0;
}

void EventRender::awake() {
    ARender::awake();
    // The star bars are added here because drawTeam later looks them up by type and skips a side
    // that has none.
    for (int team : {1, 2})
        if (GameObject* stars = UiPath::find(gameObject(), side(team) + "/stars"))
            stars->addComponent<TeamStarBar>();
    bindButton(*this, std::string(kButtons) + "/btn1", [this] { startMatch(true); });
    bindButton(*this, std::string(kButtons) + "/btn2", [this] { startMatch(false); });
    gameObject().addComponent<RenderAppearEffect>();
    TText::bindAll(gameObject());  // the template's own labels
}

void EventRender::refreshView() {
    ARender::refreshView();
    const EventVO* e = event();
    if (!e) return;
    const GameObject& row = gameObject();
    drawTeam(1, e->team1);
    drawTeam(2, e->team2);
    setText(row, "reward/awardTxt", std::to_string(e->awardCoins));
    setText(row, "reward/expTxt", std::to_string(e->exp));
    setText(row, "titleTxt", e->name);
    drawButtons(*e);
    const EventMatchResultVO* won = result();
    if (GameObject* done = UiPath::find(row, "doneObj")) done->setActive(won != nullptr);
    if (GameObject* buttons = UiPath::find(row, kButtons)) buttons->setActive(won == nullptr);
    // The old routine has to go before either branch below: it would overwrite the "eventDone"
    // text on its next tick, or run beside the new one.
    stopCountdown();
    if (won) {
        setText(row, "pointTxt",
                std::to_string(won->team1Goals) + "  :  " + std::to_string(won->team2Goals));
        setText(row, "time/timeTxt", LM::getText("eventDone"));
        return;
    }
    setText(row, "pointTxt", "-");
    _countdown = startRoutine(countdown());
}

void EventRender::drawTeam(int number, int teamId) {
    const GameObject& row = gameObject();
    const std::string path = side(number) + "/";
    auto team = TeamsConfigProxy::instance().getTeamVOByID(teamId);
    // An unknown team id leaves an empty name, no stars and both pictures hidden.
    setText(row, path + "name", team ? NationNames::ofTeam(*team) : std::string());
    if (auto* stars = UiPath::get<TeamStarBar>(row, path + "stars"))
        stars->setStar(team ? team->star : 0);
    // Stays null for a club, and also when the nation lookup finds nothing; the crest then takes
    // the flag's place, because both tests below ask for the nation and not for the kind of team.
    const NationVO* nation = team && team->isNationalTeam()
                                 ? NationConfProxy::instance().getNationByID(team->nationID)
                                 : nullptr;
    if (GameObject* flag = UiPath::find(row, path + "flag")) {
        flag->setActive(nation != nullptr);
        if (auto* image = flag->getComponent<UiImage>(); image && nation)
            image->setSource(nation->icon());
    }
    // A club shows its crest where a national team shows its flag.
    if (GameObject* crest = UiPath::find(row, path + "crest")) {
        crest->setActive(team && !nation);
        if (auto* image = crest->getComponent<UiImage>(); image && team && !nation)
            image->setSource("crests/" + std::to_string(team->id));
    }
}

void EventRender::drawButtons(const EventVO& e) {
    const GameObject& row = gameObject();
    const int teams[] = {e.team1, e.team2};
    for (int i = 0; i < 2; ++i) {
        // Buttons count from 1 and the array from 0, so btn1 belongs to team1, matching the
        // bindings in awake.
        const std::string btn = std::string(kButtons) + "/btn" + std::to_string(i + 1);
        setText(row, btn + "/cost", "-" + std::to_string(e.costGems));
        setText(row, btn + "/Text", LM::getText("playFor_", NationNames::ofTeam(teams[i])));
    }
}

void EventRender::stopCountdown() {
    if (_countdown) stopRoutine(_countdown);
    // Zero means that no countdown is running.
    _countdown = 0;
}

Routine EventRender::countdown() {
    for (;;) {
        const EventVO* e = event();
        if (!e) co_return;
        if (isOutDate()) {
            // This routine is ending by itself, so its id is cleared and a later stopCountdown has
            // nothing to stop.
            _countdown = 0;
            if (EventView* view = EventView::instance()) view->onEventOutOfDate();
            engine().destroy(&gameObject());
            co_return;
        }
        // Rounded down: 59.7 s left shows as 59, and the last fraction of a second shows as 0
        // until the next tick finds the event closed.
        auto left = static_cast<int64_t>(std::floor(e->endSeconds - EventUtil::serverNow()));
        setText(gameObject(), "time/timeTxt",
                LM::getText("eventEndTime_", TimeUtil::GetTimeString(left)));
        co_await seconds(kTick);
    }
}

void EventRender::startMatch(bool homeTeam) {
    UiSound::click();
    const auto* shared = dataAs<EventConfProxy::EventPtr>();
    // The buttons may still be on screen after the event has closed, as the countdown looks only
    // once a tick, so the state is tested again at the press.
    if (!shared || !*shared || isDone() || isOutDate()) return;
    const EventVO& e = **shared;
    EncounterVO evo;
    evo.team1 = e.team1;
    evo.team2 = e.team2;
    evo.eventVO = *shared;
    // Holds a team id and not a side number: with teams 12 and 7, the second button stores 7.
    evo.myEventTeam = homeTeam ? e.team1 : e.team2;
    if (EventView* view = EventView::instance()) view->startEventMatch(evo, e);
}

}  // namespace brv
