/*
 * Draws one bracket cell from its pairing and looks the scores up in the cup. start settles what
 * the stage needs and then calls refreshView for the texts and the highlight; stage, round and
 * cupID must be set before that.
 */
#include "ui/cup/KnockoutRender.hpp"

#include "career/cups/CupSimulator.hpp"
#include "career/league/EncounterVO.hpp"
#include "data/tables/league/CupVO.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/MatchDayInfo.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv {
namespace {

constexpr const char* kTeams = "Panel/teamTxt";
constexpr const char* kLeg1 = "Panel/res1/resTxt1";
constexpr const char* kLeg2 = "Panel/res2/resTxt2";
constexpr const char* kLeg2Box = "Panel/res2";

}  // namespace

std::string KnockoutRender::score(int round, int team1, int team2, const CupStatusVO& cup) {
    auto match = CupSimulator::getKnokoutResult(round, team1, team2, cup);
    // No match found gives an empty string, which leaves the score label blank until the leg is
    // played.
    if (!match) return {};
    return std::to_string(match->team1Goals) + "   :   " + std::to_string(match->team2Goals);
}

void KnockoutRender::start() {
    auto cup = CupSimulator::getCupStatusVO(cupID);
    const CupVO* info = cup ? cup->info() : nullptr;
    // A cup without a third place match, or with no info at all, hides the whole cell and skips
    // the drawing.
    if (stage == kThirdPlace && !(info && info->have3rdMatch)) {
        gameObject().setActive(false);
        return;
    }
    // The final is a single match even in a cup with two legs, so its second box stays off.
    const bool twoLegs = info && info->homeAwayRound && stage != kFinal;
    if (GameObject* box = UiPath::find(gameObject(), kLeg2Box)) box->setActive(twoLegs);
    refreshView();
}

void KnockoutRender::refreshView() {
    ARender::refreshView();
    const auto* evo = dataAs<EncounterVO>();
    auto cup = CupSimulator::getCupStatusVO(cupID);
    // Blanks the texts so that an earlier pairing does not linger while the teams are unknown.
    if (!evo || !cup) {
        setText(kTeams, {});
        setText(kLeg1, {});
        setText(kLeg2, {});
        return;
    }
    const CupVO* info = cup->info();
    if (GameObject* leg2 = UiPath::find(gameObject(), kLeg2))
        leg2->setActive(info && info->homeAwayRound);
    setText(kTeams,
            MatchDayInfo::teamName(evo->team1) + " - " + MatchDayInfo::teamName(evo->team2));
    setText(kLeg1, score(round, evo->team1, evo->team2, *cup));
    // The second leg is played one cup round after the first: a cell with round 7 reads its legs
    // from rounds 7 and 8. In a cup with single legs the label was switched off above, so this
    // text is not seen.
    setText(kLeg2, score(round + 1, evo->team1, evo->team2, *cup));
    const int side = CupSimulator::getMyTeamByCup(*cup);
    if (!evo->hasTeam(side)) return;
    if (auto* panel = UiPath::get<UiImage>(gameObject(), "Panel")) panel->setColor(kMine);
    if (auto* panel = UiPath::get<UiElement>(gameObject(), "Panel")) panel->set("mine", true);
}

void KnockoutRender::setText(const char* path, const std::string& text) {
    if (auto* label = UiPath::get<UiText>(gameObject(), path)) label->setText(text);
}

}  // namespace brv
