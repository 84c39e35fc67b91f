/*
 * Shows how a league season or a cup went for the player and lets them share it as a picture. The
 * match held by LeagueSession decides which of the two it is: outcomeOf() boils the career or the
 * cup down to a plain Outcome, which start() stores and logs and which show(), shareText() and
 * cupAchievement() then read. onClose() leads to the career scene. _closing and _sharing keep a
 * repeated press from doing its work twice.
 */
#include "ui/league/LeagueOrCupEndView.hpp"

#include "base/log/Log.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/session/LeagueSession.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/career/CupStatusVO.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupVO.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/text/LM.hpp"
#include "economy/analytics/AM.hpp"
#include "economy/gameservices/AchievementUtil.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/MatchDayInfo.hpp"
#include "ui/share/SharedImage.hpp"
#include "ui/share/TextScreenShotFrame.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/InstanceSlot.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/ScreenLeave.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {
namespace {

InstanceSlot<LeagueOrCupEndView> g_instance("LeagueOrCupEndView");

constexpr const char* kCareerScene = "LeagueScene";
// Compared with cupID in cupAchievement, and only for cups that are not national ones.
constexpr int kChampionsCup = 5;
constexpr int kUnionCup = 6;
constexpr int kLibertadores = 7;

std::string achievement(const char* name) {
    return std::string(LeagueOrCupEndView::kAchievement) + name;
}

// Leaves cupID alone, because show() and cupAchievement() read a cupID of 0 as a league season.
LeagueOrCupEndView::Outcome leagueOutcome(const LeagueStatusVO& career) {
    LeagueOrCupEndView::Outcome o;
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(career.myLeagueIndex);
    o.name = league ? league->name : std::string();
    o.sideName = MatchDayInfo::teamName(career.myTeam);
    o.place = StatisticsUtil::teamOrder();
    o.placeText = std::to_string(o.place);
    o.champion = o.place == 1;
    o.leadsScorers = StatisticsUtil::isTopScorer();
    o.topScorer = o.leadsScorers;
    o.goals = career.playerGoals();
    o.assists = career.playerAssists();
    return o;
}

LeagueOrCupEndView::Outcome cupOutcome(const EncounterVO& evo) {
    LeagueOrCupEndView::Outcome o;
    o.cupID = evo.cupID;
    auto cup = CupSimulator::getCupStatusVO(evo.cupID);
    if (!cup) {
        log::error("The cup end opened for cup {}, which the career does not run", evo.cupID);
        // The outcome goes back with only the cup's id filled in, so the screen still opens, under
        // the cup caption.
        return o;
    }
    // The side is asked of the cup and not taken from the career's myTeam.
    int side = CupSimulator::getMyTeamByCup(*cup);
    const CupVO* info = cup->info();
    o.name = info ? info->name : std::string();
    o.nationalCup = info && info->isNationalMatch;
    o.cupZone = info ? info->zone : 0;
    o.sideName = MatchDayInfo::teamName(side);
    o.place = CupSimulator::getOrder(side, *cup);
    o.placeText = CupSimulator::getOrderName(o.place);
    o.champion = o.place == CupSimulator::kChampion;
    o.leadsScorers = CupSimulator::isTopScorer(evo.cupID);
    // The two differ while the cup is still running: a player who leads the scorers at that point
    // has leadsScorers true and topScorer false. The share text goes by the first, the badge and
    // the achievement count by the second.
    o.topScorer = o.leadsScorers && cup->isCupEnd();
    o.goals = cup->playerGoals();
    o.assists = cup->playerAssists();
    return o;
}

}  // namespace

LeagueOrCupEndView* LeagueOrCupEndView::instance() { return g_instance.get(); }

LeagueOrCupEndView* LeagueOrCupEndView::create() {
    if (g_instance || !CookieForLeague::currentLeagueData()) return nullptr;
    return ScreenTemplate::open<LeagueOrCupEndView>(kTemplate, PanelEntrance::Zoom);
}

LeagueOrCupEndView::Outcome LeagueOrCupEndView::outcomeOf(const EncounterVO& evo) {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return {};
    return evo.isLeague() ? leagueOutcome(*career) : cupOutcome(evo);
}

std::string LeagueOrCupEndView::shareText(const Outcome& o) {
    // The order is the ranking: a champion who also leads the scorers shares the title, and the
    // place is named only when neither applies.
    if (o.champion) return LM::getText("isChampionShare", o.sideName, o.name);
    if (o.leadsScorers) return LM::getText("isTopScorerShare", o.goals, o.assists, o.name);
    return LM::getText("isNotChampionShare", o.sideName, o.place, o.name);
}

std::optional<std::string> LeagueOrCupEndView::cupAchievement(const Outcome& o) {
    if (o.cupID == 0 || !o.champion) return std::nullopt;
    if (o.nationalCup) {
        static constexpr const char* kByZone[] = {"worldchampion", "eurochampion", "copaamerica",
                                                  "asiachampion"};
        // The zone is used as an index into the four names above, so anything outside 0 to 3 must
        // stop here. Zone 1, for instance, gives kAchievement followed by eurochampion.
        if (o.cupZone < 0 || o.cupZone > 3) return std::nullopt;
        return achievement(kByZone[o.cupZone]);
    }
    if (o.cupID == kChampionsCup) return achievement("championcup");
    if (o.cupID == kUnionCup) return achievement("unioncup");
    if (o.cupID == kLibertadores) return achievement("libertadores");
    return std::nullopt;
}

void LeagueOrCupEndView::awake() {
    _duplicate = !g_instance.claimOrDestroy(*this);
    // A surplus view stays unwired, and start() checks the same flag so that it neither logs nor
    // counts achievements.
    if (_duplicate) return;
    GameObject& root = gameObject();
    championObj = UiPath::find(root, "Panel/badges/championObj");
    topScorerObj = UiPath::find(root, "Panel/badges/topScorerObj");
    nameTxt = UiPath::get<UiText>(root, "Panel/nameTxt");
    orderTxt = UiPath::get<UiText>(root, "Panel/stats/orderTxt");
    goalTxt = UiPath::get<UiText>(root, "Panel/stats/goalTxt");
    assitTxt = UiPath::get<UiText>(root, "Panel/stats/assitTxt");
    // The button is kept so that share() can switch it off and shareImage() can switch it on
    // again.
    shareButton = bindButton(*this, "Panel/btns/shareBtn", [this] { share(); });
    bindButton(*this, "Panel/btns/closeBtn", [this] { onClose(); });
    root.addComponent<BackWhenClickESC>()->callBack = [this] { onClose(); };
}

void LeagueOrCupEndView::start() {
    if (_duplicate) return;
    evo = LeagueSession::instance().evo();
    if (!evo) {
        log::error("The season end opened without a match just played");
        // With no match there is nothing to show, so the screen goes straight on to the career
        // scene.
        onClose();
        return;
    }
    _outcome = outcomeOf(*evo);
    if (evo->isLeague()) {
        const auto& career = CookieForLeague::currentLeagueData();
        AM::log("seasonEnd", std::to_string(career->season), career->myLeagueIndex, 0);
    } else {
        AM::log("cupEnd", std::to_string(evo->cupID), std::to_string(_outcome.place), 0);
    }
    show(_outcome);
}

void LeagueOrCupEndView::onDestroy() { g_instance.clearIf(this); }

void LeagueOrCupEndView::show(const Outcome& o) {
    if (auto* caption = UiPath::get<UiText>(gameObject(), "Panel/caption"))
        caption->setText(LM::getText(o.cupID == 0 ? "seasonOver" : "cupOver"));
    if (nameTxt) nameTxt->setText(o.name);
    if (championObj) championObj->setActive(o.champion);
    if (topScorerObj) topScorerObj->setActive(o.topScorer);
    // Drawing also counts titles, so show() must run once per view; a second call would add the
    // same title again.
    if (o.champion) AchievementUtil::increase(achievement("champions10times"), 1);
    if (o.topScorer) AchievementUtil::increase(achievement("topscorer10times"), 1);
    if (o.champion || o.topScorer) UiSound::play("cheerSound");
    if (orderTxt) orderTxt->setText(LM::getText("order") + ": " + o.placeText);
    if (goalTxt) goalTxt->setText(LM::getText("goal") + ": " + std::to_string(o.goals));
    if (assitTxt) assitTxt->setText(LM::getText("assist") + ": " + std::to_string(o.assists));
}

void LeagueOrCupEndView::onClose() {
    if (_closing) return;
    _closing = true;
    // A cup's own achievement is unlocked on closing, not on showing; the _closing test above
    // keeps this to one time.
    if (auto key = cupAchievement(_outcome)) AchievementUtil::unlock(*key);
    // Fetched before the way out begins, so the callback needs nothing from the view.
    Engine* e = &engine();
    ScreenLeave::run(*this, kHideDuration, [e] { e->loadScene(kCareerScene); });
}

void LeagueOrCupEndView::share() {
    if (_sharing || _closing) return;
    _sharing = true;
    if (shareButton) shareButton->setInteractable(false);
    // The message is passed by value, so the routine owns its copy across the frames it waits; a
    // reference to this temporary would dangle.
    startRoutine(shareImage(shareText(_outcome)));
}

// The result goes on a card of its own, which is drawn for one frame, taken as a picture and
// removed; the picture is then handed on with the message.
Routine LeagueOrCupEndView::shareImage(std::string message) {
    const std::string caption = LM::getText("seasonEndShareTitle");
    // Held by a Handle because the card could be gone by the time the routine resumes; then no
    // picture is taken.
    Handle<TextScreenShotFrame> card(TextScreenShotFrame::create(caption, message));
    co_await nextFrame();  // the card has been drawn
    std::optional<RgbImage> image;
    if (TextScreenShotFrame* c = card.get()) {
        image = c->capture();
        engine().destroy(&c->gameObject());
    }
    // A missing picture is passed on as null, and whenever write() reports failure the player is
    // told so instead of being offered an empty share.
    if (SharedImage::write(image ? &*image : nullptr))
        SharedImage::share(message, caption);
    else
        SharedImage::sayFailed();
    co_await nextFrame();
    // The button and the flag are released together, whether or not sharing worked, so the player
    // can try again.
    if (shareButton) shareButton->setInteractable(true);
    _sharing = false;
}

}  // namespace brv
