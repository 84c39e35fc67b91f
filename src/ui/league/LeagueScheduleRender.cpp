/*
 * Fills one row of a schedule board from its ScheduleVO. refreshView() works from two viewpoints:
 * the crest and the score colour follow the team selected on the parent board, while the goals and
 * assists line follows the player's own side, found by playerRecord(). Widgets missing from the
 * template are skipped.
 */
#include "ui/league/LeagueScheduleRender.hpp"

#include <algorithm>

#include "career/cups/CupSimulator.hpp"
#include "career/standings/ScheduleVO.hpp"
#include "data/career/LeagueStatusVO.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "data/text/NationNames.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/ALeagueLeaderBoard.hpp"
#include "ui/league/MatchDayInfo.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/FBSocreRenderEffect.hpp"

namespace brv {
namespace {

// Matches the stored round, not the position: with records for rounds 1, 2 and 4, round 4 finds
// the third entry and round 3 gives null. The pointer refers into the vector, so it must not be
// kept across a change to it.
const RoundRecords* recordOfRound(const std::vector<RoundRecords>& records, int round) {
    auto it = std::find_if(records.begin(), records.end(),
                           [round](const RoundRecords& r) { return r.round == round; });
    return it == records.end() ? nullptr : &*it;
}

}  // namespace

void LeagueScheduleRender::awake() {
    ARender::awake();
    canClick = false;
    if (GameObject* panel = UiPath::find(gameObject(), "Panel"))
        panel->addComponent<FBSocreRenderEffect>();
}

void LeagueScheduleRender::refreshView() {
    ARender::refreshView();
    const auto* match = dataAs<ScheduleVO>();
    if (!match) return;
    setText("Panel/roundTxt", LM::getText("week_", match->round));
    setText("Panel/Panel/vsTxt",
            NationNames::ofTeam(match->team1) + " - " + NationNames::ofTeam(match->team2));
    const auto& career = CookieForLeague::currentLeagueData();
    const RoundRecords* mine = career ? playerRecord(*match, *career) : nullptr;
    if (GameObject* line = UiPath::find(gameObject(), "Panel/Panel/goalTxt")) {
        // Set both ways on each refresh, so a line shown for an earlier match disappears when the
        // new one has no record.
        line->setActive(mine != nullptr);
        if (mine)
            setText("Panel/Panel/goalTxt",
                    LM::getText("myGoalAndAssit", mine->playerGoals, mine->assist));
    }
    const auto* board = gameObject().getComponentInParent<ALeagueLeaderBoard>();
    const int shown = board ? board->selectedTeam : 0;
    // Shows the other club: with team 7 selected, both 7 against 12 and 12 against 7 give the
    // crest of 12.
    if (auto* crest = UiPath::get<UiImage>(gameObject(), "Panel/crest"))
        crest->setSource(MatchDayInfo::crest(match->team1 == shown ? match->team2 : match->team1));
    if (auto* score = UiPath::get<UiImage>(gameObject(), "Panel/scoreInfo"))
        score->setColor(match->isDone ? scoreColor(*match, shown) : kNotPlayed);
    setText("Panel/scoreInfo/scoreTxt", match->isDone ? std::to_string(match->team1Goals) + " - " +
                                                            std::to_string(match->team2Goals)
                                                      : std::string());
}

glm::vec4 LeagueScheduleRender::scoreColor(const ScheduleVO& match, int shown) const {
    if (match.team1Goals == match.team2Goals) return drawColor;
    // Compares from the shown team's side: for a 3-1 score, team1 sees a win, and team2 a loss
    // because 1 < 3. Draws have returned already, so whatever is not lost is won.
    bool lost = match.team1 == shown ? match.team1Goals < match.team2Goals
                                     : match.team2Goals < match.team1Goals;
    return lost ? loseColor : winColor;
}

const RoundRecords* LeagueScheduleRender::playerRecord(const ScheduleVO& match,
                                                       const LeagueStatusVO& career) {
    if (!match.isDone) return nullptr;
    if (match.isLeague()) {
        if (match.team1 != career.myTeam && match.team2 != career.myTeam) return nullptr;
        return recordOfRound(career.records, match.round);
    }
    // In a cup the player's side is asked from the cup instead of taken from myTeam, and 0 counts
    // as having no side.
    auto cup = CupSimulator::getCupStatusVO(match.cupID);
    if (!cup) return nullptr;
    int side = CupSimulator::getMyTeamByCup(*cup);
    if (side == 0 || (match.team1 != side && match.team2 != side)) return nullptr;
    // Cup records are searched by the cup's own round, not by the match's week number.
    return recordOfRound(cup->records, match.cupRound);
}

void LeagueScheduleRender::setText(const char* path, const std::string& text) {
    if (auto* label = UiPath::get<UiText>(gameObject(), path)) label->setText(text);
}

}  // namespace brv
