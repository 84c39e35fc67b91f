/*
 * Draws the kits of the coming encounter as two pictures and runs the round trip to the kit
 * chooser. setKit takes the encounter, has NextMatchKits decide the kits and passes on to
 * refreshView, which reads both kit numbers from LeagueClothesSession. When the chooser closes,
 * only refreshView runs, so nothing is decided again on the way back. With useLeagueSessionVO the
 * view draws itself a frame after start; otherwise the pictures stay hidden until the owner asks
 * for a drawing.
 */
#include "ui/kit/LeagueKitsView.hpp"

#include "career/league/AllEncounterUtil.hpp"
#include "career/session/LeagueClothesSession.hpp"
#include "career/session/LeagueSession.hpp"
#include "career/session/NextMatchKits.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/NationConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiImage.hpp"
#include "ui/kit/ChooseKitView.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UiTweens.hpp"

namespace brv {
namespace {

std::string kitPicture(int kit) { return "kits/" + std::to_string(kit); }

bool isNational(int team) {
    auto vo = TeamsConfigProxy::instance().getTeamVOByID(team);
    return vo && vo->isNationalTeam();
}

// Empty when the team or its nation is not found; showPicture then still activates the picture,
// with an empty source.
std::string flagOf(int team) {
    auto vo = TeamsConfigProxy::instance().getTeamVOByID(team);
    const NationVO* nation = vo ? NationConfProxy::instance().getNationByID(vo->nationID) : nullptr;
    return nation ? nation->icon() : std::string();
}

// Holds a handle rather than a pointer, because the view may be destroyed during the frame waited
// for.
Routine afterOneFrame(Handle<LeagueKitsView> view) {
    co_await nextFrame();
    if (view) view->setKit();
}

}  // namespace

void LeagueKitsView::start() {
    // Hidden until the first drawing, which the owner may already have asked for.
    if (!_drawn)
        for (const std::string* path : {&k1Path, &k2Path})
            if (GameObject* picture = UiPath::find(gameObject(), *path)) picture->setActive(false);
    if (useLeagueSessionVO) startRoutine(afterOneFrame(Handle<LeagueKitsView>(this)));
}

std::optional<EncounterVO> LeagueKitsView::encounter() const {
    if (useLeagueSessionVO)
        return LeagueSession::hasInstance() ? LeagueSession::instance().evo() : std::nullopt;
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return std::nullopt;
    auto status = career->myTeamStatus();
    // The player's status entry supplies the league index when there is one; the career's own
    // myLeagueIndex is the fallback.
    return AllEncounterUtil::getEncounterVO(
        career->myTeam, career->round, status ? status->leagueIndex : career->myLeagueIndex, true);
}

void LeagueKitsView::setKit() {
    auto evo = encounter();
    if (!evo) return;
    NextMatchKits::decide(*evo);
    refreshView(*evo);
}

void LeagueKitsView::refreshView(const EncounterVO& evo) {
    _drawn = true;
    if (!useLeagueSessionVO && isNational(evo.team1) && isNational(evo.team2)) {
        showPicture(k1Path, flagOf(evo.team1));
        showPicture(k2Path, flagOf(evo.team2));
        return;
    }
    // The session keeps the kits as mine and theirs, the pictures go by team1 and team2, so the
    // pair is swapped when the player's club is team2. With myKit 4 and enemeyKit 7, such a match
    // shows kits/7 at k1Path and kits/4 at k2Path.
    bool mineFirst = evo.team1 == evo.myTeam();
    int mine = LeagueClothesSession::myKit;
    int theirs = LeagueClothesSession::enemeyKit;
    showPicture(k1Path, kitPicture(mineFirst ? mine : theirs));
    showPicture(k2Path, kitPicture(mineFirst ? theirs : mine));
}

void LeagueKitsView::showPicture(const std::string& path, const std::string& source) {
    GameObject* picture = UiPath::find(gameObject(), path);
    if (!picture) return;
    picture->setActive(true);
    if (auto* image = picture->getComponent<UiImage>()) image->setSource(source);
}

void LeagueKitsView::onChangeKit() {
    auto evo = encounter();
    if (!evo) return;
    ChooseKitView* chooser =
        ChooseKitView::create(isNational(evo->team1) ? ChooseKitViewType::NEXT_MATCH_CUP
                                                     : ChooseKitViewType::NEXT_MATCH_LEAGUE);
    if (!chooser) return;
    // The chooser hides this screen at once (it would show through around its figures); the
    // screen takes no input meanwhile and fades back in when the chooser closes.
    UiCanvas::setInput(UiCanvas::of(gameObject()), false);
    // A fade still running from an earlier visit to the chooser would go on changing the alpha
    // while the new one is open.
    _fade.kill();
    Handle<LeagueKitsView> self(this);
    // The encounter is captured by value, so the redraw is for the match the chooser was opened
    // on, whatever the session holds by then. The callback does nothing once onDestroy has run or
    // the handle is empty.
    chooser->onClose = [self, evo = *evo] {
        if (self && !self->_destroyed) self->backFromChooser(evo);
    };
}

void LeagueKitsView::backFromChooser(const EncounterVO& evo) {
    GameObject* canvas = UiCanvas::of(gameObject());
    UiCanvas::setInput(canvas, true);
    if (UiElement* group = UiCanvas::elementOf(gameObject())) {
        _fade.kill();
        group->setAlpha(0.0f);
        _fade = UiTweens::fade(*this, *group, 1.0f, kFadeIn);
    }
    UiSound::play("slide");
    refreshView(evo);
}

}  // namespace brv
