/*
 * Decides whether the player earned the award, draws the match it was given for, pays the
 * experience and picks the next screen. awake() copies the last record of the competition in play;
 * without a star record the view destroys itself and goes straight to nextStep(). Otherwise
 * start() draws from that copy, and closing goes through leave(), which schedules the payment and
 * then nextStep(). The _hiding flag is shared by both ways out, so start() draws nothing for a
 * rejected view and a second close does nothing.
 */
#include "ui/league/MatchStarView.hpp"

#include "base/math/Rounding.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/player/CareerAchievements.hpp"
#include "career/player/ExpUtil.hpp"
#include "career/session/LeagueSession.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupConfProxy.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/text/LM.hpp"
#include "data/text/NationNames.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "framework/time/DelayCall.hpp"
#include "ui/league/AssignSkillView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {
namespace {

LeagueStatusVO* career() { return CookieForLeague::currentLeagueData().get(); }

void setText(UiText* label, const std::string& text) {
    if (label) label->setText(text);
}

// The player's record of the match just played: the last of its competition.
std::optional<RoundRecords> lastRecordOfMatch() {
    // Cup matches are kept in the cup's own status and league matches in the career, so the
    // session's fixture decides which list to read. Without a career, cup status or record the
    // result is empty, which awake() treats as no award.
    const LeagueStatusVO* vo = career();
    if (!vo) return std::nullopt;
    const auto& evo = LeagueSession::instance().evo();
    const std::vector<RoundRecords>* records = &vo->records;
    if (evo && evo->isCup()) {
        auto cup = CupSimulator::getCupStatusVO(evo->cupID);
        records = cup ? &cup->records : nullptr;
    }
    if (!records || records->empty()) return std::nullopt;
    return records->back();
}

}  // namespace

MatchStarView* MatchStarView::create() {
    if (instance()) return nullptr;
    return ScreenTemplate::open<MatchStarView>(kTemplate, PanelEntrance::Zoom);
}

void MatchStarView::awake() {
    instance_.set(this);
    lastRecord = lastRecordOfMatch();
    if (!lastRecord || !lastRecord->isStarMan) {
        // Set before the object is destroyed, so that start() and leave() do nothing if they are
        // still reached. nextStep() is static and needs nothing from the dying view.
        _hiding = true;
        engine().destroy(&gameObject());
        nextStep();
        return;
    }
    const GameObject& root = gameObject();
    matchTxt = UiPath::get<UiText>(root, "Panel/matchTxt");
    t1Txt = UiPath::get<UiText>(root, "Panel/score/t1Txt");
    t2Txt = UiPath::get<UiText>(root, "Panel/score/t2Txt");
    s1Txt = UiPath::get<UiText>(root, "Panel/score/board/s1Txt");
    s2Txt = UiPath::get<UiText>(root, "Panel/score/board/s2Txt");
    starTxt = UiPath::get<UiText>(root, "Panel/starTxt");
    // The button goes through close() for the click sound, while the back key calls leave()
    // directly. Both end in the same guarded exit.
    bindButton(*this, "Panel/okBtn", [this] { close(); });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { leave(); };
}

void MatchStarView::start() {
    if (_hiding) return;
    drawMatch();
    // career() is used unchecked here and in drawMatch(): awake() found a record, which needs a
    // career, or _hiding would have ended start() above.
    setText(starTxt, LM::getText("manOfMatch") + " - " + career()->myPlayerName);
    if (auto* exp = UiPath::get<UiText>(gameObject(), "Panel/expTxt"))
        exp->setText(LM::getText("starExp_", {std::to_string(getExpByMan())}));
    UiSound::play("star");
}

void MatchStarView::onDestroy() { instance_.clearIf(this); }

void MatchStarView::drawMatch() {
    const LeagueStatusVO& vo = *career();
    const auto& evo = LeagueSession::instance().evo();
    if (evo && evo->isCup()) {
        auto cup = CupSimulator::getCupStatusVO(evo->cupID);
        const CupVO* table = CupConfProxy::instance().getCupVO(evo->cupID);
        if (cup && table)
            setText(matchTxt,
                    table->name + "  " + CupSimulator::getRoundName(*cup, cup->round - 1, false));
    } else {
        // Without a fixture in the session, the title falls back to the league the career names as
        // the player's own. A league missing from the table leaves the name blank but still shows
        // the round.
        const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(
            evo ? evo->leagueIndex : vo.myLeagueIndex);
        // The match shown belongs to the round before the career's current one: with vo.round at 5
        // the title says round 4. The cup title subtracts 1 in the same way.
        setText(matchTxt, (league ? league->name : std::string()) + "  " +
                              LM::getText("round_", {std::to_string(vo.round - 1)}));
    }
    const RoundRecords& r = *lastRecord;
    // The home side is drawn on the left. For an away match with myTeam 7, opponentTeam 3 and
    // goals 1 to 2 for the opponent, the left shows team 3 with 2 and the right team 7 with 1.
    int left = r.isHome ? r.myTeam : r.opponentTeam;
    int right = r.isHome ? r.opponentTeam : r.myTeam;
    setText(t1Txt, NationNames::ofTeam(left));
    setText(t2Txt, NationNames::ofTeam(right));
    setText(s1Txt, std::to_string(r.isHome ? r.myTeamGoals : r.opponentGoals));
    setText(s2Txt, std::to_string(r.isHome ? r.opponentGoals : r.myTeamGoals));
    for (int side = 1; side <= 2; ++side)
        if (auto* crest =
                UiPath::get<UiImage>(gameObject(), "Panel/score/crest" + std::to_string(side)))
            crest->setSource("crests/" + std::to_string(side == 1 ? left : right));
}

void MatchStarView::close() {
    if (_hiding) return;
    UiSound::click();
    leave();
}

void MatchStarView::leave() {
    if (_hiding) return;
    // Raised before anything is scheduled, since a second pass would pay the experience twice and
    // open the next screen twice.
    _hiding = true;
    const LeagueStatusVO* vo = career();
    if (vo && vo->season <= 1 && vo->round == 1) CareerAchievements::unlock("firstcontact");
    if (auto* zoom = gameObject().getComponentInChildren<UIZoomEffect>()) zoom->hide(true);
    if (auto* slide = gameObject().getComponentInChildren<UISlideEffect>()) slide->hide(false);
    // The amount is fixed now and captured by value, so neither delayed call touches the view. The
    // payment at 0.2 s has to come before nextStep() at 0.8 s, because nextStep() reads the level
    // and the waiting points that the new experience may change.
    int exp = getExpByMan();
    DelayCall::call([exp] { ExpUtil::addExp(exp, true); }, kExpDelay);
    DelayCall::call([] { nextStep(); }, kNextDelay);
}

float MatchStarView::getExpRatio() {
    const LeagueStatusVO* vo = career();
    if (!vo) return 1.0f;
    // The team's status gives the league when there is one, else the career's own index does. An
    // unknown league counts as difficulty 0 and so pays the plain ratio of 1.
    auto status = vo->myTeamStatus();
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(
        status ? status->leagueIndex : vo->myLeagueIndex);
    int difficulty = league ? league->difficulty : 0;
    if (difficulty < 2) return 1.0f;
    return difficulty == 2 ? 2.0f : 3.0f;
}

int MatchStarView::getExpByMan() {
    // The ratios 1, 2 and 3 give 5, 10 and 15 before the boost. The boost is a fraction of that,
    // with halves rounded to the even number: 0.5 on 5 adds 2 (from 2.5) for 7, and 0.5 on 15 adds
    // 8 (from 7.5) for 23.
    int a = ceilToInt(getExpRatio() * static_cast<float>(kBaseExp));
    float boost = LeagueSession::instance().expBoost.expBoost;
    return a + roundHalfEven(boost * static_cast<float>(a));
}

void MatchStarView::nextStep() {
    const LeagueStatusVO* vo = career();
    bool pointsWait = StatisticsUtil::enableSkills() > 0;
    // With the skills full, waiting points alone don't open the skill screen; the level must also
    // be above the last one shown. At level 12 with lastLevelShowed 12 the hub opens, with 11 the
    // skill screen does. The hub also opens when AssignSkillView::create() returns null.
    bool nothingToShow =
        StatisticsUtil::isSKillFull() && vo && vo->lastLevelShowed >= ExpUtil::currentLevel();
    if (pointsWait && !nothingToShow && AssignSkillView::create()) return;
    LeagueMainView::create();
}

}  // namespace brv
